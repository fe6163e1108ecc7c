// The templates of the RAM-checker window's dialogs.
#include <span>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/ramcheck/ramcheck_dialogs.h"

namespace {

using K = ui::ControlKind;
using S = CRChkSetDlg;
using F = CRChkFileDlg;
using V = CRChkViewerDlg;

// Each label with a mnemonic stands directly before its edit or combo box; in Windows dialogs the
// mnemonic moves the focus to the control that follows, so keep the pairs together. Controls with
// id -1 are never looked up by id.
constexpr ui::ControlSpec kSet[] = {
    {K::kList, S::kList, nullptr, 7, 7, 200, 110},
    {K::kLabel, -1, "&Address:", 7, 124, 49, 8},
    {K::kEdit, S::kAddress, nullptr, 58, 122, 62, 12},
    {K::kLabel, -1, "&Size:", 126, 124, 41, 8},
    {K::kCombo, S::kSize, nullptr, 169, 122, 38, 50},
    {K::kButton, S::kAdd, "&Add", 214, 7, 50, 14},
    {K::kButton, S::kDelete, "&Delete", 214, 25, 50, 14},
    {K::kButton, S::kUp, "&Up", 214, 49, 50, 14},
    {K::kButton, S::kDown, "Do&wn", 214, 67, 50, 14},
    {K::kLabel, -1, "Sampling interval:", 7, 144, 73, 8},
    {K::kEdit, S::kSampling, nullptr, 82, 142, 38, 12},
    {K::kLabel, -1, "Monitoring interval (ms):", 7, 160, 101, 8},
    {K::kEdit, S::kMonitoring, nullptr, 110, 158, 30, 12},
    {K::kDefaultButton, 1, "OK", 214, 140, 50, 14},
    {K::kButton, 2, "Cancel", 214, 158, 50, 14},
};

// The group flag on the first radio makes the two formats one exclusive choice. Both must stay
// inside the box, which spans 7 to 47 vertically; the second ends at 31 + 10 = 41.
constexpr ui::ControlSpec kFile[] = {
    {K::kGroupBox, -1, "Format", 7, 7, 120, 40},
    {K::kRadio, F::kOwn, "&MERIDAX format (.SRL)", 14, 18, 108, 10, ui::kGroupStart},
    {K::kRadio, F::kCsv, "&CSV format (.CSV)", 14, 31, 108, 10},
    {K::kLabel, -1, "&File name:", 7, 56, 50, 8},
    {K::kEdit, F::kFile, nullptr, 7, 67, 180, 12},
    {K::kButton, F::kBrowse, "&Browse...", 192, 66, 50, 14},
    {K::kCheck, F::kRename, "Save under a &new name when the file exists", 7, 86, 200, 10},
    {K::kDefaultButton, 1, "OK", 136, 104, 50, 14},
    {K::kButton, 2, "Cancel", 192, 104, 50, 14},
};

// The set name is shown read-only; what the user picks is a row of the list below it.
constexpr ui::ControlSpec kViewer[] = {
    {K::kLabel, -1, "Log file:", 7, 9, 40, 8},
    {K::kEdit, V::kSetName, nullptr, 50, 7, 150, 12, ui::kReadOnly},
    {K::kList, V::kFiles, nullptr, 7, 25, 193, 90},
    {K::kDefaultButton, 1, "OK", 206, 7, 50, 14},
    {K::kButton, 2, "Cancel", 206, 25, 50, 14},
};

// The last two numbers are the dialog's width and height. The width leaves 7 units beside the
// rightmost button: 214 + 50 + 7 = 271 for the settings.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateRamCheckSet, 0, "RAM Checker Settings", nullptr, 9, 271, 180, kSet},
    {kTemplateRamCheckFile, 0, "RAM Checker Log File", nullptr, 9, 249, 125, kFile},
    {kTemplateRamCheckViewer, 0, "Start RAM Log Viewer", nullptr, 9, 263, 122, kViewer},
};

}  // namespace

// The span refers to a constant array of static storage, so callers may keep it.
std::span<const ui::DialogSpec> DebRamCheckTemplates() { return kTemplates; }
