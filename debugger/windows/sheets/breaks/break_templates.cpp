// The templates of the break-point sheet's pages and detail dialogs.
#include <iterator>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/breaks/break_pages.h"
#include "debugger/windows/sheets/breaks/break_templates.h"
#include "debugger/windows/sheets/breaks/emu_pages.h"
#include "debugger/windows/sheets/breaks/event_list.h"
#include "debugger/windows/sheets/breaks/kernel_pages.h"

namespace {

using K = ui::ControlKind;
using D = CRunBrkDetailDlg;
// Or-ed into a control's own style, so a radio button keeps its kGroupStart while it is hidden and
// disabled.
inline constexpr unsigned kOff = ui::kHidden | ui::kDisabled;

// After the id and text come x, y, width and height. The list covers x 14 to 230 and the buttons
// beside it start at 236, all inside the group box that ends at 296 on a page 303 wide. Each label
// stands directly before the field it names; keep the pairs together when adding one.
constexpr ui::ControlSpec kCodePage[] = {
    {K::kLabel, 3170, "&Break address:", 7, 9, 81, 8},
    {K::kEdit, 3171, nullptr, 90, 7, 140, 12},
    {K::kLabel, 3172, "&Pass count:", 7, 27, 74, 8},
    {K::kEdit, 3173, nullptr, 84, 25, 60, 12},
    {K::kDefaultButton, 3174, "&Set", 240, 7, 56, 14},
    {K::kButton, 3175, "De&tail...", 240, 25, 56, 14},
    {K::kGroupBox, 3176, "Break points", 7, 44, 289, 150},
    {K::kList, 3177, nullptr, 14, 56, 216, 130},
    {K::kButton, 3178, "&Enable", 236, 56, 54, 14},
    {K::kButton, 3179, "D&isable", 236, 74, 54, 14},
    {K::kButton, 3180, "&Delete", 236, 92, 54, 14},
    {K::kButton, 3181, "Delete &all", 236, 110, 54, 14},
};
// The Attribute box and the pass count share one row here, so the list starts at y 66 instead of
// 56 and is 10 units lower in height than on the code page. The page is 310 wide because the Set
// and Detail buttons end at 303.
constexpr ui::ControlSpec kDataPage[] = {
    {K::kLabel, 3182, "&Break address:", 7, 9, 88, 8},
    {K::kEdit, 3183, nullptr, 97, 7, 140, 12},
    {K::kGroupBox, 3184, "Attribute", 7, 24, 117, 26},
    {K::kCheck, CRunBrkDataPage::kRead, "&Read", 14, 35, 51, 10},
    {K::kCheck, CRunBrkDataPage::kWrite, "&Write", 69, 35, 51, 10},
    {K::kLabel, 3187, "&Pass count:", 131, 36, 65, 8},
    {K::kEdit, 3188, nullptr, 198, 34, 39, 12},
    {K::kDefaultButton, 3189, "&Set", 247, 7, 56, 14},
    {K::kButton, 3190, "De&tail...", 247, 25, 56, 14},
    {K::kGroupBox, 3191, "Break points", 7, 54, 296, 140},
    {K::kList, 3192, nullptr, 14, 66, 223, 120},
    {K::kButton, 3193, "&Enable", 243, 66, 54, 14},
    {K::kButton, 3194, "D&isable", 243, 84, 54, 14},
    {K::kButton, 3195, "&Delete", 243, 102, 54, 14},
    {K::kButton, 3196, "Delete &all", 243, 120, 54, 14},
};

// The detail dialogs; the plain forms hide the action and the commands.
#define BRK_CODE_DETAIL(off)                                                        \
  {K::kLabel, 3221, "&Break address:", 7, 9, 84, 8},                                \
      {K::kEdit, D::kCodeAddress, nullptr, 94, 7, 108, 12},                         \
      {K::kLabel, 3223, "&Pass count:", 7, 27, 84, 8},                              \
      {K::kEdit, D::kCodePass, nullptr, 94, 25, 60, 12},                            \
      {K::kGroupBox, 3225, "Action", 7, 44, 195, 26, off},                          \
      {K::kRadio, D::kCodeNoBreak, "Do &not break", 14, 55, 84, 10, ui::kGroupStart | off}, \
      {K::kRadio, D::kCodeBreak, "B&reak", 100, 55, 80, 10, off},                   \
      {K::kLabel, 3228, "&Commands:", 7, 76, 62, 8, off},                           \
      {K::kEdit, D::kCodeCommands, nullptr, 7, 86, 195, 60, ui::kMultiLine | off},  \
      {K::kDefaultButton, 1, "OK", 208, 7, 50, 14}, {K::kButton, 2, "Cancel", 208, 25, 50, 14}

// Passing 0u adds no style, so the action and the commands show. "Do not break" comes first in the
// table although its id is the higher one, and therefore it carries kGroupStart; a radio button
// put in front of it would have to take that flag over.
constexpr ui::ControlSpec kCodeDetail[] = {BRK_CODE_DETAIL(0u)};
// Both forms keep the same controls and ids, so the dialog's exchange needs no second set. The
// plain dialog is 46 high while the Action box starts at 44, so the smaller height alone would not
// keep it out of sight; kOff has to hide it.
constexpr ui::ControlSpec kCodeDetailPlain[] = {BRK_CODE_DETAIL(kOff)};

// The data form has an Attribute box in front of the action, which moves everything below it down
// by 30 units: Action starts at 74 instead of 44. The dialog heights in kTemplates differ by the
// same 30, 182 against 152 and, for the plain forms, 76 against 46. The Attribute box does not
// take the off style, so the plain form keeps Read and Write.
#define BRK_DATA_DETAIL(off)                                                        \
  {K::kLabel, 3230, "&Break address:", 7, 9, 84, 8},                                \
      {K::kEdit, D::kDataAddress, nullptr, 94, 7, 108, 12},                         \
      {K::kLabel, 3232, "&Pass count:", 7, 27, 84, 8},                              \
      {K::kEdit, D::kDataPass, nullptr, 94, 25, 60, 12},                            \
      {K::kGroupBox, 3234, "Attribute", 7, 44, 195, 26},                            \
      {K::kCheck, D::kDataRead, "&Read", 14, 55, 60, 10},                           \
      {K::kCheck, D::kDataWrite, "&Write", 100, 55, 60, 10},                        \
      {K::kGroupBox, 3237, "Action", 7, 74, 195, 26, off},                          \
      {K::kRadio, D::kDataNoBreak, "Do &not break", 14, 85, 84, 10, ui::kGroupStart | off}, \
      {K::kRadio, D::kDataBreak, "B&reak", 100, 85, 80, 10, off},                   \
      {K::kLabel, 3240, "&Commands:", 7, 106, 62, 8, off},                          \
      {K::kEdit, D::kDataCommands, nullptr, 7, 116, 195, 60, ui::kMultiLine | off}, \
      {K::kDefaultButton, 1, "OK", 208, 7, 50, 14}, {K::kButton, 2, "Cancel", 208, 25, 50, 14}

// The command edit ends at 116 + 60 = 176, within the height of 182.
constexpr ui::ControlSpec kDataDetail[] = {BRK_DATA_DETAIL(0u)};
// The Attribute box ends at 70 and the hidden Action box starts at 74, still inside the plain
// height of 76, so this form depends on kOff too.
constexpr ui::ControlSpec kDataDetailPlain[] = {BRK_DATA_DETAIL(kOff)};

// The buttons that close the dialog have ids 1 and 2, as in the other dialogs here, and stand
// below the group box, which ends at y 200. The ids of the list and the delete buttons come from
// the dialog class, so the table and the code that handles them cannot drift apart.
constexpr ui::ControlSpec kEventList[] = {
    {K::kGroupBox, CEvtListBaseDlg::kGroup, "Events in use", 7, 4, 390, 196},
    {K::kList, CEvtListBaseDlg::kList, nullptr, 14, 16, 316, 176},
    {K::kButton, CEvtListBaseDlg::kDelete, "&Delete", 336, 16, 54, 14},
    {K::kButton, CEvtListBaseDlg::kDeleteAll, "Delete &all", 336, 34, 54, 14},
    {K::kDefaultButton, 1, "OK", 283, 206, 54, 14},
    {K::kButton, 2, "Cancel", 343, 206, 54, 14},
};

// The emulators' pages: three lists in one place on the code page; the
// Debug area button of model 320 stands where the others have Details.
using NC = CRunBrkNCCodePage;
using ND = CRunBrkNCDataPage;
// The three lists have the same rectangle, and SwitchKind shows and enables one of them while it
// hides the others; move or resize them together. Details and Debug area overlap as well, at x 240
// to 296 and 225 to 300, and OnInitDialog leaves no more than one of the two visible. The
// Remaining value has no text here because ShowRemaining writes it at run time.
constexpr ui::ControlSpec kEmuCodePage[] = {
    {K::kLabel, 3931, "&Break address:", 7, 9, 81, 8},
    {K::kEdit, NC::kAddress, nullptr, 90, 7, 120, 12},
    {K::kLabel, NC::kKindLabel, "&Kind:", 7, 27, 60, 8},
    {K::kCombo, NC::kKind, nullptr, 70, 25, 140, 60},
    {K::kLabel, 3935, "Remaining:", 7, 45, 60, 8},
    {K::kLabel, NC::kRemaining, nullptr, 70, 45, 80, 8},
    {K::kDefaultButton, NC::kSet, "&Set", 240, 7, 56, 14},
    {K::kButton, NC::kDetails, "De&tails...", 240, 25, 56, 14},
    {K::kButton, NC::kDebugArea, "Debug a&rea...", 225, 25, 75, 14},
    {K::kButton, NC::kEventList, "E&vent list...", 217, 43, 83, 14},
    {K::kGroupBox, 3941, "Break points", 7, 62, 289, 132},
    {K::kList, NC::kHardList, nullptr, 14, 74, 216, 114},
    {K::kList, NC::kWatchList, nullptr, 14, 74, 216, 114},
    {K::kList, NC::kSoftList, nullptr, 14, 74, 216, 114},
    {K::kButton, NC::kEnable, "&Enable", 236, 74, 54, 14},
    {K::kButton, NC::kDisable, "D&isable", 236, 92, 54, 14},
    {K::kButton, NC::kDelete, "&Delete", 236, 110, 54, 14},
    {K::kButton, NC::kDeleteAll, "Delete &all", 236, 128, 54, 14},
    {K::kButton, NC::kChange, "&Change...", 236, 146, 54, 14},
};
// There is one list and no kind to choose, so Remaining moves up to the row at y 27. The list and
// the buttons beside it keep the code page's positions, which holds the picture still when the
// user changes between the two pages.
constexpr ui::ControlSpec kEmuDataPage[] = {
    {K::kLabel, 3949, "&Break address:", 7, 9, 81, 8},
    {K::kEdit, ND::kAddress, nullptr, 90, 7, 120, 12},
    {K::kLabel, 3951, "Remaining:", 7, 27, 60, 8},
    {K::kLabel, ND::kRemaining, nullptr, 70, 27, 80, 8},
    {K::kDefaultButton, ND::kSet, "&Set", 240, 7, 56, 14},
    {K::kButton, ND::kDetails, "De&tails...", 240, 25, 56, 14},
    {K::kButton, ND::kEventList, "E&vent list...", 217, 43, 83, 14},
    {K::kGroupBox, 3955, "Break points", 7, 62, 289, 132},
    {K::kList, ND::kList, nullptr, 14, 74, 216, 114},
    {K::kButton, ND::kEnable, "&Enable", 236, 74, 54, 14},
    {K::kButton, ND::kDisable, "D&isable", 236, 92, 54, 14},
    {K::kButton, ND::kDelete, "&Delete", 236, 110, 54, 14},
    {K::kButton, ND::kDeleteAll, "Delete &all", 236, 128, 54, 14},
    {K::kButton, ND::kChange, "&Change...", 236, 146, 54, 14},
};

// The kernel's breaks.
using T = CRunBrkTaskPage;
using S = CRunBrkSysCallPage;
// Both combo boxes are editable, so a task can be typed as well as picked. Their height of 120
// takes in the opened list, as in a Windows dialog, which is why it runs past the controls below
// them.
constexpr ui::ControlSpec kTaskPage[] = {
    {K::kGroupBox, 3197, "Dispatched from", 7, 7, 220, 42},
    {K::kCheck, T::kAllSources, "&Any task", 14, 19, 90, 10},
    {K::kLabel, 3199, "&Task:", 14, 33, 40, 8},
    {K::kCombo, T::kSource, nullptr, 60, 31, 100, 120, ui::kEditable},
    {K::kGroupBox, 3201, "Dispatched to", 7, 54, 220, 42},
    {K::kCheck, T::kAllDestinations, "An&y task", 14, 66, 90, 10},
    {K::kLabel, 3203, "Ta&sk:", 14, 80, 40, 8},
    {K::kCombo, T::kDestination, nullptr, 60, 78, 100, 120, ui::kEditable},
    {K::kGroupBox, 3205, "State", 7, 101, 220, 26},
    {K::kRadio, T::kEnabled, "&Enabled", 14, 112, 70, 10, ui::kGroupStart},
    {K::kRadio, T::kDisabled, "&Disabled", 100, 112, 70, 10},
    {K::kDefaultButton, T::kSet, "&Set", 240, 7, 56, 14},
};
// The layout follows the task page, but the call's combo box is not editable: a system call can
// only be picked from the list, while the issuing task may also be typed.
constexpr ui::ControlSpec kSysCallPage[] = {
    {K::kGroupBox, 3209, "System call", 7, 7, 220, 42},
    {K::kCheck, S::kAllCalls, "Any &call", 14, 19, 115, 10},
    {K::kLabel, 3211, "&Name:", 14, 33, 40, 8},
    {K::kCombo, S::kCall, nullptr, 60, 31, 100, 120},
    {K::kGroupBox, 3213, "Issued by", 7, 54, 220, 42},
    {K::kCheck, S::kAllTasks, "&Any task", 14, 66, 90, 10},
    {K::kLabel, 3215, "&Task:", 14, 80, 40, 8},
    {K::kCombo, S::kTask, nullptr, 60, 78, 100, 120, ui::kEditable},
    {K::kGroupBox, 3217, "State", 7, 101, 220, 26},
    {K::kRadio, S::kEnabled, "&Enabled", 14, 112, 70, 10, ui::kGroupStart},
    {K::kRadio, S::kDisabled, "&Disabled", 100, 112, 70, 10},
    {K::kDefaultButton, S::kSet, "&Set", 240, 7, 56, 14},
};

using W = CRunBrkWatchDetailDlg;
// This break has two addresses, the one in the code and the one being watched, each with its own
// field. The mnemonics are kept apart by unusual letters: "Watch address" has R, so Read uses E,
// and "No match" has N, so None uses O. Check the whole table before giving a new control a
// letter. None starts the group of three radio buttons; Read and Write are independent checks.
constexpr ui::ControlSpec kWatchDetail[] = {
    {K::kLabel, 3962, "&Break address:", 7, 9, 81, 8},
    {K::kEdit, W::kAddress, nullptr, 90, 7, 112, 12},
    {K::kLabel, 3965, "Watch add&ress:", 7, 27, 81, 8},
    {K::kEdit, W::kWatch, nullptr, 90, 25, 112, 12},
    {K::kLabel, 3967, "Address &mask:", 7, 45, 74, 8},
    {K::kEdit, W::kMask, nullptr, 84, 43, 118, 12},
    {K::kLabel, 3970, "Si&ze:", 7, 63, 74, 8},
    {K::kCombo, W::kSize, nullptr, 84, 61, 70, 40},
    {K::kGroupBox, 3972, "Attribute", 7, 78, 195, 26},
    {K::kCheck, W::kRead, "R&ead", 14, 89, 60, 10},
    {K::kCheck, W::kWrite, "&Write", 100, 89, 60, 10},
    {K::kGroupBox, 3975, "Data compare", 7, 108, 195, 26},
    {K::kRadio, W::kNone, "N&one", 14, 119, 50, 10, ui::kGroupStart},
    {K::kRadio, W::kMatch, "Ma&tch", 66, 119, 50, 10},
    {K::kRadio, W::kNotMatch, "&No match", 120, 119, 70, 10},
    {K::kLabel, 3979, "&Data:", 7, 142, 74, 8},
    {K::kEdit, W::kData, nullptr, 84, 140, 118, 12},
    {K::kLabel, 3981, "Data mas&k:", 7, 160, 74, 8},
    {K::kEdit, W::kDataMask, nullptr, 84, 158, 118, 12},
    {K::kDefaultButton, 1, "OK", 208, 7, 50, 14}, {K::kButton, 2, "Cancel", 208, 25, 50, 14},
};
using H = CRunBrkHardDetailDlg;
// The address mask edited here travels in the end_address field of the engine's record, as the
// code page's Change shows when it fills this dialog.
constexpr ui::ControlSpec kHardDetail[] = {
    {K::kLabel, 4401, "&Break address:", 7, 9, 81, 8},
    {K::kEdit, H::kAddress, nullptr, 90, 7, 112, 12},
    {K::kLabel, 4403, "Address &mask:", 7, 27, 74, 8},
    {K::kEdit, H::kMask, nullptr, 84, 25, 118, 12},
    {K::kLabel, 4405, "&Pass count:", 7, 45, 74, 8},
    {K::kEdit, H::kPass, nullptr, 84, 43, 60, 12},
    {K::kDefaultButton, 1, "OK", 208, 7, 50, 14}, {K::kButton, 2, "Cancel", 208, 25, 50, 14},
};
using X = CRunBrkDataDetailDlg;
// The data detail dialog class serves this template and the next one, with a separate set of ids
// for each; the ids used here end in 336. Any size stands beside the size box on one row, and the
// Attribute and Bus master boxes share another, ending at 123 and starting at 130.
constexpr ui::ControlSpec kDataDetail336[] = {
    {K::kLabel, 4442, "&Break address:", 7, 9, 92, 8},
    {K::kEdit, X::kAddress336, nullptr, 101, 7, 123, 12},
    {K::kLabel, 4444, "Address &mask:", 7, 27, 85, 8},
    {K::kEdit, X::kMask336, nullptr, 95, 25, 129, 12},
    {K::kLabel, 4446, "&Pass count:", 7, 45, 85, 8},
    {K::kEdit, X::kPass336, nullptr, 95, 43, 71, 12},
    {K::kCheck, X::kAnySize, "An&y size", 7, 62, 81, 10},
    {K::kLabel, 4449, "Si&ze:", 95, 63, 52, 8},
    {K::kCombo, X::kSize336, nullptr, 149, 61, 59, 40},
    {K::kGroupBox, 4451, "Attribute", 7, 78, 116, 26},
    {K::kCheck, X::kRead336, "R&ead", 14, 89, 51, 10},
    {K::kCheck, X::kWrite336, "&Write", 67, 89, 51, 10},
    {K::kGroupBox, 4462, "Bus master", 130, 78, 94, 26},
    {K::kCheck, X::kCpu, "&CPU", 137, 89, 40, 10},
    {K::kCheck, X::kDma, "DM&A", 179, 89, 40, 10},
    {K::kGroupBox, 4454, "Data compare", 7, 108, 217, 26},
    {K::kRadio, X::kNone, "N&one", 14, 119, 61, 10, ui::kGroupStart},
    {K::kRadio, X::kMatch, "Ma&tch", 77, 119, 61, 10},
    {K::kRadio, X::kNotMatch, "&No match", 142, 119, 70, 10},
    {K::kLabel, 4458, "&Data:", 7, 142, 85, 8},
    {K::kEdit, X::kData336, nullptr, 95, 140, 129, 12},
    {K::kLabel, 4460, "Data mas&k:", 7, 160, 85, 8},
    {K::kEdit, X::kDataMask336, nullptr, 95, 158, 129, 12},
    {K::kDefaultButton, 1, "OK", 230, 7, 50, 14}, {K::kButton, 2, "Cancel", 230, 25, 50, 14},
};
// A single Data match check stands where the 336 form has three radio buttons, and there is no
// address mask or pass count. The array has its longer name because kEmuDataDetail is already the
// template's id, which kTemplates uses below.
constexpr ui::ControlSpec kEmuDataDetailControls[] = {
    {K::kLabel, 3983, "&Break address:", 7, 9, 84, 8},
    {K::kEdit, X::kAddress, nullptr, 94, 7, 108, 12},
    {K::kLabel, 3985, "Si&ze:", 7, 27, 84, 8},
    {K::kCombo, X::kSize, nullptr, 94, 25, 70, 40},
    {K::kGroupBox, 3987, "Attribute", 7, 42, 195, 26},
    {K::kCheck, X::kRead, "R&ead", 14, 53, 60, 10},
    {K::kCheck, X::kWrite, "&Write", 100, 53, 60, 10},
    {K::kCheck, X::kDataMatch, "Data ma&tch", 7, 74, 90, 10},
    {K::kLabel, 3991, "&Data:", 7, 92, 84, 8},
    {K::kEdit, X::kData, nullptr, 94, 90, 108, 12},
    {K::kLabel, 3993, "Data mas&k:", 7, 110, 84, 8},
    {K::kEdit, X::kDataMask, nullptr, 94, 108, 108, 12},
    {K::kDefaultButton, 1, "OK", 208, 7, 50, 14}, {K::kButton, 2, "Cancel", 208, 25, 50, 14},
};

// Ties each template id to its title, its size and its control table. The size has to cover the
// lowest and the rightmost control: the hardware detail's last field ends at 43 + 12 = 55 in a
// height of 62. When a table grows, its row here must grow as well. The two plain detail rows keep
// the full form's title and width and differ in height and controls.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateCodeBreakPage, 0, "Code", nullptr, 9, 303, 200, kCodePage},
    {kTemplateDataBreakPage, 0, "Data", nullptr, 9, 310, 200, kDataPage},
    {kCodeBreakDetail, 0, "Break Point Detail", nullptr, 9, 265, 152, kCodeDetail},
    {kCodeBreakDetailPlain, 0, "Break Point Detail", nullptr, 9, 265, 46, kCodeDetailPlain},
    {kDataBreakDetail, 0, "Data Break Point Detail", nullptr, 9, 265, 182, kDataDetail},
    {kDataBreakDetailPlain, 0, "Data Break Point Detail", nullptr, 9, 265, 76, kDataDetailPlain},
    {kTemplateEventList, 0, "Event List", nullptr, 9, 404, 226, kEventList},
    {kTemplateEmuCodePage, 0, "Code", nullptr, 9, 303, 200, kEmuCodePage},
    {kTemplateTaskBreakPage, 0, "Task Dispatch", nullptr, 9, 303, 200, kTaskPage},
    {kTemplateSysCallBreakPage, 0, "System Call", nullptr, 9, 303, 200, kSysCallPage},
    {kTemplateEmuDataPage, 0, "Data", nullptr, 9, 303, 200, kEmuDataPage},
    {kWatchBreakDetail, 0, "Watch Break Detail", nullptr, 9, 265, 178, kWatchDetail},
    {kHardBreakDetail, 0, "Break Point Detail", nullptr, 9, 265, 62, kHardDetail},
    {kEmuDataDetail336, 0, "Data Break Point Detail", nullptr, 9, 287, 178, kDataDetail336},
    {kEmuDataDetail, 0, "Data Break Point Detail", nullptr, 9, 265, 128, kEmuDataDetailControls},
};

}  // namespace

// The span refers to the constant array itself, so it stays valid for the whole run and a new row
// in kTemplates is returned without any change here.
std::span<const ui::DialogSpec> DebBreakTemplates() { return kTemplates; }
