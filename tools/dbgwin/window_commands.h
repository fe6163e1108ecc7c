// Commands the debug windows take before the menus do: the active
// window's own (its pop-up menu's), and the commands that show a kind of
// window, which open it.
#pragma once

#include <cstdint>

class QMdiArea;

// Opens the window of a kind as the command that shows it opens it (a
// watch window with the list the set-up keeps for it); an open one comes
// to the front. True when it is open afterwards.
bool DebOpenWindowOfKind(int32_t kind);

// True when a window took the command.
bool DebRunWindowCommand(QMdiArea& area, int id);
