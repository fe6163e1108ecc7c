// The memory window's view: its panes in a two-row split frame, each a
// grid widget over one of the document's panes that turns keys, typed
// characters, clicks, drops, the scroll bars and the pointer's rest over
// a bookmark into the pane's calls.
#pragma once

void DebRegisterMemoryView();
