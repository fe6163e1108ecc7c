// Commands the debug windows take before the menus do: the active
// window's own (its pop-up menu's), and the commands that show a kind of
// window, which open it.
#pragma once

class QMdiArea;

// True when a window took the command.
bool DebRunWindowCommand(QMdiArea& area, int id);
