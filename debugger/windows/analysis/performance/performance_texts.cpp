// This file is compiled to Shift-JIS.
#include "common/ui/model/resources.h"
#include "debugger/windows/analysis/performance/performance_doc.h"

namespace {

const ui::StringEntry kStrings[] = {
    {8916, "Count", "測定回数"},  {8918, "Time", "測定時間"},  {8920, "Section : %d", "区間    : %d"},
    {9078, "Minimum", "最小"},    {9080, "Maximum", "最大"},   {9082, "Average", "平均"},
};

// The English string is the lookup key: the form's labels pass the same characters to
// ui::translated, so changing one here means changing it there too.
const ui::Translation kTexts[] = {
    {"Display &type:", "表示ﾀｲﾌﾟ(&T):"},
    {"Display &event:", "表示ｲﾍﾞﾝﾄ(&E):"},
    {"&Results:", "測定結果(&R):"},
};

}  // namespace

void DebRegisterPerformanceTexts() {
  // Later calls return at once, so both tables are registered a single time per run.
  static bool done = false;
  if (done) return;
  done = true;
  ui::register_strings(kStrings);
  ui::register_translations(kTexts);
}
