// The templates of the simulation dialogs.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/simulation/interrupt_dialog.h"

namespace {

using K = ui::ControlKind;
using Ext = CDebExtIntDlg;

constexpr ui::ControlSpec kInterrupt[] = {
    {K::kLabel, -1, "Interrupt &number:", 7, 9, 70, 8},
    {K::kEdit, Ext::kNumber, nullptr, 80, 7, 50, 12},
    {K::kLabel, -1, "Issue &timing:", 7, 27, 70, 8},
    {K::kCombo, Ext::kTiming, nullptr, 80, 25, 70, 60},
    {K::kLabel, -1, "&Cycles:", 7, 45, 70, 8},
    {K::kEdit, Ext::kCycles, nullptr, 80, 43, 70, 12},
    {K::kDefaultButton, Ext::kAdd, "&Add", 164, 7, 56, 14},
    {K::kButton, Ext::kDelete, "&Delete", 164, 25, 56, 14},
    {K::kLabel, -1, "Number Timing        Cycles", 7, 62, 150, 8},
    {K::kCustom, Ext::kList, nullptr, 7, 72, 150, 70},
    {K::kButton, Ext::kClose, "Close", 164, 128, 56, 14},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateInterruptDialog, 0, "Interrupt", nullptr, 9, 228, 150, kInterrupt},
};

}  // namespace

std::span<const ui::DialogSpec> DebSimulationTemplates() { return kTemplates; }
