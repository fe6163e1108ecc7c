// The real-time memory window's view: a pane a monitored area, one above
// the other, each a grid widget that turns keys, typed characters,
// clicks, drops and its scroll bar into the pane's calls.
#pragma once

void DebRegisterRealtimeMemoryView();
