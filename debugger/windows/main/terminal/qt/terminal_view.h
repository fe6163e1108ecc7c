// The terminal window's view: the grid widget over the document's grid,
// which it keeps alive while it lives, and the frame's pop-up menu.
#pragma once

void DebRegisterTerminalView();
