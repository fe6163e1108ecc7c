// The templates of the simulation dialogs.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/simulation/ambiguity_dialog.h"
#include "debugger/windows/dialogs/simulation/input_dialog.h"
#include "debugger/windows/dialogs/simulation/interrupt_dialog.h"

namespace {

using K = ui::ControlKind;
using Ext = CDebExtIntDlg;

// The heading above the list is spaced by hand to match DebExtIntLine: "Number" starts at column
// 0, "Timing" at 7, and "Cycles" ends at column 27, flush with the right-aligned counts. A change
// to either must be made to both.
constexpr ui::ControlSpec kInterrupt[] = {
    {K::kLabel, -1, "Interrupt &number:", 7, 9, 70, 8},
    {K::kEdit, Ext::kNumber, nullptr, 80, 7, 50, 12},
    {K::kLabel, -1, "Issue &timing:", 7, 27, 73, 8},
    {K::kCombo, Ext::kTiming, nullptr, 82, 25, 68, 60},
    {K::kLabel, -1, "&Cycles:", 7, 45, 70, 8},
    {K::kEdit, Ext::kCycles, nullptr, 80, 43, 70, 12},
    {K::kDefaultButton, Ext::kAdd, "&Add", 164, 7, 56, 14},
    {K::kButton, Ext::kDelete, "&Delete", 164, 25, 56, 14},
    {K::kLabel, -1, "Number Timing        Cycles", 7, 62, 150, 8},
    {K::kCustom, Ext::kList, nullptr, 7, 72, 150, 70},
    {K::kButton, Ext::kClose, "Close", 164, 128, 56, 14},
};

using In = CDebInputDlg;
// Both fields are laid out here, and OnInitDialog enables the one its mode asks for. The two
// labels with ids start empty and are written by show_pending(). The Input button has an id of its
// own, which OnCommand turns into OnOK.
constexpr ui::ControlSpec kInput[] = {
    {K::kLabel, -1, "An input request has occurred.", 7, 6, 200, 8},
    {K::kLabel, -1, "&Characters:", 7, 22, 50, 8},
    {K::kEdit, In::kCharacters, nullptr, 60, 20, 150, 12},
    {K::kLabel, -1, "Pending:", 14, 36, 44, 8},
    {K::kLabel, In::kPendingCharacters, "", 60, 36, 150, 8},
    {K::kLabel, -1, "&Values:", 7, 52, 50, 8},
    {K::kEdit, In::kValues, nullptr, 60, 50, 150, 12},
    {K::kLabel, -1, "Pending:", 14, 66, 44, 8},
    {K::kLabel, In::kPendingValues, "", 60, 66, 150, 8},
    {K::kDefaultButton, In::kInput, "&Input", 216, 19, 50, 14},
    {K::kButton, 2, "Cancel", 216, 37, 50, 14},
};

using Amb = CDebAmbiguityDlg;
// The list is a custom control; the model binds its CDebListBox to it by the id kList.
constexpr ui::ControlSpec kAmbiguity[] = {
    {K::kLabel, -1, "Several symbols have this name. &Choose one:", 7, 6, 205, 8},
    {K::kCustom, Amb::kList, nullptr, 7, 17, 200, 80},
    {K::kDefaultButton, 1, "OK", 214, 17, 50, 14},
    {K::kButton, 2, "Cancel", 214, 35, 50, 14},
};

// Each id must be the constant that the dialog's Template() passes to DebTemplate. The captions
// and labels also appear as the English side of kTexts in simulation_text.cpp, where they are
// translated, so edit both together.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateAmbiguityDialog, 0, "Resolution of Ambiguity", nullptr, 9, 272, 104, kAmbiguity},
    {kTemplateInputDialog, 0, "Input Terminal", nullptr, 9, 274, 84, kInput},
    {kTemplateInterruptDialog, 0, "Interrupt", nullptr, 9, 228, 150, kInterrupt},
};

}  // namespace

// The span points into a constant array of static lifetime, so it stays valid after the call.
std::span<const ui::DialogSpec> DebSimulationTemplates() { return kTemplates; }
