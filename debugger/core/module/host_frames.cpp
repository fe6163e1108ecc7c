/*
 * Forwards attach and detach to the registered hooks, if any; the pointer is kept, so the record
 * must outlive its use.
 */
#include "debugger/core/module/host_frames.h"

namespace {
const DebHostFrameHooks* g_hooks = nullptr;
}  // namespace

void DebSetHostFrameHooks(const DebHostFrameHooks* hooks) { g_hooks = hooks; }

void DebAttachHostFrames() {
  if (g_hooks && g_hooks->attach) g_hooks->attach();
}

void DebDetachHostFrames() {
  if (g_hooks && g_hooks->detach) g_hooks->detach();
}
