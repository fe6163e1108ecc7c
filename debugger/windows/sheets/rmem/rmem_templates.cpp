// The template of the real-time memory display dialog.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/rmem/rmem_display_dialog.h"

namespace {

using K = ui::ControlKind;
using D = CRMemDispDlg;

// The ids of the combo and the check box are the ones the dialog binds and reads; OK and Cancel
// use the standard 1 and 2.
constexpr ui::ControlSpec kDisplay[] = {
    {K::kLabel, -1, "&Display unit:", 7, 9, 60, 8},
    {K::kCombo, D::kKind, nullptr, 70, 7, 70, 60},
    {K::kCheck, D::kAscii, "&ASCII display", 7, 27, 100, 10},
    {K::kDefaultButton, 1, "OK", 148, 7, 50, 14},
    {K::kButton, 2, "Cancel", 148, 25, 50, 14},
};

// The size leaves 7 units around the buttons: 148 + 50 + 7 = 205 and 25 + 14 + 7 = 46.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateRMemDisplay, 0, "Real-time Memory Display", nullptr, 9, 205, 46, kDisplay},
};

}  // namespace

std::span<const ui::DialogSpec> DebRMemTemplates() { return kTemplates; }
