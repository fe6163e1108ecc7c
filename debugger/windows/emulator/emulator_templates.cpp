/*
 * Lays out the emulator feature dialogs as constant tables: one array of controls for each dialog,
 * and one table that ties each array to a template id, a caption and a size. A control row gives
 * kind, id, text, then x, y, width and height, and sometimes style flags. The ids come from the
 * dialog classes where their code handles the control, so layout and code stay in step. The
 * English texts double as keys for the translations, so a changed text needs the same change
 * there.
 */
#include <iterator>

#include "debugger/windows/emulator/coverage/coverage_dialogs.h"
#include "debugger/windows/emulator/emulator_dialogs.h"
#include "debugger/windows/emulator/performance/performance_dialogs.h"
#include "debugger/windows/emulator/sequencer/latch_dialogs.h"
#include "debugger/windows/emulator/sequencer/sequencer_dialogs.h"
#include "debugger/windows/emulator/timer/time_measure_dialog.h"

namespace {

using K = ui::ControlKind;
using L = CSeqLevelDlg;

// Pass count and timeout share one place: both labels stand at 7,57 and both fields at 74,55. The
// timeout pair starts hidden, so the two pairs must not be visible together. "E&nable" takes N
// here because "&Event:" already uses E.
constexpr ui::ControlSpec kSeqLevel[] = {
    {K::kLabel, 3313, "&Level:", 7, 9, 64, 8},
    {K::kCombo, L::kLevel, nullptr, 90, 7, 40, 110},
    {K::kLabel, 3315, "&Event:", 7, 25, 64, 8},
    {K::kCombo, L::kEvent, nullptr, 74, 23, 56, 120},
    {K::kLabel, 3317, "&Jump to level:", 7, 41, 81, 8},
    {K::kCombo, L::kJump, nullptr, 90, 39, 56, 120},
    {K::kLabel, L::kPassLabel, "&Pass count:", 7, 57, 64, 8},
    {K::kEdit, L::kPass, nullptr, 74, 55, 70, 12},
    {K::kLabel, L::kTimeoutLabel, "&Timeout:", 7, 57, 64, 8, ui::kHidden},
    {K::kEdit, L::kTimeout, nullptr, 74, 55, 70, 12, ui::kHidden},
    {K::kGroupBox, 3323, "Trace control", 7, 73, 137, 26},
    {K::kRadio, L::kTraceOn, "E&nable", 14, 84, 56, 10, ui::kGroupStart},
    {K::kRadio, L::kTraceOff, "&Disable", 78, 84, 56, 10},
    {K::kDefaultButton, 1, "OK", 152, 7, 50, 14},
    {K::kButton, 2, "Cancel", 152, 25, 50, 14},
};

// The first radio button carries kGroupStart and its partner follows directly; a button put
// between them or a moved flag would change which ones belong together.
constexpr ui::ControlSpec kSeqControl[] = {
    {K::kGroupBox, 3326, "State", 7, 7, 110, 40},
    {K::kRadio, CSeqControlDlg::kEnable, "&Enable", 14, 18, 90, 10, ui::kGroupStart},
    {K::kRadio, CSeqControlDlg::kDisable, "&Disable", 14, 31, 90, 10},
    {K::kButton, CSeqControlDlg::kDeleteAll, "Delete &all", 7, 53, 60, 14},
    {K::kDefaultButton, 1, "OK", 124, 7, 50, 14},
    {K::kButton, 2, "Cancel", 124, 25, 50, 14},
};

// The same frame as the sequence control dialog: the buttons stand at x 124, right of a group box
// that ends at 7 + 110 = 117.
constexpr ui::ControlSpec kSeqDelay[] = {
    {K::kLabel, 3286, "&Delay count:", 7, 9, 81, 8},
    {K::kEdit, CSeqDelayDlg::kDelay, nullptr, 90, 7, 26, 12},
    {K::kGroupBox, 3288, "At the end of the delay", 7, 25, 110, 40},
    {K::kRadio, CSeqDelayDlg::kBreak, "&Break", 14, 36, 90, 10, ui::kGroupStart},
    {K::kRadio, CSeqDelayDlg::kNoBreak, "&No break", 14, 49, 90, 10},
    {K::kDefaultButton, 1, "OK", 124, 7, 50, 14},
    {K::kButton, 2, "Cancel", 124, 25, 50, 14},
};

// The buttons have ids of the dialog's own instead of the plain 1 and 2 used for OK and Cancel
// elsewhere, and Set is the default button, so the dialog's code has to handle each of them, Close
// included.
constexpr ui::ControlSpec kSeqLatch[] = {
    {K::kLabel, 3291, "&Latch:", 7, 9, 70, 8},
    {K::kCombo, CSeqLatchDlg::kLatch, nullptr, 82, 7, 48, 60},
    {K::kLabel, 3293, "&Source level:", 7, 25, 70, 8},
    {K::kCombo, CSeqLatchDlg::kSource, nullptr, 80, 23, 50, 110},
    {K::kLabel, 3295, "D&estination level:", 7, 41, 73, 8},
    {K::kCombo, CSeqLatchDlg::kDestination, nullptr, 80, 39, 50, 120},
    {K::kDefaultButton, CSeqLatchDlg::kSet, "&Set", 140, 7, 50, 14},
    {K::kButton, CSeqLatchDlg::kDelete, "&Delete", 140, 25, 50, 14},
    {K::kButton, CSeqLatchDlg::kClose, "Close", 140, 43, 50, 14},
};

// The text field is read-only and multi-line, for output alone. Close has id 2, the id of Cancel
// in the other dialogs, and there is no button with id 1.
constexpr ui::ControlSpec kSeqLatchView[] = {
    {K::kEdit, CSeqLatchViewDlg::kText, nullptr, 7, 7, 286, 70, ui::kMultiLine | ui::kReadOnly},
    {K::kDefaultButton, 2, "Close", 243, 83, 50, 14},
};

using C = CCovSetDlg;
// The access letters are unique within this dialog: D belongs to "&Disable", so the delete button
// is "De&lete" here while the latch dialog has "&Delete". Both spellings need a translation of
// their own. Close has id 2, so it takes the cancel path, and no button here means OK.
constexpr ui::ControlSpec kCovSet[] = {
    {K::kGroupBox, 3267, "State", 7, 7, 90, 40},
    {K::kRadio, C::kEnable, "&Enable", 14, 18, 76, 10, ui::kGroupStart},
    {K::kRadio, C::kDisable, "&Disable", 14, 31, 76, 10},
    {K::kGroupBox, 3270, "Area", 7, 52, 256, 150},
    {K::kGroupBox, C::kAttrGroup, "Access attribute", 14, 63, 242, 24},
    {K::kCheck, C::kCode, "&Code", 22, 73, 60, 10},
    {K::kCheck, C::kRead, "&Read", 92, 73, 60, 10},
    {K::kCheck, C::kWrite, "&Write", 162, 73, 60, 10},
    {K::kGroupBox, 3276, "Range", 14, 91, 190, 24},
    {K::kLabel, 3277, "S&tart:", 20, 102, 33, 8},
    {K::kEdit, C::kStart, nullptr, 55, 100, 49, 12},
    {K::kLabel, 3279, "E&nd:", 112, 102, 33, 8},
    {K::kEdit, C::kEnd, nullptr, 147, 100, 49, 12},
    {K::kButton, C::kSet, "&Set", 208, 96, 48, 14},
    {K::kList, C::kList, nullptr, 14, 120, 190, 76},
    {K::kButton, C::kDelete, "De&lete", 208, 120, 48, 14},
    {K::kButton, C::kAutoSet, "&Auto", 208, 138, 48, 14},
    {K::kLabel, 3284, "Areas left to set:", 104, 20, 80, 8},
    {K::kLabel, C::kFree, "32", 186, 20, 24, 8},
    {K::kDefaultButton, 2, "Close", 213, 207, 50, 14},
};

// The total's label is as wide as the list below it, 200 units, which leaves room for a longer
// text than the one given here.
constexpr ui::ControlSpec kCovRatio[] = {
    {K::kLabel, CCovRatioDlg::kTotal, "total coverage:", 7, 7, 200, 8},
    {K::kList, CCovRatioDlg::kList, nullptr, 7, 20, 200, 110},
    {K::kDefaultButton, 1, "OK", 157, 136, 50, 14},
};

// The radio buttons' order matches the indexes CPfmControlDlg exchanges: 0 is break, 1 is no
// break.
constexpr ui::ControlSpec kPfmControl[] = {
    {K::kGroupBox, 3301, "When the buffer is full", 7, 7, 110, 40},
    {K::kRadio, CPfmControlDlg::kBreak, "&Break", 14, 18, 90, 10, ui::kGroupStart},
    {K::kRadio, CPfmControlDlg::kNoBreak, "&No break", 14, 31, 90, 10},
    {K::kDefaultButton, 1, "OK", 124, 7, 50, 14},
    {K::kButton, 2, "Cancel", 124, 25, 50, 14},
};

using P = CPfmDisplayDlg;
// The limit and interval controls, labels included, have ids from kLowerLabel to kInterval. The
// dialog enables and disables that whole run, so an id added inside it would be switched too. The
// "1us" is replaced when the dialog opens.
constexpr ui::ControlSpec kPfmDisplay[] = {
    {K::kGroupBox, 3304, "Display range", 7, 7, 150, 26},
    {K::kRadio, P::kAuto, "&Automatic", 14, 18, 60, 10, ui::kGroupStart},
    {K::kRadio, P::kManual, "&Manual", 80, 18, 60, 10},
    {K::kLabel, 3307, "Unit:", 7, 41, 60, 8},
    {K::kLabel, P::kUnit, "1us", 70, 41, 80, 8},
    {K::kLabel, P::kLowerLabel, "&Lower limit:", 7, 57, 60, 8},
    {K::kEdit, P::kLower, nullptr, 70, 55, 87, 12},
    {K::kLabel, P::kIntervalLabel, "&Interval:", 7, 73, 60, 8},
    {K::kEdit, P::kInterval, nullptr, 70, 71, 87, 12},
    {K::kDefaultButton, 1, "OK", 164, 7, 50, 14},
    {K::kButton, 2, "Cancel", 164, 25, 50, 14},
};

using T = CTimeMeasureDlg;
// Six lines without a text of their own, 12 units apart: line n stands at y = 7 + 12n, so the last
// is at 67 and the buttons follow at 83. Another line needs another id in kLines and the buttons
// moved down.
constexpr ui::ControlSpec kTimeMeasure[] = {
    {K::kLabel, T::kLines[0], nullptr, 7, 7, 220, 8},
    {K::kLabel, T::kLines[1], nullptr, 7, 19, 220, 8},
    {K::kLabel, T::kLines[2], nullptr, 7, 31, 220, 8},
    {K::kLabel, T::kLines[3], nullptr, 7, 43, 220, 8},
    {K::kLabel, T::kLines[4], nullptr, 7, 55, 220, 8},
    {K::kLabel, T::kLines[5], nullptr, 7, 67, 220, 8},
    {K::kButton, T::kClear, "C&lear", 67, 83, 50, 14},
    {K::kDefaultButton, 2, "Close", 123, 83, 50, 14},
    {K::kButton, T::kComment, "Co&mment", 177, 83, 50, 14},
};

// The last two numbers of a row are the dialog's width and height, which must hold its controls.
// For the sequence level, OK ends at 152 + 50 = 202 and a margin of 7 gives 209; the trace box
// ends at 73 + 26 = 99, which gives 106.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateSeqLevel, 0, "Sequence Level", nullptr, 9, 209, 106, kSeqLevel},
    {kTemplateSeqControl, 0, "Sequence Control", nullptr, 9, 181, 74, kSeqControl},
    {kTemplateSeqDelay, 0, "Delay Count", nullptr, 9, 181, 72, kSeqDelay},
    {kTemplateSeqLatch, 0, "Latch Setting", nullptr, 9, 197, 64, kSeqLatch},
    {kTemplateSeqLatchView, 0, "Latch Time", nullptr, 9, 300, 104, kSeqLatchView},
    {kTemplateCovSet, 0, "Coverage Setting", nullptr, 9, 270, 228, kCovSet},
    {kTemplateCovRatio, 0, "Coverage Ratio", nullptr, 9, 214, 157, kCovRatio},
    {kTemplatePfmControl, 0, "Performance Control", nullptr, 9, 181, 54, kPfmControl},
    {kTemplatePfmDisplay, 0, "Performance Display", nullptr, 9, 221, 92, kPfmDisplay},
    {kTemplateTimeMeasure, 0, "Time Measurement", nullptr, 9, 234, 104, kTimeMeasure},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run and nothing is
// copied or freed.
std::span<const ui::DialogSpec> DebEmulatorTemplates() { return kTemplates; }
