// The templates of the power-voltage and debug-function dialogs.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/emulator/options/option_dialogs.h"

namespace {

using K = ui::ControlKind;

// This array shares its name with the field's id, which is therefore written with its class,
// CPowerVoltageDlg::kVoltage.
constexpr ui::ControlSpec kVoltage[] = {
    {K::kLabel, 5042, "&Lower limit of the user power voltage (V):", 7, 9, 169, 8},
    {K::kEdit, CPowerVoltageDlg::kVoltage, nullptr, 178, 7, 22, 12},
    {K::kDefaultButton, 1, "OK", 208, 7, 50, 14},
    {K::kButton, 2, "Cancel", 208, 25, 50, 14},
};

// The list is a custom control; the dialog's constructor binds it to its list box by this id.
constexpr ui::ControlSpec kFunction[] = {
    {K::kLabel, 3594, "&Debug function:", 7, 7, 150, 8},
    {K::kCustom, CDebugFunctionDlg::kList, nullptr, 7, 18, 160, 80},
    {K::kDefaultButton, 1, "OK", 174, 18, 50, 14},
    {K::kButton, 2, "Cancel", 174, 36, 50, 14},
};

// Sizes include a margin of 7: OK ends at 208 + 50 = 258, which gives 265.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplatePowerVoltage, 0, "Power-on Debug", nullptr, 9, 265, 46, kVoltage},
    {kTemplateDebugFunction, 0, "Debug Function", nullptr, 9, 231, 105, kFunction},
};

}  // namespace

std::span<const ui::DialogSpec> DebOptionTemplates() { return kTemplates; }
