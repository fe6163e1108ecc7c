#include "debugger/windows/main/disasm/disasm_steps.h"

#include "debugger/core/exec/exec_thread.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/windows/bases/kinds/holder.h"

namespace {

inline constexpr uint32_t kErrTargetRunning = 8707;
inline constexpr uint32_t kRegisterPc = 0x4006;
// A go run names no step unit.
inline constexpr int kUnitNone = 0;
inline constexpr int kModeSourceOnly = 2;

// A run asked for while the target runs is refused, not queued: the
// click would otherwise act on a program counter the user never saw.
bool refuse_while_running(CDebCore& core) {
  if (!core.IsTargetRunning()) return false;
  err_push(kErrTargetRunning);
  core.messages().Output();
  return true;
}

int last_source_mode() {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  CDebWindowKind* source = core->window_list().Kind(kKindSource);
  if (!source) return -1;
  DebWindowQuery query;
  query.code = kQueryLastMode;
  return source->Query(query) ? query.value : -1;
}

}  // namespace

void DebRunToAddress(uint32_t address) {
  CDebCore* core = DebGetCore();
  if (!core || refuse_while_running(*core)) return;
  const deb_addr at{address, 0, 0};
  if (brk_set_temp(&at) != 0 || core->StartExecution(kExecGo, kUnitNone, 1) != 0) core->messages().Output();
}

void DebStepAtPC() {
  CDebCore* core = DebGetCore();
  if (!core || refuse_while_running(*core)) return;
  if (core->StartExecution(kExecStepIn, kUnitByWindow, 1) != 0) core->messages().Output();
}

int DebIsSourceStep() {
  if (const int mode = last_source_mode(); mode != -1) return mode == kModeSourceOnly ? 1 : 0;
  // No source window kind to ask: the program counter's own place decides.
  deb_addr pc{};
  if (reg_get_addr(kRegisterPc, &pc) != 0) {
    err_clear();
    return 0;
  }
  SourcePosition position{};
  return addr_line_info(&position, pc.address, 1) ? 1 : 0;
}

void DebRegisterSourceStep() {
  // Without a frame host no window can show, so none has a say.
  DebSetSourceStepChoice([] { return DebGetWindowFrameHost() ? DebIsSourceStep() : -1; });
}
