/*
 * Asks the trace window for its display mode and then for the selected record's address, giving up
 * at the first condition that fails. The output is written only on success, so a caller must test
 * the result before using it.
 */
#include "debugger/core/dialogs/back_trace_frame.h"

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"

namespace {

// Displays without a back-trace frame to follow.
inline constexpr int32_t kTraceModeNoFrameA = 4, kTraceModeNoFrameB = 6;

}  // namespace

bool DebBackTraceAddress(uint32_t* out) {
  CDebCore* core = DebGetCore();
  CDebWindowKind* trace = core ? core->window_list().Kind(kKindTrace) : nullptr;
  if (!trace || !DebDialogSet().created() || !DebDialogSet().open_word(CDebDialogSet::kBackTrace)) return false;
  DebWindowQuery mode;
  mode.code = kQueryTraceMode;
  trace->Query(mode);
  if (mode.value == kTraceModeNoFrameA || mode.value == kTraceModeNoFrameB) return false;
  DebWindowQuery frame;
  frame.code = kQueryTraceFrameAddress;
  // Any answer other than 1 counts as no record.
  if (trace->Query(frame) != 1) return false;
  *out = frame.address;
  return true;
}
