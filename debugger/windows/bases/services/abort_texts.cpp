// Compiled to Shift-JIS: the Japanese texts are the program's bytes.
#include "common/ui/model/resources.h"
#include "debugger/windows/bases/services/progress_box.h"

namespace {

constexpr ui::Translation kAbortTexts[] = {
    {"Abort Dialog", "中断ﾀﾞｲｱﾛｸﾞ"},
    {"Processing", "処理中です"},
    {"&Abort", "中断(&A)"},
    {"A&bort", "中断(&B)"},
    {"Cancel", "ｷｬﾝｾﾙ"},
};

}  // namespace

void DebRegisterAbortTexts() { ui::register_translations(kAbortTexts); }
