// The Windows menu of a host: one entry for every kind of debug window
// the debugger offers a command for, the source window and the call stack
// among them, in the order a person looks for them; each says whether it
// can open now and, when not, why.
#pragma once

#include <cstdint>
#include <span>

#include "debugger/core/object/command_map.h"

// The source window's entry: the file of the program counter's line (the
// disassembly where it has none).
inline constexpr int kCmdShowSource = 59012;

struct WindowMenuItem {
  int command;
  int32_t kind;  // the window kind it opens; 0 for the call-stack dialog
};
std::span<const WindowMenuItem> DebWindowMenuItems();

// Why an entry is greyed: the availability rule's refusal, or a window
// this program does not have yet.
enum class WindowRefusal : uint8_t { kNone, kRule, kNotInProgram };
struct WindowMenuState {
  WindowRefusal refusal = WindowRefusal::kNone;
  CommandAvailability rule;  // with kRule
};
WindowMenuState DebWindowMenuState(const WindowMenuItem& item);
// Whether the entry's dialog is open: the call-stack entry opens no window.
bool DebWindowMenuDialogOpen(int command);

// The source entry's command: 1 when a source or disassembly window shows
// the program counter afterwards.
int DebShowSourceAtPc();

// The address a window of addresses opens at when nothing else names one,
// the one the jump dialog starts with: the program counter's. False
// without a session or when it cannot be read (nothing is left pending).
bool DebContextAddress(uint32_t& address);
