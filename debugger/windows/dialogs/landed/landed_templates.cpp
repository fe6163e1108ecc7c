// The templates of the jump, register, function-call, line-assembler,
// call-stack, back-trace and find dialogs.
#include <iterator>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/landed/landed_dialogs.h"

namespace {

using K = ui::ControlKind;
// Marks the first radio button of a group. Buttons that follow without it belong to the same
// group, so in the Find table only Up carries it and Down joins Up.
constexpr unsigned kGroup = ui::kGroupStart;

// A row gives kind, id, text, x, y, width and height. Ids that the core model works with are taken
// from its own constants, so a control cannot drift from the number the model looks up. The & in a
// text marks its access key. Right edges line up at 200 (60 + 140 for the entry, 150 + 50 for
// Cancel), which leaves a margin of 7 in the dialog's width of 207.
constexpr ui::ControlSpec kJump[] = {
    {K::kLabel, 2566, "&Type:", 7, 9, 50, 8},
    {K::kCombo, CJumpDlg::kFormatCombo, nullptr, 60, 7, 90, 60},
    {K::kLabel, CJumpDlg::kWindowLabel, "&Window:", 7, 27, 50, 8},
    {K::kCombo, CJumpDlg::kWindowCombo, nullptr, 60, 25, 90, 80},
    {K::kLabel, 2568, "&Place:", 7, 45, 50, 8},
    {K::kEdit, CJumpDlg::kEntry, nullptr, 60, 43, 140, 12},
    {K::kDefaultButton, 1, "OK", 96, 62, 50, 14},
    {K::kButton, 2, "Cancel", 150, 62, 50, 14},
};
// The two custom rows are the places of the dialog's list boxes, tied to them by id alone. The
// buttons sit in the gap between the frames: the left one ends at 137, the buttons run from 142 to
// 198 and the right one starts at 203.
constexpr ui::ControlSpec kRegisterSelect[] = {
    {K::kGroupBox, 2832, "Register list", 7, 4, 130, 150},
    {K::kCustom, RegisterSelectDialog::kListed, nullptr, 13, 16, 118, 132},
    {K::kButton, RegisterSelectDialog::kAdd, "&Add >>", 142, 40, 56, 14},
    {K::kButton, RegisterSelectDialog::kDelete, "<< &Delete", 142, 60, 56, 14},
    {K::kButton, RegisterSelectDialog::kReset, "&Reset", 142, 90, 56, 14},
    {K::kGroupBox, 2835, "Current display registers", 203, 4, 130, 150},
    {K::kCustom, RegisterSelectDialog::kShown, nullptr, 209, 16, 118, 132},
    {K::kDefaultButton, 1, "OK", 229, 160, 50, 14},
    {K::kButton, 2, "Cancel", 283, 160, 50, 14},
};
// Labels that no code needs to address carry -1, which is used twice here and so cannot identify a
// control. The combo's height of 120 exceeds the dialog's 64 because, as in Windows templates, it
// counts the dropped list.
constexpr ui::ControlSpec kRegisterEdit[] = {
    {K::kLabel, -1, "&Register:", 7, 9, 50, 8},
    {K::kCombo, CEditRegisterDlg::kCombo, nullptr, 60, 7, 80, 120},
    {K::kLabel, -1, "&Value:", 7, 27, 50, 8},
    {K::kEdit, CEditRegisterDlg::kValueEdit, nullptr, 60, 25, 140, 12},
    {K::kDefaultButton, 1, "OK", 96, 44, 50, 14},
    {K::kButton, 2, "Cancel", 150, 44, 50, 14},
};
constexpr ui::ControlSpec kFunctionCall[] = {
    {K::kLabel, 3260, "&Function name:", 7, 9, 60, 8},
    {K::kEdit, FunctionCallDialog::kCall, nullptr, 70, 7, 170, 12},
    {K::kCheck, FunctionCallDialog::kShowValue, "Show the &return value", 7, 26, 150, 10},
    {K::kDefaultButton, 1, "OK", 136, 42, 50, 14},
    {K::kButton, 2, "Cancel", 190, 42, 50, 14},
};
// There is no Cancel row, as the dialog only reports. Both labels have ids of their own, so their
// texts can be replaced.
constexpr ui::ControlSpec kFunctionResult[] = {
    {K::kLabel, FunctionResultDialog::kFunction, "Function:", 7, 9, 226, 8},
    {K::kLabel, FunctionResultDialog::kResult, "Result:", 7, 23, 226, 8},
    {K::kDefaultButton, 1, "OK", 183, 40, 50, 14},
};
// The default button carries kUpdate instead of the usual OK id 1, and the dialog overrides
// OnCommand but not OnOK. Close keeps the cancel id 2, and the dialog's OnCancel passes closing on
// to the model's OnClose.
constexpr ui::ControlSpec kLineAssemble[] = {
    {K::kLabel, 2650, "&Start address:", 7, 9, 65, 8},
    {K::kEdit, CLineAsmDlg::kAddressEdit, nullptr, 74, 7, 72, 12},
    {K::kLabel, 2652, "&Mnemonic:", 7, 27, 56, 8},
    {K::kEdit, CLineAsmDlg::kMnemonicEdit, nullptr, 66, 25, 174, 12},
    {K::kLabel, CLineAsmDlg::kCodeLabel, "Code data:", 7, 45, 233, 8},
    {K::kDefaultButton, CLineAsmDlg::kUpdate, "&Update", 136, 60, 50, 14},
    {K::kButton, 2, "Close", 190, 60, 50, 14},
};
// The list's id is the one CallStackDialog calls kList; both come from CFrameListBox::kControl.
constexpr ui::ControlSpec kCallStack[] = {
    {K::kLabel, 3246, "&Function name:", 7, 5, 100, 8},
    {K::kList, CFrameListBox::kControl, nullptr, 7, 15, 236, 100},
    {K::kCheck, CCallStackDlg::kShowArguments, "Show ar&guments", 7, 121, 100, 10},
    {K::kDefaultButton, CCallStackDlg::kJump, "&Jump", 139, 120, 50, 14},
    {K::kButton, 2, "Close", 193, 120, 50, 14},
};
constexpr ui::ControlSpec kBackTrace[] = {
    {K::kLabel, 3330, "&Frame number:", 7, 9, 56, 8},
    {K::kEdit, CBackTraceDlg::kFrameEdit, nullptr, 66, 7, 80, 12},
    {K::kButton, CBackTraceDlg::kPrevious, "<< &Previous", 7, 26, 56, 14},
    {K::kButton, CBackTraceDlg::kNext, "&Next >>", 67, 26, 56, 14},
    {K::kButton, 2, "Close", 127, 26, 50, 14},
};
// Inside this file a bare kFind is this table, while FindDialog::kFind is the id of the edit
// field. Find Next has id 1, the OK id.
constexpr ui::ControlSpec kFind[] = {
    {K::kLabel, -1, "Fi&nd what:", 7, 9, 126, 8},
    {K::kEdit, FindDialog::kFind, nullptr, 135, 7, 109, 12},
    {K::kCheck, FindDialog::kMatchCase, "Match &case", 7, 30, 123, 10},
    {K::kGroupBox, -1, "Direction", 143, 24, 101, 24},
    {K::kRadio, FindDialog::kUp, "&Up", 149, 34, 43, 10, kGroup},
    {K::kRadio, FindDialog::kDown, "&Down", 198, 34, 43, 10},
    {K::kDefaultButton, FindDialog::kFindNext, "&Find Next", 250, 6, 56, 14},
    {K::kButton, 2, "Cancel", 250, 24, 56, 14},
};
// Shares its ids with the Find table, since one class serves both, but has no Up and Down buttons.
// In turn kReplace, kReplaceOne and kReplaceAll exist only here, so code for both modes cannot
// count on these controls.
constexpr ui::ControlSpec kReplace[] = {
    {K::kLabel, -1, "Fi&nd what:", 7, 9, 73, 8},
    {K::kEdit, FindDialog::kFind, nullptr, 82, 7, 102, 12},
    {K::kLabel, -1, "Re&place with:", 7, 27, 73, 8},
    {K::kEdit, FindDialog::kReplace, nullptr, 82, 25, 102, 12},
    {K::kCheck, FindDialog::kMatchCase, "Match &case", 7, 48, 123, 10},
    {K::kDefaultButton, FindDialog::kFindNext, "&Find Next", 190, 6, 56, 14},
    {K::kButton, FindDialog::kReplaceOne, "&Replace", 190, 24, 56, 14},
    {K::kButton, FindDialog::kReplaceAll, "Replace &All", 190, 42, 56, 14},
    {K::kButton, 2, "Cancel", 190, 60, 56, 14},
};

// A control table becomes a dialog only through its row here. The two numbers before the table are
// the width and height and must enclose the controls: Find is 313 wide because its buttons end at
// 250 + 56 = 306.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateJump, 0, "Jump", nullptr, 9, 207, 82, kJump},
    {kTemplateRegisterSelect, 0, "Display Register Settings", nullptr, 9, 340, 180, kRegisterSelect},
    {kTemplateRegisterEdit, 0, "Register Edit", nullptr, 9, 207, 64, kRegisterEdit},
    {kTemplateFunctionCall, 0, "Function Call", nullptr, 9, 247, 62, kFunctionCall},
    {kTemplateFunctionResult, 0, "Function Call Result", nullptr, 9, 240, 60, kFunctionResult},
    {kTemplateLineAssemble, 0, "Line Assemble", nullptr, 9, 247, 80, kLineAssemble},
    {kTemplateCallStack, 0, "Call Stack", nullptr, 9, 250, 140, kCallStack},
    {kTemplateBackTrace, 0, "Back Trace", nullptr, 9, 184, 46, kBackTrace},
    {kTemplateFind, 0, "Find", nullptr, 9, 313, 56, kFind},
    {kTemplateReplace, 0, "Replace", nullptr, 9, 253, 80, kReplace},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const ui::DialogSpec> DebLandedTemplates() { return kTemplates; }

const ui::DialogSpec& JumpDialog::Template() const { return DebTemplate(kTemplateJump); }
const ui::DialogSpec& RegisterSelectDialog::Template() const { return DebTemplate(kTemplateRegisterSelect); }
const ui::DialogSpec& RegisterEditDialog::Template() const { return DebTemplate(kTemplateRegisterEdit); }
const ui::DialogSpec& FunctionCallDialog::Template() const { return DebTemplate(kTemplateFunctionCall); }
const ui::DialogSpec& FunctionResultDialog::Template() const { return DebTemplate(kTemplateFunctionResult); }
const ui::DialogSpec& LineAssembleDialog::Template() const { return DebTemplate(kTemplateLineAssemble); }
const ui::DialogSpec& CallStackDialog::Template() const { return DebTemplate(kTemplateCallStack); }
const ui::DialogSpec& BackTraceDialog::Template() const { return DebTemplate(kTemplateBackTrace); }
// The mode is read at each call: nonzero gives Find, zero gives Replace.
const ui::DialogSpec& FindDialog::Template() const {
  return DebTemplate(find_.mode ? kTemplateFind : kTemplateReplace);
}
