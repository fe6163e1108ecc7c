// The template of the issue-system-call dialog.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/rtos/syscall_dialog.h"

namespace {

using K = ui::ControlKind;
using D = CIssueSysCallDlg;

// The parameter labels start empty because UpdateFields writes them for the chosen call. The rows
// stand 18 units apart, and the wait row is hidden here and again in OnInitDialog.
constexpr ui::ControlSpec kIssue[] = {
    {K::kLabel, D::kNameLabel, "", 7, 9, 70, 8},
    {K::kCombo, D::kCall, nullptr, 80, 7, 90, 120},
    {K::kLabel, D::kFirstLabel, "", 7, 27, 70, 8},
    {K::kEdit, D::kFirst, nullptr, 80, 25, 90, 12},
    {K::kLabel, D::kSecondLabel, "", 7, 45, 70, 8},
    {K::kEdit, D::kSecond, nullptr, 80, 43, 90, 12},
    {K::kLabel, D::kWaitLabel, "Wait mode:", 7, 63, 70, 8, ui::kHidden},
    {K::kCombo, D::kWait, nullptr, 80, 61, 90, 60, ui::kHidden},
    {K::kDefaultButton, 1, "OK", 178, 7, 50, 14},
    {K::kButton, 2, "Cancel", 178, 25, 50, 14},
};

// The buttons end at 178 + 50 = 228, which leaves a margin of 7 in the width of 235.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateIssueSysCall, 0, "Issue System Call", nullptr, 9, 235, 80, kIssue},
};

}  // namespace

std::span<const ui::DialogSpec> DebSysCallTemplates() { return kTemplates; }
