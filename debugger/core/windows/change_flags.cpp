/*
 * Reads the separate change flags of the engine and the target through one table and folds those
 * that are set into a single refresh mask. Gathering leaves the flags as they are, and a second
 * pass over the same table clears them. A caller can therefore gather, refresh and then clear, and
 * a refresh that stops early keeps its changes for the next one.
 */
#include "debugger/core/windows/change_flags.h"

#include <iterator>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/emulator/performance.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/load/load_state.h"
#include "debugger/engine/timer/timer_texts.h"
#include "debugger/engine/trace/trace_access.h"

namespace {

// One row a flag: its bit, how it is read and how it is cleared. The
// second trace flag has no source here yet; its bit comes only from
// callers.
struct ChangeFlag {
  uint32_t bit;
  // A result above zero counts as set; zero and negative results leave the bit out of the mask.
  int (*get)();
  void (*clear)();
};

// These wrappers give their sources the plain signatures that the table's function pointers need.
int loaded() { return load_loaded_flag_get(); }
int pc() { return CallWvdiChangeInfGetPC(); }
int registers() { return CallWvdiChangeInfGetRegister(); }
int memory() { return CallWvdiChangeInfGetMemory(); }
int selected_register() { return CallWvdiChangeInfGetSelReg(); }
int trace_cleared() { return trc_view_cleared_get(); }
int performance() { return pfm_changed(); }
void clear_pc() { CallWvdiChangeInfClearPC(); }
void clear_registers() { CallWvdiChangeInfClearRegister(); }
void clear_memory() { CallWvdiChangeInfClearMemory(); }
void clear_selected_register() { CallWvdiChangeInfClearSelReg(); }

// The bits are combined with OR, so the order of the rows does not affect the gathered mask.
inline constexpr ChangeFlag kChangeFlags[] = {
    {kChangeLoad, loaded, load_loaded_flag_clear},
    {kChangePc, pc, clear_pc},
    {kChangeRegisters, registers, clear_registers},
    {kChangeFrame, scope_changed_get, scope_changed_clear},
    {kChangeBreaks, brk_list_changed, brk_list_changed_clear},
    {kChangeMemory, memory, clear_memory},
    {kChangeEvents, evt_changed, evt_changed_clear},
    {kChangeTraceCleared, trace_cleared, trc_view_cleared_reset},
    {kChangeCoverage, cov_get_changed, cov_clear_changed},
    {kChangePerformance, performance, pfm_changed_clear},
    {kChangeSequencer, seq_get_changed, seq_clear_changed},
    {kChangeSelectedRegister, selected_register, clear_selected_register},
    {kChangeRamCheck, ramchk_changed, ramchk_clear_changed},
    {kChangeTimer, timer_changed, timer_changed_clear},
};
// Adding or removing a row stops the build until this count is changed with it.
static_assert(std::size(kChangeFlags) == 14);

}  // namespace

uint32_t DebGatherChangeFlags() {
  uint32_t mask = 0;
  for (const ChangeFlag& f : kChangeFlags)
    if (f.get() > 0) mask |= f.bit;
  return mask;
}

// Clears the source of every row, including those whose bit the last gather did not report.
void DebClearChangeFlags() {
  for (const ChangeFlag& f : kChangeFlags) f.clear();
}
