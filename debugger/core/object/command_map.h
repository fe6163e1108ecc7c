// How a menu command id reaches its body, and the one rule that says
// whether a command may run now, which every menu, bar, pop-up menu and
// export of the module asks before it offers a command.
#pragma once

#include <cstdint>

// 1 when the command may run now, else 0.
int DebIsCommandEnabled(int id);

// Why a command cannot run now, for a host that tells its user, in the
// order the availability rule asks: no such command, no debug session,
// a kind of target the command is not offered on (the kinds it is offered
// on as a mask of kCommandOn... bits), a target that runs, a program
// without the real-time kernel, or the moment (a function call in
// progress or none to clear). kNone when it may run.
enum class CommandRefusal : uint8_t { kNone, kUnknown, kNoSession, kOtherTarget, kRunning, kNeedsKernel, kNotNow };
inline constexpr uint8_t kCommandOnEmulator = 1, kCommandOnSimulator = 2, kCommandOnMonitor = 4;
struct CommandAvailability {
  CommandRefusal refusal = CommandRefusal::kNone;
  uint8_t offered_on = 0;  // with kOtherTarget
};
CommandAvailability DebCommandAvailability(int id);

// The bar a toggle command shows and hides (the debug and trace tool bars
// and the flag bar); 0 for another id.
uint32_t DebControlBarOf(int id);
// Shows the bar when it is hidden, hides it when shown; 1.
int DebToggleControlBar(int id);
