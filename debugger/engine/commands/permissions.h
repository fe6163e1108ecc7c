// Where each command may run: which debugger kinds serve it, whether it
// may reach a running target, whether it needs the real-time kernel's
// debugging support, and an extra check of its own. The interpreter asks
// before it parses a line's arguments.
#pragma once

#include <cstdint>
#include <span>

inline constexpr uint8_t PERM_SIM = 0x01;
inline constexpr uint8_t PERM_EMU = 0x02;
inline constexpr uint8_t PERM_MON = 0x04;
inline constexpr uint8_t PERM_SIM_RUN = 0x08;
inline constexpr uint8_t PERM_EMU_RUN = 0x10;
inline constexpr uint8_t PERM_MON_RUN = 0x20;
// Without it a command serves only a program with the kernel's support.
inline constexpr uint8_t PERM_NO_RTOS = 0x40;

// 0 to allow, else the result of pushing the refusal.
using CmdPermissionCheck = int (*)(int32_t code, int running, int rtos);

struct CmdPermissionRow {
  int32_t code;
  uint8_t flags;
  CmdPermissionCheck check;
};

// The rows in their order, without the end row.
std::span<const CmdPermissionRow> cmd_permission_rows();

// The extra checks of the system-call and task-dispatch break commands:
// the loaded program must hold the kernel's break flag.
int cmd_check_sbreak(int32_t code, int running, int rtos);
int cmd_check_xbreak(int32_t code, int running, int rtos);

// The check for a given debugger kind (0 emulator, 1 simulator, 2 monitor,
// any other: no target bound).
int cmd_check_permission_for(int32_t kind, int32_t code, int running, int rtos);
// The check for the bound debugger kind.
int cmd_check_permission(int32_t code, int running, int rtos);

// The third input of the check: 1 when a debug session is open and the
// loaded program holds the kernel's task-debugging symbol.
int cmd_rtos_support();
