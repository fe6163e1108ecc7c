// How a menu command id reaches its body, and the one rule that says
// whether a command may run now, which every menu, bar, pop-up menu and
// export of the module asks before it offers a command.
#pragma once

#include <cstdint>

// 1 when the command may run now, else 0.
int DebIsCommandEnabled(int id);

// The bar a toggle command shows and hides (the debug and trace tool bars
// and the flag bar); 0 for another id.
uint32_t DebControlBarOf(int id);
// Shows the bar when it is hidden, hides it when shown; 1.
int DebToggleControlBar(int id);
