// The debug windows inside a host's work area: a module built with the
// desktop part attaches them when its host has registered its frame
// widgets (the IDE does; dbgrun, dbgwin and the tests do not), and
// withdraws them at the module's end.
#pragma once

struct DebHostFrameHooks {
  void (*attach)();
  void (*detach)();
};

// Set by the desktop part of the module as it is loaded.
void DebSetHostFrameHooks(const DebHostFrameHooks* hooks);
void DebAttachHostFrames();
void DebDetachHostFrames();
