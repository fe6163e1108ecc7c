#include "debugger/engine/commands/permissions.h"

#include <array>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/rtos/kernel_symbols.h"

namespace {

inline constexpr uint32_t kErrCommandName = 1;
inline constexpr uint32_t kErrDebuggerKind = 287;
inline constexpr uint32_t kErrWhileRunning = 1028;

// The flag bytes the rows share.
// Every kind, also while the target runs.
inline constexpr uint8_t kAnywhere = PERM_SIM | PERM_EMU | PERM_MON | PERM_SIM_RUN | PERM_EMU_RUN | PERM_MON_RUN | PERM_NO_RTOS;
// Every kind; while running on the emulator and the simulator.
inline constexpr uint8_t kAllRunEmuSim = PERM_SIM | PERM_EMU | PERM_MON | PERM_SIM_RUN | PERM_EMU_RUN | PERM_NO_RTOS;
// Every kind; while running on the simulator.
inline constexpr uint8_t kAllRunSim = PERM_SIM | PERM_EMU | PERM_MON | PERM_SIM_RUN | PERM_NO_RTOS;
// Every kind; while running on the emulator.
inline constexpr uint8_t kAllRunEmu = PERM_SIM | PERM_EMU | PERM_MON | PERM_EMU_RUN | PERM_NO_RTOS;
// Every kind, the target stopped.
inline constexpr uint8_t kAllStopped = PERM_SIM | PERM_EMU | PERM_MON | PERM_NO_RTOS;
// Every kind, the target stopped, with the kernel's support only.
inline constexpr uint8_t kAllKernelStopped = PERM_SIM | PERM_EMU | PERM_MON;
// Emulator and simulator; while running on every kind.
inline constexpr uint8_t kEmuSimRunAll = PERM_SIM | PERM_EMU | PERM_SIM_RUN | PERM_EMU_RUN | PERM_MON_RUN | PERM_NO_RTOS;
// Emulator and simulator, also while running.
inline constexpr uint8_t kEmuSimRunEmuSim = PERM_SIM | PERM_EMU | PERM_SIM_RUN | PERM_EMU_RUN | PERM_NO_RTOS;
// Emulator and simulator; while running on the emulator.
inline constexpr uint8_t kEmuSimRunEmu = PERM_SIM | PERM_EMU | PERM_EMU_RUN | PERM_NO_RTOS;
// Emulator and simulator, the target stopped.
inline constexpr uint8_t kEmuSimStopped = PERM_SIM | PERM_EMU | PERM_NO_RTOS;
// Emulator and monitor, also while running.
inline constexpr uint8_t kEmuMonRunEmuMon = PERM_EMU | PERM_MON | PERM_EMU_RUN | PERM_MON_RUN | PERM_NO_RTOS;
// Emulator and monitor, the target stopped.
inline constexpr uint8_t kEmuMonStopped = PERM_EMU | PERM_MON | PERM_NO_RTOS;
// The emulator, also while running.
inline constexpr uint8_t kEmuRunEmu = PERM_EMU | PERM_EMU_RUN | PERM_NO_RTOS;
// The emulator, the target stopped.
inline constexpr uint8_t kEmuStopped = PERM_EMU | PERM_NO_RTOS;
// The simulator, the target stopped.
inline constexpr uint8_t kSimStopped = PERM_SIM | PERM_NO_RTOS;
// The simulator, also while running.
inline constexpr uint8_t kSimRunSim = PERM_SIM | PERM_SIM_RUN | PERM_NO_RTOS;

inline constexpr size_t kPermissionRows = 169;

// Grouped by flags; SEARCH TRACE stands twice and its first row decides.
// CANCEL SYNCHRONOUS and CANCEL TRACE have no row.
inline constexpr std::array<CmdPermissionRow, kPermissionRows + 1> CmdPermissionTable{{
    // Every kind, also while the target runs.
    {2, kAnywhere, nullptr},  // BATCH
    {4, kAnywhere, nullptr},  // CANCEL ALIAS
    {14, kAnywhere, nullptr},  // CANCEL LOGGING
    {22, kAnywhere, nullptr},  // CANCEL VARIABLE
    {195, kAnywhere, nullptr},  // CANCEL WATCH
    {31, kAnywhere, nullptr},  // CMD
    {44, kAnywhere, nullptr},  // DISABLE LOGGING
    {65, kAnywhere, nullptr},  // ENABLE LOGGING
    {76, kAnywhere, nullptr},  // EXIT
    {81, kAnywhere, nullptr},  // LIST
    {84, kAnywhere, nullptr},  // PRINTF
    {85, kAnywhere, nullptr},  // QUIT
    {92, kAnywhere, nullptr},  // SET ALIAS
    {108, kAnywhere, nullptr},  // SET LOGGING
    {114, kAnywhere, nullptr},  // SET OUTPUT
    {115, kAnywhere, nullptr},  // SET PATH
    {123, kAnywhere, nullptr},  // SET SOURCE
    {131, kAnywhere, nullptr},  // SET VARIABLE
    {194, kAnywhere, nullptr},  // SET WATCH
    {134, kAnywhere, nullptr},  // SHOW ALIAS
    {136, kAnywhere, nullptr},  // SHOW BREAK
    {154, kAnywhere, nullptr},  // SHOW LOGGING
    {162, kAnywhere, nullptr},  // SHOW OUTPUT
    {163, kAnywhere, nullptr},  // SHOW PATH
    {165, kAnywhere, nullptr},  // SHOW RADIX
    {172, kAnywhere, nullptr},  // SHOW SOURCE
    {174, kAnywhere, nullptr},  // SHOW STEP
    {176, kAnywhere, nullptr},  // SHOW SYSTEM
    {183, kAnywhere, nullptr},  // SHOW VARIABLE
    // Every kind; while running on the emulator and the simulator.
    {1, kAllRunEmuSim, nullptr},  // ASSEMBLE
    {32, kAllRunEmuSim, nullptr},  // COMPARE
    {53, kAllRunEmuSim, nullptr},  // DISASSEMBLE
    {55, kAllRunEmuSim, nullptr},  // DUMP
    {74, kAllRunEmuSim, nullptr},  // ENTER
    {75, kAllRunEmuSim, nullptr},  // EXAMINE
    {77, kAllRunEmuSim, nullptr},  // FILL
    {83, kAllRunEmuSim, nullptr},  // MOVE
    {87, kAllRunEmuSim, nullptr},  // SAVE
    {88, kAllRunEmuSim, nullptr},  // SEARCH MEMORY
    {110, kAllRunEmuSim, nullptr},  // SET MEMORY
    {117, kAllRunEmuSim, nullptr},  // SET RADIX
    {156, kAllRunEmuSim, nullptr},  // SHOW MEMORY
    {177, kAllRunEmuSim, nullptr},  // SHOW TIMER
    {184, kAllRunEmuSim, nullptr},  // SHOW VECTOR
    // Every kind; while running on the simulator.
    {82, kAllRunSim, nullptr},  // LOAD
    {118, kAllRunSim, nullptr},  // SET REGISTER
    {166, kAllRunSim, nullptr},  // SHOW REGISTER
    // Every kind; while running on the emulator.
    {5, kAllRunEmu, nullptr},  // CANCEL BREAK
    {36, kAllRunEmu, nullptr},  // DISABLE BREAK
    {57, kAllRunEmu, nullptr},  // ENABLE BREAK
    {93, kAllRunEmu, nullptr},  // SET BREAK
    // Every kind, the target stopped.
    {3, kAllStopped, nullptr},  // CALL
    {24, kAllStopped, nullptr},  // CLEAR CALL
    {28, kAllStopped, nullptr},  // CLEAR TIMER
    {54, kAllStopped, nullptr},  // DOWN
    {79, kAllStopped, nullptr},  // GO
    {80, kAllStopped, nullptr},  // INITIALIZE
    {124, kAllStopped, nullptr},  // SET STEP
    {132, kAllStopped, nullptr},  // SET VECTOR
    {139, kAllStopped, nullptr},  // SHOW CALLS
    {170, kAllStopped, nullptr},  // SHOW SCOPE
    {188, kAllStopped, nullptr},  // STEP
    {190, kAllStopped, nullptr},  // UP
    // Every kind, the target stopped, with the kernel's support only.
    {17, kAllKernelStopped, cmd_check_sbreak},  // CANCEL SBREAK
    {23, kAllKernelStopped, cmd_check_xbreak},  // CANCEL XBREAK
    {121, kAllKernelStopped, cmd_check_sbreak},  // SET SBREAK
    {133, kAllKernelStopped, cmd_check_xbreak},  // SET XBREAK
    {160, kAllKernelStopped, nullptr},  // SHOW OBJECT
    {169, kAllKernelStopped, cmd_check_sbreak},  // SHOW SBREAK
    {187, kAllKernelStopped, cmd_check_xbreak},  // SHOW XBREAK
    {189, kAllKernelStopped, nullptr},  // SYSTEMCALL
    // Emulator and simulator; while running on every kind.
    {142, kEmuSimRunAll, nullptr},  // SHOW DATABREAK
    // Emulator and simulator, also while running.
    {86, kEmuSimRunEmuSim, nullptr},  // RESET
    {141, kEmuSimRunEmuSim, nullptr},  // SHOW COVERAGE
    {155, kEmuSimRunEmuSim, nullptr},  // SHOW MAP
    {173, kEmuSimRunEmuSim, nullptr},  // SHOW STATUS
    // Emulator and simulator; while running on the emulator.
    {8, kEmuSimRunEmu, nullptr},  // CANCEL DATABREAK
    {29, kEmuSimRunEmu, nullptr},  // CLEAR TRACE
    {39, kEmuSimRunEmu, nullptr},  // DISABLE DATABREAK
    {49, kEmuSimRunEmu, nullptr},  // DISABLE TRACE
    {60, kEmuSimRunEmu, nullptr},  // ENABLE DATABREAK
    {70, kEmuSimRunEmu, nullptr},  // ENABLE TRACE
    {90, kEmuSimRunEmu, nullptr},  // SEARCH TRACE
    {90, kEmuSimRunEmu, nullptr},  // SEARCH TRACE
    {98, kEmuSimRunEmu, nullptr},  // SET DATABREAK
    {151, kEmuSimRunEmu, nullptr},  // SHOW GO
    {179, kEmuSimRunEmu, nullptr},  // SHOW TRACE
    // Emulator and simulator, the target stopped.
    {7, kEmuSimStopped, nullptr},  // CANCEL COVERAGE
    {15, kEmuSimStopped, nullptr},  // CANCEL MAP
    {25, kEmuSimStopped, nullptr},  // CLEAR COVERAGE
    {97, kEmuSimStopped, nullptr},  // SET COVERAGE
    {105, kEmuSimStopped, nullptr},  // SET GO
    {109, kEmuSimStopped, nullptr},  // SET MAP
    {127, kEmuSimStopped, nullptr},  // SET TRACE
    // Emulator and monitor, also while running.
    {185, kEmuMonRunEmuMon, nullptr},  // SHOW VERIFYMODE
    // Emulator and monitor, the target stopped.
    {51, kEmuMonStopped, nullptr},  // DISABLE VERIFYMODE
    {72, kEmuMonStopped, nullptr},  // ENABLE VERIFYMODE
    // The emulator, also while running.
    {10, kEmuRunEmu, nullptr},  // CANCEL DATATRACEAREA
    {11, kEmuRunEmu, nullptr},  // CANCEL EVENT
    {21, kEmuRunEmu, nullptr},  // CANCEL TRACETRIGGER
    {26, kEmuRunEmu, nullptr},  // CLEAR MULTITRACE
    {41, kEmuRunEmu, nullptr},  // DISABLE EVENT
    {46, kEmuRunEmu, nullptr},  // DISABLE MULTITRACE
    {62, kEmuRunEmu, nullptr},  // ENABLE EVENT
    {67, kEmuRunEmu, nullptr},  // ENABLE MULTITRACE
    {89, kEmuRunEmu, nullptr},  // SEARCH MULTITRACE
    {100, kEmuRunEmu, nullptr},  // SET DATATRACEAREA
    {102, kEmuRunEmu, nullptr},  // SET DELAY
    {103, kEmuRunEmu, nullptr},  // SET EVENT
    {128, kEmuRunEmu, nullptr},  // SET TRACETRIGGER
    {144, kEmuRunEmu, nullptr},  // SHOW DATATRACEAREA
    {146, kEmuRunEmu, nullptr},  // SHOW DELAY
    {148, kEmuRunEmu, nullptr},  // SHOW EVENT
    {158, kEmuRunEmu, nullptr},  // SHOW MODE
    {159, kEmuRunEmu, nullptr},  // SHOW MULTITRACE
    {164, kEmuRunEmu, nullptr},  // SHOW PERFORMANCE
    {200, kEmuRunEmu, nullptr},  // SHOW RAMCHECK
    {167, kEmuRunEmu, nullptr},  // SHOW RUNMODE
    {168, kEmuRunEmu, nullptr},  // SHOW SAMPLING
    {171, kEmuRunEmu, nullptr},  // SHOW SEQUENCE
    {178, kEmuRunEmu, nullptr},  // SHOW TIMERSCALE
    {180, kEmuRunEmu, nullptr},  // SHOW TRACETRIGGER
    {181, kEmuRunEmu, nullptr},  // SHOW TRIGGER
    {186, kEmuRunEmu, nullptr},  // SHOW WATCHDOG
    // The emulator, the target stopped.
    {208, kEmuStopped, nullptr},  // CANCEL GUARDMAP
    {213, kEmuStopped, nullptr},  // CANCEL PERFORMANCE
    {196, kEmuStopped, nullptr},  // CANCEL RAMCHECK
    {18, kEmuStopped, nullptr},  // CANCEL SEQUENCE
    {27, kEmuStopped, nullptr},  // CLEAR PERFORMANCE
    {33, kEmuStopped, nullptr},  // COPY
    {38, kEmuStopped, nullptr},  // DISABLE COVERAGE
    {47, kEmuStopped, nullptr},  // DISABLE PERFORMANCE
    {197, kEmuStopped, nullptr},  // DISABLE RAMCHECK
    {48, kEmuStopped, nullptr},  // DISABLE SEQUENCE
    {52, kEmuStopped, nullptr},  // DISABLE WATCHDOG
    {59, kEmuStopped, nullptr},  // ENABLE COVERAGE
    {68, kEmuStopped, nullptr},  // ENABLE PERFORMANCE
    {198, kEmuStopped, nullptr},  // ENABLE RAMCHECK
    {69, kEmuStopped, nullptr},  // ENABLE SEQUENCE
    {73, kEmuStopped, nullptr},  // ENABLE WATCHDOG
    {101, kEmuStopped, nullptr},  // SET DEBUG
    {211, kEmuStopped, nullptr},  // SET FREQUENCY
    {206, kEmuStopped, nullptr},  // SET GUARDMAP
    {111, kEmuStopped, nullptr},  // SET MODE
    {112, kEmuStopped, nullptr},  // SET MULTITRACE
    {116, kEmuStopped, nullptr},  // SET PERFORMANCE
    {209, kEmuStopped, nullptr},  // SET PERIPHERALMODE
    {199, kEmuStopped, nullptr},  // SET RAMCHECK
    {119, kEmuStopped, nullptr},  // SET RUNMODE
    {120, kEmuStopped, nullptr},  // SET SAMPLING
    {122, kEmuStopped, nullptr},  // SET SEQUENCE
    {126, kEmuStopped, nullptr},  // SET TIMERSCALE
    {129, kEmuStopped, nullptr},  // SET TRIGGER
    {145, kEmuStopped, nullptr},  // SHOW DEBUG
    {212, kEmuStopped, nullptr},  // SHOW FREQUENCY
    {207, kEmuStopped, nullptr},  // SHOW GUARDMAP
    {210, kEmuStopped, nullptr},  // SHOW PERIPHERALMODE
    {191, kEmuStopped, nullptr},  // VERIFY
    // The simulator, the target stopped.
    {12, kSimStopped, nullptr},  // CANCEL INPORT
    {13, kSimStopped, nullptr},  // CANCEL INTERRUPT
    {16, kSimStopped, nullptr},  // CANCEL OUTPORT
    {106, kSimStopped, nullptr},  // SET INPORT
    {107, kSimStopped, nullptr},  // SET INTERRUPT
    {113, kSimStopped, nullptr},  // SET OUTPORT
    {125, kSimStopped, nullptr},  // SET SYNCHRONOUS
    // The simulator, also while running.
    {152, kSimRunSim, nullptr},  // SHOW INPORT
    {153, kSimRunSim, nullptr},  // SHOW INTERRUPT
    {161, kSimRunSim, nullptr},  // SHOW OUTPORT
    {175, kSimRunSim, nullptr},  // SHOW SYNCHRONOUS
    {0, 0, nullptr},
}};
static_assert(CmdPermissionTable.size() == 170 && CmdPermissionTable.back().code == 0);

constexpr bool codes_before_end_are_set() {
  for (size_t i = 0; i + 1 < CmdPermissionTable.size(); ++i)
    if (CmdPermissionTable[i].code <= 0) return false;
  return true;
}
static_assert(codes_before_end_are_set());

inline constexpr int32_t kSearchTrace = 90;
inline constexpr int32_t kCodeLimit = 256;

// Every code stands once, but SEARCH TRACE twice.
constexpr bool codes_are_unique() {
  std::array<int, kCodeLimit> seen{};
  for (size_t i = 0; i + 1 < CmdPermissionTable.size(); ++i) {
    const int32_t code = CmdPermissionTable[i].code;
    if (code >= kCodeLimit) return false;
    ++seen[size_t(code)];
  }
  for (int32_t code = 0; code < kCodeLimit; ++code)
    if (seen[size_t(code)] > (code == kSearchTrace ? 2 : 1)) return false;
  return seen[kSearchTrace] == 2;
}
static_assert(codes_are_unique());

struct KindFlags {
  uint8_t usable;
  uint8_t running;
};
inline constexpr KindFlags kEmulatorFlags{PERM_EMU, PERM_EMU_RUN};
inline constexpr KindFlags kSimulatorFlags{PERM_SIM, PERM_SIM_RUN};
inline constexpr KindFlags kMonitorFlags{PERM_MON, PERM_MON_RUN};

const KindFlags* kind_flags(int32_t kind) {
  switch (kind) {
    case kDebugEmulator: return &kEmulatorFlags;
    case kDebugSimulator: return &kSimulatorFlags;
    case kDebugMonitor: return &kMonitorFlags;
    default: return nullptr;
  }
}

const CmdPermissionRow* find_row(int32_t code) {
  for (const CmdPermissionRow& row : CmdPermissionTable) {
    if (row.code == 0) return nullptr;
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const CmdPermissionRow> cmd_permission_rows() { return {CmdPermissionTable.data(), kPermissionRows}; }

int cmd_check_sbreak(int32_t, int, int) { return check_sbreak_support(); }
int cmd_check_xbreak(int32_t, int, int) { return check_xbreak_support(); }

int cmd_check_permission_for(int32_t kind, int32_t code, int running, int rtos) {
  const CmdPermissionRow* row = find_row(code);
  if (!row) return err_push(kErrCommandName);
  if (const KindFlags* k = kind_flags(kind)) {
    if (!(row->flags & k->usable)) return err_push(kErrDebuggerKind);
    if (running && !(row->flags & k->running)) return err_push(kErrWhileRunning);
  }
  if (!rtos && !(row->flags & PERM_NO_RTOS)) return err_push(kErrDebuggerKind);
  if (row->check) return row->check(code, running, rtos);
  return 0;
}

int cmd_check_permission(int32_t code, int running, int rtos) {
  return cmd_check_permission_for(DebInfoGetDebugType(), code, running, rtos);
}

int cmd_rtos_support() { return dbg_session_kind() >= 0 && rtos_has_task_debug() ? 1 : 0; }
