// The templates of the vector table and the vector edit dialog.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/emulator/vectors/vector_dialogs.h"

namespace {

using K = ui::ControlKind;
using T = CVectorTableDlg;
using E = CVectorEditDlg;

// After the text come x, y, width and height. The buttons end at 314 + 56 = 370, 7 short of the
// dialog's width of 377; list and Close both end at 198, 7 above its bottom.
constexpr ui::ControlSpec kTable[] = {
    {K::kLabel, 2656, "&Vectors:", 7, 7, 120, 8},
    {K::kCustom, T::kList, nullptr, 7, 18, 300, 180},
    {K::kButton, T::kEdit, "&Edit...", 314, 18, 56, 14},
    {K::kButton, T::kJump, "&Jump", 314, 36, 56, 14},
    {K::kDefaultButton, T::kClose, "Close", 314, 184, 56, 14},
};

// The factor label starts empty and gets its text when the dialog opens.
constexpr ui::ControlSpec kEdit[] = {
    {K::kLabel, 2667, "Vector &number:", 7, 9, 60, 8},
    {K::kEdit, E::kNumber, nullptr, 70, 7, 40, 12},
    {K::kLabel, E::kFactor, "", 7, 25, 170, 8},
    {K::kLabel, 2670, "&Address:", 7, 41, 60, 8},
    {K::kEdit, E::kAddress, nullptr, 70, 39, 107, 12},
    {K::kDefaultButton, 1, "OK", 184, 7, 50, 14},
    {K::kButton, 2, "Cancel", 184, 25, 50, 14},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateVectorTable, 0, "Vector", nullptr, 9, 377, 205, kTable},
    {kTemplateVectorEdit, 0, "Vector Edit", nullptr, 9, 241, 60, kEdit},
};

}  // namespace

// The span points into a static array, so it stays valid for the whole run.
std::span<const ui::DialogSpec> DebVectorTemplates() { return kTemplates; }
