#include "debugger/windows/bases/kinds/tip_text.h"

#include "debugger/core/object/core.h"
#include "debugger/core/state/var_table.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/text/numbers.h"

namespace {

// A word registered for a tip: not a watch item of any window.
inline constexpr uint32_t kTipVariable = 0x10000000;

}  // namespace

int DebEvaluateTipText(std::string& text) {
  CDebCore* core = DebGetCore();
  if (!core || text.empty()) return -1;
  CDebVarTable& table = core->var_table();
  // A number in the word means what it means in C, whatever radix the
  // user set.
  const int radix = radix_get();
  radix_set(10);
  uint32_t flags = kTipVariable;
  const int handle = table.Add(text, flags, nullptr);
  radix_set(radix);
  const uint32_t cls = flags & kVarClassMask;
  std::string value;
  const int with_value = cls == kVarUnshowable || cls == kVarExpression ? 0 : 1;
  const int bits = table.FormatValue(handle, flags, value, radix, with_value, 0, nullptr, nullptr, nullptr, nullptr);
  table.Remove(handle);
  if (bits == -1) return -1;
  text += " = " + value;
  return 0;
}

bool DebTipTextToShow(std::string& text, int mode) {
  CDebCore* core = DebGetCore();
  if (text.empty() || (core && !core->setup().options().tool_hint)) return false;
  if (mode == 0) return true;
  // A running target's memory cannot be read for a value.
  if (!core || core->IsTargetRunning()) return false;
  if (DebEvaluateTipText(text) == 0) return true;
  err_clear();
  return false;
}
