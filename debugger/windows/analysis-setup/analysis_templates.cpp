/*
 * Lays out the analysis set-up pages and detail dialogs as constant tables. Each control array
 * gives one dialog's contents row by row, and kTemplates joins each array to a template id, a
 * title and a size. DebAnalysisSetupTemplates hands out that last table, so a dialog's code finds
 * its layout by the id. Control ids come from the page and dialog classes where those name them
 * and are plain numbers elsewhere, so an id changed here must also change in the code that uses
 * it.
 */
#include "debugger/windows/analysis-setup/analysis_templates.h"

#include <iterator>

#include "debugger/windows/analysis-setup/conditions/condition_dialogs.h"
#include "debugger/windows/analysis-setup/event-hit/event_hit_dialog.h"
#include "debugger/windows/analysis-setup/events/event_page.h"
#include "debugger/windows/analysis-setup/performance/performance_page.h"
#include "debugger/windows/analysis-setup/sequencer/probe_page.h"

namespace {

using K = ui::ControlKind;
using E = CAnlEvtPage;

// A row gives kind, id, caption, x, y, width and height. Field rows are 16 units apart, and a
// label sits 2 units below the top of its field so that the texts line up: 9 against 7 in the
// first row. A combo's height includes its opened list, which is why 100 does not collide with the
// rows below. The captions reappear, with their & marks, as the left-hand texts of kTexts in
// analysis_text.cpp, so a new wording has to go into both tables.
constexpr ui::ControlSpec kEventPage[] = {
    {K::kLabel, E::kNumberLabel, "Event &number:", 7, 9, 70, 8},
    {K::kCombo, E::kNumber, nullptr, 80, 7, 40, 100},
    {K::kLabel, E::kAddressLabel, "&Address:", 7, 25, 70, 8},
    {K::kEdit, E::kAddress, nullptr, 80, 23, 90, 12},
    {K::kLabel, E::kSymbol, nullptr, 176, 25, 140, 8},
    {K::kLabel, E::kMaskLabel, "Address &mask:", 7, 41, 70, 8},
    {K::kEdit, E::kMask, nullptr, 80, 39, 90, 12},
    {K::kLabel, E::kAccessLabel, "A&ccess:", 176, 41, 44, 8},
    {K::kCombo, E::kAccess, nullptr, 222, 39, 94, 90},
    {K::kLabel, E::kDataLabel, "&Data:", 7, 57, 70, 8},
    {K::kEdit, E::kData, nullptr, 80, 55, 90, 12},
    {K::kLabel, E::kLengthLabel, "Data &length:", 176, 57, 44, 8},
    {K::kCombo, E::kLength, nullptr, 222, 55, 94, 60},
    {K::kLabel, E::kDataMaskLabel, "Data mas&k:", 7, 73, 70, 8},
    {K::kEdit, E::kDataMask, nullptr, 80, 71, 90, 12},
    {K::kCheck, E::kNot, "N&OT", 176, 72, 60, 10},
    {K::kLabel, E::kProbeLabel, "E&xternal probe:", 7, 89, 70, 8},
    {K::kEdit, E::kProbe, nullptr, 80, 87, 40, 12},
    {K::kLabel, E::kProbeMaskLabel, "Probe mas&k:", 126, 89, 62, 8},
    {K::kEdit, E::kProbeMask, nullptr, 190, 87, 40, 12},
    {K::kLabel, E::kPassLabel, "&Pass count:", 7, 105, 70, 8},
    {K::kEdit, E::kPass, nullptr, 80, 103, 60, 12},
    {K::kDefaultButton, E::kSet, "&Set", 266, 103, 50, 14},
    {K::kGroupBox, E::kListGroup, "Events", 7, 122, 316, 124},
    {K::kList, E::kList, nullptr, 14, 134, 240, 106},
    {K::kButton, E::kEnable, "&Enable", 262, 134, 54, 14},
    {K::kButton, E::kDisable, "D&isable", 262, 152, 54, 14},
    {K::kButton, E::kDelete, "&Delete", 262, 170, 54, 14},
    {K::kButton, E::kDeleteAll, "Delete &all", 262, 188, 54, 14},
};

// The condition block, from the address down to the data mask, is repeated in the two detail
// dialogs below with other ids. kGroupStart on the first radio button opens a group, so the three
// Compare choices exclude each other and nothing else. Ids 1 and 2 are the standard Windows ids
// for OK and Cancel.
constexpr ui::ControlSpec kSeqDetail[] = {
    {K::kLabel, 4032, "LE&VEL:", 7, 9, 60, 8},
    {K::kCombo, CAnlSeqDetailDlg::kLevel, nullptr, 70, 7, 70, 80},
    {K::kLabel, CAnlSeqDetailDlg::kPassLabel, "&Pass count:", 7, 25, 60, 8},
    {K::kEdit, CAnlSeqDetailDlg::kPass, nullptr, 70, 23, 60, 12},
    {K::kLabel, 4034, "&Address:", 7, 41, 60, 8},
    {K::kEdit, 4035, nullptr, 70, 39, 90, 12},
    {K::kLabel, 4044, "Address mas&k:", 7, 57, 60, 8},
    {K::kEdit, 4045, nullptr, 70, 55, 90, 12},
    {K::kLabel, 4039, "&Size:", 7, 73, 60, 8},
    {K::kCombo, 4040, nullptr, 70, 71, 60, 60},
    {K::kGroupBox, 4041, "Attribute", 7, 87, 153, 24},
    {K::kCheck, 4042, "&Read", 14, 97, 60, 10},
    {K::kCheck, 4043, "&Write", 77, 97, 60, 10},
    {K::kGroupBox, 4046, "Compare", 7, 115, 153, 48},
    {K::kRadio, 4047, "D&isabled", 14, 125, 100, 10, ui::kGroupStart},
    {K::kRadio, 4048, "Data e&qual", 14, 137, 100, 10},
    {K::kRadio, 4049, "Data &NOT", 14, 149, 100, 10},
    {K::kLabel, 4050, "&Data:", 7, 169, 60, 8},
    {K::kEdit, 4051, nullptr, 70, 167, 90, 12},
    {K::kLabel, 4052, "Data &mask:", 7, 185, 60, 8},
    {K::kEdit, 4053, nullptr, 70, 183, 90, 12},
    {K::kDefaultButton, 1, "OK", 162, 7, 40, 14},
    {K::kButton, 2, "Cancel", 162, 25, 40, 14},
};
// Each condition id is its match in kSeqDetail plus 148: the address edit 4035 becomes 4183 and
// the data mask edit 4053 becomes 4201. Keep that distance when adding a field to both. The block
// starts 16 units higher, at 25 instead of 41, because one title line replaces the level and pass
// count rows.
constexpr ui::ControlSpec kEvtDetail[] = {
    {K::kLabel, CAnlEvtDetailDlg::kTitle, "AREA1:START", 7, 9, 140, 8},
    {K::kLabel, 4182, "&Address:", 7, 25, 60, 8},
    {K::kEdit, 4183, nullptr, 70, 23, 90, 12},
    {K::kLabel, 4192, "Address mas&k:", 7, 41, 60, 8},
    {K::kEdit, 4193, nullptr, 70, 39, 90, 12},
    {K::kLabel, 4187, "&Size:", 7, 57, 60, 8},
    {K::kCombo, 4188, nullptr, 70, 55, 60, 60},
    {K::kGroupBox, 4189, "Attribute", 7, 71, 153, 24},
    {K::kCheck, 4190, "&Read", 14, 81, 60, 10},
    {K::kCheck, 4191, "&Write", 77, 81, 60, 10},
    {K::kGroupBox, 4194, "Compare", 7, 99, 153, 48},
    {K::kRadio, 4195, "D&isabled", 14, 109, 100, 10, ui::kGroupStart},
    {K::kRadio, 4196, "Data e&qual", 14, 121, 100, 10},
    {K::kRadio, 4197, "Data &NOT", 14, 133, 100, 10},
    {K::kLabel, 4198, "&Data:", 7, 153, 60, 8},
    {K::kEdit, 4199, nullptr, 70, 151, 90, 12},
    {K::kLabel, 4200, "Data &mask:", 7, 169, 60, 8},
    {K::kEdit, 4201, nullptr, 70, 167, 90, 12},
    {K::kDefaultButton, 1, "OK", 162, 7, 40, 14},
    {K::kButton, 2, "Cancel", 162, 25, 40, 14},
};
// The same condition block, 13 units lower than in kEvtDetail to make room for the trigger address
// and the surrounding group. Its ids keep no fixed distance from the other dialogs: the address
// edit is 217 below the one in kEvtDetail (4183 to 3966), the address mask edit 225 below (4193 to
// 3968). They have to be mapped one by one.
constexpr ui::ControlSpec kWatchTrgDetail[] = {
    {K::kLabel, 3962, "Tri&gger address:", 7, 9, 60, 8},
    {K::kEdit, CAnlWatchTrgDetailDlg::kTrigger, nullptr, 70, 7, 90, 12},
    {K::kGroupBox, 3964, "Watch condition", 4, 24, 163, 178},
    {K::kLabel, 3965, "&Address:", 7, 38, 60, 8},
    {K::kEdit, 3966, nullptr, 70, 36, 90, 12},
    {K::kLabel, 3967, "Address mas&k:", 7, 54, 60, 8},
    {K::kEdit, 3968, nullptr, 70, 52, 90, 12},
    {K::kLabel, 3970, "&Size:", 7, 70, 60, 8},
    {K::kCombo, 3971, nullptr, 70, 68, 60, 60},
    {K::kGroupBox, 3972, "Attribute", 7, 84, 153, 24},
    {K::kCheck, 3973, "&Read", 14, 94, 60, 10},
    {K::kCheck, 3974, "&Write", 77, 94, 60, 10},
    {K::kGroupBox, 3975, "Compare", 7, 112, 153, 48},
    {K::kRadio, 3976, "D&isabled", 14, 122, 100, 10, ui::kGroupStart},
    {K::kRadio, 3977, "Data e&qual", 14, 134, 100, 10},
    {K::kRadio, 3978, "Data &NOT", 14, 146, 100, 10},
    {K::kLabel, 3979, "&Data:", 7, 166, 60, 8},
    {K::kEdit, 3980, nullptr, 70, 164, 90, 12},
    {K::kLabel, 3981, "Data &mask:", 7, 182, 60, 8},
    {K::kEdit, 3982, nullptr, 70, 180, 90, 12},
    {K::kGroupBox, 4112, "Trace action", 4, 200, 163, 30},
    {K::kLabel, 4238, "Action at a &trigger hit:", 11, 213, 80, 8},
    {K::kCombo, CAnlWatchTrgDetailDlg::kAction, nullptr, 92, 211, 70, 60},
    {K::kDefaultButton, 1, "OK", 167, 7, 40, 14},
    {K::kButton, 2, "Cancel", 167, 25, 40, 14},
};

using Q = CAnlSeqKIVEP2Page;

// Index 0 of kKind, kAddress and kDetail is the RESTART condition, and 1 to 3 are the levels, so
// RESTART comes last on the page but first in the arrays. The level groups are 27 units apart (31,
// 58, 85) and END follows at 112. The controls inside a group start 10 units below its top, so a
// moved group must take them along.
constexpr ui::ControlSpec kProbeSeqPage[] = {
    {K::kGroupBox, 3999, "Sequence condition", 7, 7, 317, 168},
    {K::kLabel, 4000, "START", 16, 20, 40, 8},
    {K::kGroupBox, 4002, "LEVEL&1", 16, 31, 300, 26},
    {K::kCombo, Q::kKind[1], nullptr, 22, 41, 50, 60},
    {K::kEdit, Q::kAddress[1], nullptr, 78, 41, 120, 12},
    {K::kButton, Q::kDetail[1], "...", 202, 41, 18, 12},
    {K::kGroupBox, 4007, "LEVEL&2", 16, 58, 300, 26},
    {K::kCombo, Q::kKind[2], nullptr, 22, 68, 50, 60},
    {K::kEdit, Q::kAddress[2], nullptr, 78, 68, 120, 12},
    {K::kButton, Q::kDetail[2], "...", 202, 68, 18, 12},
    {K::kGroupBox, 4012, "LEVEL&3", 16, 85, 300, 26},
    {K::kCombo, Q::kKind[3], nullptr, 22, 95, 50, 60},
    {K::kEdit, Q::kAddress[3], nullptr, 78, 95, 120, 12},
    {K::kButton, Q::kDetail[3], "...", 202, 95, 18, 12},
    {K::kLabel, Q::kEndBox, "END", 16, 116, 40, 8},
    {K::kGroupBox, Q::kEndGroup, "END", 16, 112, 300, 26},
    {K::kLabel, Q::kEndLabel, "Action at END:", 22, 124, 60, 8},
    {K::kCombo, Q::kEndAction, nullptr, 84, 122, 100, 60},
    {K::kGroupBox, 4018, "&RESTART", 16, 142, 300, 26},
    {K::kCombo, Q::kKind[0], nullptr, 22, 152, 50, 60},
    {K::kEdit, Q::kAddress[0], nullptr, 78, 152, 120, 12},
    {K::kButton, Q::kDetail[0], "...", 202, 152, 18, 12},
    {K::kGroupBox, 4244, "Sequence state control", 7, 178, 200, 26},
    {K::kRadio, Q::kEnabled, "&Enabled", 14, 189, 60, 10, ui::kGroupStart},
    {K::kRadio, Q::kDisabled, "&Disabled", 80, 189, 60, 10},
    {K::kDefaultButton, Q::kSet, "&Set", 268, 186, 56, 14},
    {K::kGroupBox, 4028, "Sett&ings", 7, 208, 317, 100},
    {K::kList, Q::kList, nullptr, 14, 220, 240, 82},
    {K::kButton, Q::kEventList, "E&vent list...", 260, 220, 58, 14},
    {K::kButton, Q::kDelete, "Dele&te", 260, 238, 58, 14},
    {K::kLabel, Q::kReminder, "After entering or changing the sequence condition or its state control, press Set.",
     7, 312, 317, 16},
};

using F = CAnlPfmKIVEP2Page;

// START and END are the same three controls, a kind, an address and a detail button, 30 units
// apart (45 and 75). The Set button ends at 157 + 56 = 213, level with the right edge of the
// groups at 7 + 206.
constexpr ui::ControlSpec kPerformancePage[] = {
    {K::kGroupBox, 4154, "Sections", 7, 7, 206, 112},
    {K::kLabel, 4155, "&AREA:", 14, 21, 40, 8},
    {K::kCombo, F::kArea, nullptr, 56, 19, 60, 60},
    {K::kGroupBox, 4157, "STA&RT", 14, 35, 192, 26},
    {K::kCombo, F::kStartKind, nullptr, 20, 45, 50, 60},
    {K::kEdit, F::kStartAddress, nullptr, 76, 45, 100, 12},
    {K::kButton, F::kStartDetail, "...", 180, 45, 18, 12},
    {K::kGroupBox, 4162, "E&ND", 14, 65, 192, 26},
    {K::kCombo, F::kEndKind, nullptr, 20, 75, 50, 60},
    {K::kEdit, F::kEndAddress, nullptr, 76, 75, 100, 12},
    {K::kButton, F::kEndDetail, "...", 180, 75, 18, 12},
    {K::kLabel, 4167, "State control:", 14, 101, 50, 8},
    {K::kRadio, F::kEnabled, "&Enabled", 66, 100, 50, 10, ui::kGroupStart},
    {K::kRadio, F::kDisabled, "&Disabled", 118, 100, 50, 10},
    {K::kDefaultButton, F::kSet, "&Set", 157, 124, 56, 14},
    {K::kGroupBox, 4171, "Sett&ings", 7, 142, 206, 96},
    {K::kList, F::kList, nullptr, 14, 154, 192, 62},
    {K::kButton, F::kEventList, "E&vent list...", 14, 220, 58, 14},
    {K::kButton, F::kDelete, "Dele&te", 148, 220, 58, 14},
};

// Close carries id 2, the id of Cancel in the detail dialogs; this dialog has no OK button.
constexpr ui::ControlSpec kEventHit[] = {
    {K::kList, CEvtHitInfoDlg::kList, nullptr, 7, 7, 223, 102},
    {K::kButton, 2, "Close", 180, 115, 50, 14},
};

// The two numbers before each array are the width and height in the units of its rows, and the
// rows have to fit inside them. The event page is 330 by 252, and its lowest group ends at 323 and
// 246. An array without an entry here is never handed out.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateEventPage, 0, "Event", nullptr, 9, 330, 252, kEventPage},
    {kTemplateProbeSeqPage, 0, "Sequence", nullptr, 9, 331, 331, kProbeSeqPage},
    {kTemplatePerformancePage, 0, "Sections", nullptr, 9, 220, 245, kPerformancePage},
    {kTemplateEventHit, 0, "Event Hit Information", nullptr, 9, 237, 136, kEventHit},
    {kTemplateSeqDetail, 0, "Sequence Detail", nullptr, 9, 209, 211, kSeqDetail},
    {kTemplateEvtDetail, 0, "Event Detail", nullptr, 9, 209, 190, kEvtDetail},
    {kTemplateWatchTrgDetail, 0, "Data Watch Trace Trigger Detail", nullptr, 9, 214, 251, kWatchTrgDetail},
};

}  // namespace

// The span takes its length from the array, so a new entry needs no count to be updated. It points
// at static storage and stays valid for the whole run.
std::span<const ui::DialogSpec> DebAnalysisSetupTemplates() { return kTemplates; }
