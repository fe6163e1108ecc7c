#include "debugger/windows/analysis_setup/analysis_templates.h"

#include "debugger/windows/analysis_setup/analysis_pictures.h"

#include <iterator>

#include "debugger/windows/analysis_setup/conditions/condition_dialogs.h"
#include "debugger/windows/analysis_setup/event-hit/event_hit_dialog.h"
#include "debugger/windows/analysis_setup/events/event_page.h"
#include "debugger/windows/analysis_setup/performance/performance_page.h"
#include "debugger/windows/analysis_setup/sequencer/probe_page.h"
#include "debugger/windows/analysis_setup/sequencer/transition_dialogs.h"

namespace {

using K = ui::ControlKind;
using E = CAnlEvtPage;

constexpr ui::ControlSpec kEventPage[] = {
    {K::kLabel, E::kNumberLabel, "Event &number:", 7, 9, 70, 8},
    {K::kCombo, E::kNumber, nullptr, 82, 7, 38, 100},
    {K::kLabel, E::kAddressLabel, "&Address:", 7, 25, 70, 8},
    {K::kEdit, E::kAddress, nullptr, 80, 23, 90, 12},
    {K::kLabel, E::kSymbol, nullptr, 176, 25, 140, 8},
    {K::kLabel, E::kMaskLabel, "Address &mask:", 7, 41, 73, 8},
    {K::kEdit, E::kMask, nullptr, 80, 39, 90, 12},
    {K::kLabel, E::kAccessLabel, "A&ccess:", 176, 41, 49, 8},
    {K::kCombo, E::kAccess, nullptr, 227, 39, 89, 90},
    {K::kLabel, E::kDataLabel, "&Data:", 7, 57, 70, 8},
    {K::kEdit, E::kData, nullptr, 80, 55, 90, 12},
    {K::kLabel, E::kLengthLabel, "Data &length:", 176, 57, 49, 8},
    {K::kCombo, E::kLength, nullptr, 227, 55, 89, 60},
    {K::kLabel, E::kDataMaskLabel, "Data mas&k:", 7, 73, 70, 8},
    {K::kEdit, E::kDataMask, nullptr, 80, 71, 90, 12},
    {K::kCheck, E::kNot, "N&OT", 176, 72, 60, 10},
    {K::kLabel, E::kProbeLabel, "E&xternal probe:", 7, 89, 70, 8},
    {K::kEdit, E::kProbe, nullptr, 80, 87, 40, 12},
    {K::kLabel, E::kProbeMaskLabel, "Probe mas&k:", 126, 89, 73, 8},
    {K::kEdit, E::kProbeMask, nullptr, 201, 87, 29, 12},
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

constexpr ui::ControlSpec kSeqDetail[] = {
    {K::kLabel, 4032, "LE&VEL:", 7, 9, 60, 8},
    {K::kCombo, CAnlSeqDetailDlg::kLevel, nullptr, 74, 7, 66, 80},
    {K::kLabel, CAnlSeqDetailDlg::kPassLabel, "&Pass count:", 7, 25, 65, 8},
    {K::kEdit, CAnlSeqDetailDlg::kPass, nullptr, 74, 23, 60, 12},
    {K::kLabel, 4034, "&Address:", 7, 41, 60, 8},
    {K::kEdit, 4035, nullptr, 70, 39, 90, 12},
    {K::kLabel, 4044, "Address mas&k:", 7, 57, 73, 8},
    {K::kEdit, 4045, nullptr, 82, 55, 78, 12},
    {K::kLabel, 4039, "&Size:", 7, 73, 60, 8},
    {K::kCombo, 4040, nullptr, 70, 71, 60, 60},
    {K::kGroupBox, 4041, "Attribute", 7, 87, 153, 24},
    {K::kCheck, 4042, "&Read", 14, 97, 60, 10},
    {K::kCheck, 4043, "&Write", 77, 97, 60, 10},
    {K::kGroupBox, 4046, "Comparison", 7, 115, 153, 48},
    {K::kRadio, 4047, "D&isabled", 14, 125, 100, 10, ui::kGroupStart},
    {K::kRadio, 4048, "Data e&qual", 14, 137, 100, 10},
    {K::kRadio, 4049, "Data &NOT", 14, 149, 100, 10},
    {K::kLabel, 4050, "&Data:", 7, 169, 60, 8},
    {K::kEdit, 4051, nullptr, 70, 167, 90, 12},
    {K::kLabel, 4052, "Data &mask:", 7, 185, 65, 8},
    {K::kEdit, 4053, nullptr, 74, 183, 86, 12},
    {K::kDefaultButton, 1, "OK", 162, 7, 40, 14},
    {K::kButton, 2, "Cancel", 162, 25, 40, 14},
};
constexpr ui::ControlSpec kEvtDetail[] = {
    {K::kLabel, CAnlEvtDetailDlg::kTitle, "AREA1:START", 7, 9, 140, 8},
    {K::kLabel, 4182, "&Address:", 7, 25, 60, 8},
    {K::kEdit, 4183, nullptr, 70, 23, 90, 12},
    {K::kLabel, 4192, "Address mas&k:", 7, 41, 73, 8},
    {K::kEdit, 4193, nullptr, 82, 39, 78, 12},
    {K::kLabel, 4187, "&Size:", 7, 57, 60, 8},
    {K::kCombo, 4188, nullptr, 70, 55, 60, 60},
    {K::kGroupBox, 4189, "Attribute", 7, 71, 153, 24},
    {K::kCheck, 4190, "&Read", 14, 81, 60, 10},
    {K::kCheck, 4191, "&Write", 77, 81, 60, 10},
    {K::kGroupBox, 4194, "Comparison", 7, 99, 153, 48},
    {K::kRadio, 4195, "D&isabled", 14, 109, 100, 10, ui::kGroupStart},
    {K::kRadio, 4196, "Data e&qual", 14, 121, 100, 10},
    {K::kRadio, 4197, "Data &NOT", 14, 133, 100, 10},
    {K::kLabel, 4198, "&Data:", 7, 153, 60, 8},
    {K::kEdit, 4199, nullptr, 70, 151, 90, 12},
    {K::kLabel, 4200, "Data &mask:", 7, 169, 65, 8},
    {K::kEdit, 4201, nullptr, 74, 167, 86, 12},
    {K::kDefaultButton, 1, "OK", 162, 7, 40, 14},
    {K::kButton, 2, "Cancel", 162, 25, 40, 14},
};
constexpr ui::ControlSpec kWatchTrgDetail[] = {
    {K::kLabel, 3962, "Tri&gger address:", 7, 9, 73, 8},
    {K::kEdit, CAnlWatchTrgDetailDlg::kTrigger, nullptr, 82, 7, 78, 12},
    {K::kGroupBox, 3964, "Watch condition", 4, 24, 163, 178},
    {K::kLabel, 3965, "&Address:", 7, 38, 60, 8},
    {K::kEdit, 3966, nullptr, 70, 36, 90, 12},
    {K::kLabel, 3967, "Address mas&k:", 7, 54, 73, 8},
    {K::kEdit, 3968, nullptr, 82, 52, 78, 12},
    {K::kLabel, 3970, "&Size:", 7, 70, 60, 8},
    {K::kCombo, 3971, nullptr, 70, 68, 60, 60},
    {K::kGroupBox, 3972, "Attribute", 7, 84, 153, 24},
    {K::kCheck, 3973, "&Read", 14, 94, 60, 10},
    {K::kCheck, 3974, "&Write", 77, 94, 60, 10},
    {K::kGroupBox, 3975, "Comparison", 7, 112, 153, 48},
    {K::kRadio, 3976, "D&isabled", 14, 122, 100, 10, ui::kGroupStart},
    {K::kRadio, 3977, "Data e&qual", 14, 134, 100, 10},
    {K::kRadio, 3978, "Data &NOT", 14, 146, 100, 10},
    {K::kLabel, 3979, "&Data:", 7, 166, 60, 8},
    {K::kEdit, 3980, nullptr, 70, 164, 90, 12},
    {K::kLabel, 3981, "Data &mask:", 7, 182, 65, 8},
    {K::kEdit, 3982, nullptr, 74, 180, 86, 12},
    {K::kGroupBox, 4112, "Trace action", 4, 200, 163, 30},
    {K::kLabel, 4238, "Action at a &trigger hit:", 11, 213, 97, 8},
    {K::kCombo, CAnlWatchTrgDetailDlg::kAction, nullptr, 110, 211, 52, 60},
    {K::kDefaultButton, 1, "OK", 167, 7, 40, 14},
    {K::kButton, 2, "Cancel", 167, 25, 40, 14},
};

using Q = CAnlSeqKIVEP2Page;

constexpr ui::ControlSpec kProbeSeqPage[] = {
    // The diagram: START, the three levels and END stacked with arrows
    // between them, RESTART under them with its dotted arrow back up.
    {K::kGroupBox, 3999, "Sequence condition", 7, 7, 342, 168},
    {K::kLabel, 4000, "START", 22, 17, 40, 8},
    {K::kPicture, 4001, nullptr, 29, 25, 6, 8, ui::kNone, kPictureArrowStart},
    {K::kGroupBox, 4002, "LEVEL&1", 20, 33, 296, 22},
    {K::kCombo, Q::kKind[1], nullptr, 26, 42, 50, 60},
    {K::kEdit, Q::kAddress[1], nullptr, 82, 42, 120, 12},
    {K::kButton, Q::kDetail[1], "...", 206, 42, 18, 12},
    {K::kPicture, 4006, nullptr, 29, 55, 6, 8, ui::kNone, kPictureArrowLevel},
    {K::kGroupBox, 4007, "LEVEL&2", 20, 63, 296, 22},
    {K::kCombo, Q::kKind[2], nullptr, 26, 72, 50, 60},
    {K::kEdit, Q::kAddress[2], nullptr, 82, 72, 120, 12},
    {K::kButton, Q::kDetail[2], "...", 206, 72, 18, 12},
    {K::kPicture, 4011, nullptr, 29, 85, 6, 8, ui::kNone, kPictureArrowLevel},
    {K::kGroupBox, 4012, "LEVEL&3", 20, 93, 296, 22},
    {K::kCombo, Q::kKind[3], nullptr, 26, 102, 50, 60},
    {K::kEdit, Q::kAddress[3], nullptr, 82, 102, 120, 12},
    {K::kButton, Q::kDetail[3], "...", 206, 102, 18, 12},
    {K::kPicture, 4016, nullptr, 29, 115, 6, 8, ui::kNone, kPictureArrowBranch},
    {K::kLabel, Q::kEndBox, "END", 22, 125, 40, 8},
    {K::kGroupBox, Q::kEndGroup, "END", 20, 123, 296, 22},
    {K::kLabel, Q::kEndLabel, "Action at END:", 26, 134, 60, 8},
    {K::kCombo, Q::kEndAction, nullptr, 88, 132, 100, 60},
    {K::kGroupBox, 4018, "&RESTART", 20, 149, 296, 22},
    {K::kCombo, Q::kKind[0], nullptr, 26, 158, 50, 60},
    {K::kEdit, Q::kAddress[0], nullptr, 82, 158, 120, 12},
    {K::kButton, Q::kDetail[0], "...", 206, 158, 18, 12},
    {K::kPicture, 4022, nullptr, 11, 21, 6, 143, ui::kNone, kPictureArrowRestart},
    {K::kGroupBox, 4244, "Sequence state control", 7, 178, 200, 26},
    {K::kRadio, Q::kEnabled, "&Enabled", 14, 189, 60, 10, ui::kGroupStart},
    {K::kRadio, Q::kDisabled, "&Disabled", 80, 189, 60, 10},
    {K::kDefaultButton, Q::kSet, "&Set", 268, 186, 81, 14},
    {K::kGroupBox, 4028, "Sett&ings", 7, 208, 342, 100},
    {K::kList, Q::kList, nullptr, 14, 220, 240, 82},
    {K::kButton, Q::kEventList, "E&vent list...", 260, 220, 83, 14},
    {K::kButton, Q::kDelete, "Dele&te", 260, 238, 58, 14},
    {K::kLabel, Q::kReminder, "Press Set after entering or changing the condition or the state.",
     7, 312, 342, 16},
};

using F = CAnlPfmKIVEP2Page;

constexpr ui::ControlSpec kPerformancePage[] = {
    {K::kGroupBox, 4154, "Sections", 7, 7, 213, 120},
    {K::kLabel, 4155, "&AREA:", 14, 21, 40, 8},
    {K::kCombo, F::kArea, nullptr, 56, 19, 67, 60},
    {K::kGroupBox, 4157, "STA&RT", 14, 35, 199, 26},
    {K::kCombo, F::kStartKind, nullptr, 20, 45, 57, 60},
    {K::kEdit, F::kStartAddress, nullptr, 83, 45, 100, 12},
    {K::kButton, F::kStartDetail, "...", 187, 45, 18, 12},
    // The section runs from START to END.
    {K::kPicture, 4161, nullptr, 44, 62, 6, 10, ui::kNone, kPictureArrowLevel},
    {K::kGroupBox, 4162, "E&ND", 14, 73, 199, 26},
    {K::kCombo, F::kEndKind, nullptr, 20, 83, 57, 60},
    {K::kEdit, F::kEndAddress, nullptr, 83, 83, 100, 12},
    {K::kButton, F::kEndDetail, "...", 187, 83, 18, 12},
    {K::kLine, 4166, nullptr, 14, 103, 199, 3},
    {K::kLabel, 4167, "State control:", 14, 110, 57, 8},
    {K::kRadio, F::kEnabled, "&Enabled", 73, 109, 50, 10, ui::kGroupStart},
    {K::kRadio, F::kDisabled, "&Disabled", 125, 109, 50, 10},
    {K::kDefaultButton, F::kSet, "&Set", 164, 131, 56, 14},
    {K::kGroupBox, 4171, "Sett&ings", 7, 149, 213, 90},
    {K::kList, F::kList, nullptr, 14, 161, 199, 56},
    {K::kButton, F::kEventList, "E&vent list...", 14, 221, 90, 14},
    {K::kButton, F::kDelete, "Dele&te", 155, 221, 58, 14},
};

constexpr ui::ControlSpec kEventHit[] = {
    {K::kList, CEvtHitInfoDlg::kList, nullptr, 7, 7, 223, 102},
    {K::kButton, CEvtHitInfoDlg::kClose, "Close", 180, 115, 50, 14},
};

using A = CAnlSeqEQ7098Page;

constexpr ui::ControlSpec kAdapterSeqPage[] = {
    // The diagram: the levels down the left, each with its restart
    // condition to its right, the arrows between them.
    {K::kGroupBox, 4501, "Sequence condition", 7, 7, 351, 178},
    {K::kLabel, 4502, "START", 22, 17, 40, 8},
    {K::kPicture, 4503, nullptr, 29, 25, 6, 6, ui::kNone, kPictureArrowStart},
    {K::kGroupBox, 4504, "LEVEL&1", 16, 31, 150, 26},
    {K::kCombo, A::kKind[0], nullptr, 22, 41, 40, 60},
    {K::kEdit, A::kAddress[0], nullptr, 66, 41, 76, 12},
    {K::kButton, A::kDetail[0], "...", 145, 41, 16, 12},
    {K::kPicture, 4509, nullptr, 166, 41, 8, 6, ui::kNone, kPictureArrowBranch},
    {K::kGroupBox, 4510, "&RESTART-LV1", 174, 31, 150, 26},
    {K::kCombo, A::kKind[3], nullptr, 180, 41, 40, 60},
    {K::kEdit, A::kAddress[3], nullptr, 224, 41, 76, 12},
    {K::kButton, A::kDetail[3], "...", 303, 41, 16, 12},
    {K::kPicture, 4508, nullptr, 29, 57, 6, 9, ui::kNone, kPictureArrowLevel},
    {K::kGroupBox, 4514, "LEVEL&2", 16, 66, 150, 26},
    {K::kCombo, A::kKind[1], nullptr, 22, 76, 40, 60},
    {K::kEdit, A::kAddress[1], nullptr, 66, 76, 76, 12},
    {K::kButton, A::kDetail[1], "...", 145, 76, 16, 12},
    {K::kPicture, 4519, nullptr, 166, 76, 8, 6, ui::kNone, kPictureArrowBranch},
    {K::kGroupBox, 4520, "RESTART-LV&2 ", 174, 66, 150, 26},
    {K::kCombo, A::kKind[4], nullptr, 180, 76, 40, 60},
    {K::kEdit, A::kAddress[4], nullptr, 224, 76, 76, 12},
    {K::kButton, A::kDetail[4], "...", 303, 76, 16, 12},
    {K::kPicture, 4518, nullptr, 29, 92, 6, 9, ui::kNone, kPictureArrowLevel},
    {K::kGroupBox, 4524, "LEVEL&3", 16, 101, 150, 26},
    {K::kCombo, A::kKind[2], nullptr, 22, 111, 40, 60},
    {K::kEdit, A::kAddress[2], nullptr, 66, 111, 76, 12},
    {K::kButton, A::kDetail[2], "...", 145, 111, 16, 12},
    {K::kPicture, 4528, nullptr, 29, 127, 6, 8, ui::kNone, kPictureArrowBranch},
    {K::kLabel, 4534, "END", 22, 136, 40, 8},
    {K::kGroupBox, 4535, "State control", 16, 146, 150, 26},
    {K::kRadio, A::kEnabled, "&Enabled", 22, 157, 60, 10, ui::kGroupStart},
    {K::kRadio, A::kDisabled, "&Disabled", 86, 157, 60, 10},
    {K::kGroupBox, 4538, "Action at a trigger hit", 174, 146, 150, 26},
    {K::kCombo, A::kEndAction, nullptr, 180, 156, 100, 60},
    {K::kLabel, 4545, "Press Set after entering the condition, the state or the action.", 7, 190,
     260, 16},
    {K::kDefaultButton, A::kSet, "&Set", 277, 190, 81, 14},
    {K::kGroupBox, 4541, "Sett&ings", 7, 210, 351, 100},
    {K::kList, A::kList, nullptr, 14, 222, 250, 82},
    {K::kButton, A::kEventList, "Eve&nt list...", 270, 222, 83, 14},
    {K::kButton, A::kDelete, "Dele&te", 270, 240, 58, 14},
};

using L = CAnlSeqLevelDetailDlg;

constexpr ui::ControlSpec kSeqLevelDetail[] = {
    {K::kLabel, 4551, "LEVEL:", 7, 9, 57, 8},
    {K::kLabel, L::kCondition, "LEVELXXX", 67, 9, 104, 8},
    {K::kLabel, L::kIds.address_label, "&Address:", 7, 25, 77, 8},
    {K::kEdit, L::kIds.address, nullptr, 87, 23, 122, 12},
    {K::kLabel, L::kIds.mask_label, "Address mas&k:", 7, 41, 90, 8},
    {K::kEdit, L::kIds.mask, nullptr, 116, 39, 93, 12},
    {K::kLabel, 4557, "&Pass count:", 7, 57, 82, 8},
    {K::kEdit, L::kPass, nullptr, 91, 55, 80, 12},
    {K::kGroupBox, L::kSizeGroup, "Size", 7, 71, 202, 24},
    {K::kCombo, L::kIds.size, nullptr, 14, 80, 77, 60},
    {K::kCheck, L::kIgnoreSize, "Ign&ore", 118, 81, 67, 10},
    {K::kGroupBox, L::kIds.attribute, "Attribute", 7, 98, 108, 24},
    {K::kCheck, L::kIds.read, "&Read", 12, 108, 51, 10},
    {K::kCheck, L::kIds.write, "&Write", 63, 108, 51, 10},
    {K::kGroupBox, L::kDetect, "Access detection", 120, 98, 89, 24},
    {K::kCheck, L::kCpu, "CP&U", 125, 108, 39, 10},
    {K::kCheck, L::kDma, "D&MA", 166, 108, 40, 10},
    {K::kGroupBox, L::kIds.compare_group, "Comparison", 7, 125, 202, 48},
    {K::kRadio, L::kIds.none, "D&isabled", 14, 135, 134, 10, ui::kGroupStart},
    {K::kRadio, L::kIds.equal, "Data e&qual", 14, 147, 134, 10},
    {K::kRadio, L::kIds.not_equal, "Data &NOT", 14, 159, 134, 10},
    {K::kLabel, L::kIds.data_label, "&Data:", 7, 180, 77, 8},
    {K::kEdit, L::kIds.data, nullptr, 87, 178, 122, 12},
    {K::kLabel, L::kIds.data_mask_label, "Data &mask:", 7, 196, 82, 8},
    {K::kEdit, L::kIds.data_mask, nullptr, 91, 194, 118, 12},
    {K::kDefaultButton, 1, "OK", 215, 7, 40, 14},
    {K::kButton, 2, "Cancel", 215, 25, 40, 14},
};

using T = CAnlSeqTransDlg;

constexpr ui::ControlSpec kSeqTransition[] = {
    {K::kLabel, 4596, "Fro&m level:", 7, 9, 65, 8},
    {K::kCombo, T::kFrom, nullptr, 74, 7, 83, 90},
    {K::kLabel, 4598, "T&o level:", 7, 25, 65, 8},
    {K::kCombo, T::kTo, nullptr, 74, 23, 83, 90},
    {K::kLabel, 4600, "Action after it:", 7, 41, 65, 8},
    {K::kLabel, T::kNoAction, "--------", 72, 41, 67, 8},
    {K::kLabel, T::kBreak, "Break", 72, 41, 67, 8},
    {K::kCombo, T::kAction, nullptr, 74, 39, 83, 60},
    {K::kCheck, T::kTraceControl, "Trace contro&l", 7, 55, 80, 10},
    {K::kLabel, T::kIds.address_label, "&Address:", 7, 71, 60, 8},
    {K::kEdit, T::kIds.address, nullptr, 70, 69, 108, 12},
    {K::kLabel, T::kIds.mask_label, "Address mas&k:", 7, 87, 73, 8},
    {K::kEdit, T::kIds.mask, nullptr, 82, 85, 96, 12},
    {K::kLabel, 4609, "&Pass count:", 7, 103, 65, 8},
    {K::kEdit, T::kPass, nullptr, 74, 101, 63, 12},
    {K::kGroupBox, T::kIds.size_label, "Size", 7, 117, 107, 24},
    {K::kCombo, T::kIds.size, nullptr, 14, 126, 50, 60},
    {K::kCheck, T::kIgnoreSize, "I&gnore", 68, 127, 43, 10},
    {K::kGroupBox, T::kIds.attribute, "Attribute", 117, 117, 110, 24},
    {K::kCheck, T::kIds.read, "&Read", 121, 127, 51, 10},
    {K::kCheck, T::kIds.write, "&Write", 174, 127, 51, 10},
    {K::kGroupBox, T::kIds.compare_group, "Comparison", 7, 144, 107, 48},
    {K::kRadio, T::kIds.none, "D&isabled", 14, 154, 88, 10, ui::kGroupStart},
    {K::kRadio, T::kIds.equal, "Data e&qual", 14, 166, 88, 10},
    {K::kRadio, T::kIds.not_equal, "Data &NOT", 14, 178, 88, 10},
    {K::kGroupBox, T::kDetect, "Access detection", 117, 144, 110, 24},
    {K::kCheck, T::kCpu, "CP&U", 121, 154, 40, 10},
    {K::kCheck, T::kDma, "&DMA", 174, 154, 40, 10},
    {K::kLabel, T::kIds.data_label, "Da&ta:", 7, 198, 60, 8},
    {K::kEdit, T::kIds.data, nullptr, 70, 196, 108, 12},
    {K::kLabel, T::kIds.data_mask_label, "Data ma&sk:", 7, 214, 65, 8},
    {K::kEdit, T::kIds.data_mask, nullptr, 74, 212, 104, 12},
    {K::kDefaultButton, 1, "OK", 100, 245, 55, 14},
    {K::kButton, 2, "Cancel", 159, 245, 70, 14},
};

constexpr ui::ControlSpec kSeqFromLevel[] = {
    {K::kLabel, 4628, "&From level:", 7, 12, 65, 8},
    {K::kCombo, CAnlSeqFromLevelDlg::kFrom, nullptr, 74, 10, 70, 90},
    {K::kDefaultButton, 1, "OK", 94, 38, 50, 14},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateEventPage, 0, "Event", nullptr, 9, 330, 252, kEventPage},
    {kTemplateProbeSeqPage, 0, "Sequence", nullptr, 9, 356, 331, kProbeSeqPage},
    {kTemplatePerformancePage, 0, "Sections", nullptr, 9, 227, 245, kPerformancePage},
    {kTemplateEventHit, 0, "Event Hit Information", nullptr, 9, 237, 136, kEventHit},
    {kTemplateAdapterSeqPage, 0, "Sequence", nullptr, 9, 365, 320, kAdapterSeqPage},
    {kTemplateSeqLevelDetail, 0, "Sequence Detail", nullptr, 9, 262, 214, kSeqLevelDetail},
    {kTemplateSeqTransition, 0, "Sequence", nullptr, 9, 234, 267, kSeqTransition},
    {kTemplateSeqFromLevel, 0, "Sequence", nullptr, 9, 151, 61, kSeqFromLevel},
    {kTemplateSeqDetail, 0, "Sequence Detail", nullptr, 9, 209, 211, kSeqDetail},
    {kTemplateEvtDetail, 0, "Event Detail", nullptr, 9, 209, 190, kEvtDetail},
    {kTemplateWatchTrgDetail, 0, "Data Watch Trace Trigger Detail", nullptr, 9, 214, 251, kWatchTrgDetail},
};

}  // namespace

std::span<const ui::DialogSpec> DebAnalysisSetupTemplates() { return kTemplates; }
