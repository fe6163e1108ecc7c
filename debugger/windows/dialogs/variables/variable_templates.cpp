// The templates of the variable, array-range, watch, logging and boot-ROM
// dialogs.
#include <iterator>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/variables/variable_dialogs.h"

namespace {

using K = ui::ControlKind;
// Marks the first radio button of a group; the radios after it belong to that group until the next
// mark.
constexpr unsigned kGroup = ui::kGroupStart;

// OnInitDialog fills the empty label with the variable's name. Ids 1 and 2 are the standard
// Windows OK and Cancel ids, here and in the next three tables.
constexpr ui::ControlSpec kEditVariable[] = {
    {K::kLabel, CEditVariableDlg::kNameLabel, "", 7, 7, 206, 8},
    {K::kEdit, CEditVariableDlg::kValueEdit, nullptr, 7, 18, 206, 12},
    {K::kDefaultButton, 1, "OK", 108, 36, 50, 14},
    {K::kButton, 2, "Cancel", 163, 36, 50, 14},
};

// Each caption stands right before its edit field, since by Windows convention a label's & key
// leads to the control that follows it.
constexpr ui::ControlSpec kArrayRange[] = {
    {K::kLabel, CViewArrayRangeDlg::kDescription, "", 7, 7, 196, 8},
    {K::kLabel, 3065, "&Start element number:", 7, 24, 96, 8},
    {K::kEdit, CViewArrayRangeDlg::kFirstEdit, nullptr, 106, 22, 97, 12},
    {K::kLabel, 3066, "&End element number:", 7, 40, 96, 8},
    {K::kEdit, CViewArrayRangeDlg::kLastEdit, nullptr, 106, 38, 97, 12},
    {K::kDefaultButton, 1, "OK", 98, 58, 50, 14},
    {K::kButton, 2, "Cancel", 153, 58, 50, 14},
};

// The combos have no entries here; CViewWatchDlg::OnInitDialog adds them.
constexpr ui::ControlSpec kWatch[] = {
    {K::kLabel, 2843, "&Variable name:", 7, 8, 62, 8},
    {K::kEdit, CViewWatchDlg::kNameEdit, nullptr, 72, 6, 161, 12},
    {K::kLabel, 2845, "&Mode:", 7, 26, 62, 8},
    {K::kCombo, CViewWatchDlg::kModeCombo, nullptr, 72, 24, 100, 60},
    {K::kLabel, 2847, "&Watch:", 7, 44, 62, 8},
    {K::kCombo, CViewWatchDlg::kWatchCombo, nullptr, 72, 42, 50, 60},
    {K::kDefaultButton, 1, "OK", 128, 64, 50, 14},
    {K::kButton, 2, "Cancel", 183, 64, 50, 14},
};

// The marks on Enabled and Show split the four radios into two pairs. Without the second mark all
// four would form one group, and state and message could not be chosen separately.
constexpr ui::ControlSpec kLogSettings[] = {
    {K::kLabel, CCmdLogSettingDlg::kNameLabel, "", 7, 7, 226, 8},
    {K::kGroupBox, 2850, "State", 7, 20, 110, 46},
    {K::kRadio, CCmdLogSettingDlg::kEnabled, "&Enabled", 14, 33, 96, 10, kGroup},
    {K::kRadio, CCmdLogSettingDlg::kDisabled, "&Disabled", 14, 48, 96, 10},
    {K::kGroupBox, 2853, "Output message control", 123, 20, 110, 46},
    {K::kRadio, CCmdLogSettingDlg::kShow, "&Show", 130, 33, 96, 10, kGroup},
    {K::kRadio, CCmdLogSettingDlg::kHide, "&Hide", 130, 48, 96, 10},
    {K::kDefaultButton, 1, "OK", 128, 74, 50, 14},
    {K::kButton, 2, "Cancel", 183, 74, 50, 14},
};

// Yes and No carry their own ids in place of 1 and 2, matching the two that
// CRunBootRomDlg::OnCommand answers to.
constexpr ui::ControlSpec kBootRom[] = {
    {K::kLabel, CRunBootRomDlg::kQuestion, "Run the Boot ROM file after the reset?", 7, 8, 206, 16},
    {K::kCheck, CRunBootRomDlg::kDoNotAsk, "&Do not ask again", 7, 28, 150, 10},
    {K::kDefaultButton, CRunBootRomDlg::kYes, "&Yes", 108, 46, 50, 14},
    {K::kButton, CRunBootRomDlg::kNo, "&No", 163, 46, 50, 14},
};

// Each row joins a template number to its title, size and controls. A control that is moved or
// widened must still fit: the first edit field ends at 7 + 206 = 213, inside the width of 220.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateEditVariable, 0, "Edit Variable", nullptr, 9, 220, 58, kEditVariable},
    {kTemplateArrayRange, 0, "Array Expansion", nullptr, 9, 210, 80, kArrayRange},
    {kTemplateWatch, 0, "Watch Settings", nullptr, 9, 240, 86, kWatch},
    {kTemplateLogSettings, 0, "Output Settings", nullptr, 9, 240, 96, kLogSettings},
    {kTemplateBootRom, 0, "Boot ROM", nullptr, 9, 220, 68, kBootRom},
};

}  // namespace

// The span views a constant with static storage, so it stays valid after the return.
std::span<const ui::DialogSpec> DebVariableTemplates() { return kTemplates; }

// The lookup goes by number, so each number used from here on needs its row in kTemplates.
const ui::DialogSpec& CEditVariableDlg::Template() const { return DebTemplate(kTemplateEditVariable); }
const ui::DialogSpec& CViewArrayRangeDlg::Template() const { return DebTemplate(kTemplateArrayRange); }
const ui::DialogSpec& CViewWatchDlg::Template() const { return DebTemplate(kTemplateWatch); }
const ui::DialogSpec& CCmdLogSettingDlg::Template() const { return DebTemplate(kTemplateLogSettings); }
const ui::DialogSpec& CRunBootRomDlg::Template() const { return DebTemplate(kTemplateBootRom); }
