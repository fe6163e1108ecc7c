// The templates of the memory search, compare, edit and display dialogs
// and of the memory-operation sheet's pages.
#include <iterator>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/memory/memory_dialogs.h"
#include "debugger/windows/dialogs/memory/memory_sheet.h"

namespace {

using K = ui::ControlKind;
using Search = CViewMemSearchDlg;
using Compare = CViewMemCompareDlg;
using Edit = CViewMemEditDlg;
using Setting = CViewMemSettingDlg;
using Fill = CViewMemFillPage;
using Copy = CViewMemCopyPage;

constexpr ui::ControlSpec kSearch[] = {
    {K::kLabel, -1, "&Start:", 7, 8, 40, 8},
    {K::kEdit, Search::kStart, nullptr, 50, 6, 70, 12},
    {K::kLabel, -1, "&End:", 126, 8, 52, 8},
    {K::kEdit, Search::kEnd, nullptr, 180, 6, 70, 12},
    {K::kLabel, -1, "&Kind:", 7, 26, 40, 8},
    {K::kCombo, Search::kKindCombo, nullptr, 50, 24, 70, 60},
    {K::kLabel, -1, "Sk&ip:", 126, 26, 52, 8},
    {K::kEdit, Search::kSkip, nullptr, 180, 24, 40, 12},
    {K::kLabel, -1, "&Data:", 7, 44, 40, 8},
    {K::kEdit, Search::kValues, nullptr, 50, 42, 200, 12},
    {K::kEdit, Search::kText, nullptr, 50, 42, 200, 12, ui::kHidden},
    {K::kDefaultButton, Search::kFindNext, "&Find Next", 142, 62, 56, 14},
    {K::kButton, 2, "Close", 202, 62, 48, 14},
};
constexpr ui::ControlSpec kCompare[] = {
    {K::kLabel, -1, "&Source start:", 7, 8, 70, 8},
    {K::kEdit, Compare::kSourceStart, nullptr, 80, 6, 80, 12},
    {K::kLabel, -1, "Source &end:", 7, 24, 70, 8},
    {K::kEdit, Compare::kSourceEnd, nullptr, 80, 22, 80, 12},
    {K::kLabel, -1, "&Destination start:", 7, 40, 73, 8},
    {K::kEdit, Compare::kDestination, nullptr, 82, 38, 78, 12},
    {K::kCheck, Compare::kSplit, "S&plit the window", 7, 56, 120, 10},
    {K::kDefaultButton, Compare::kCompareNext, "&Compare Next", 116, 72, 60, 14},
    {K::kButton, 2, "Close", 180, 72, 44, 14},
};
constexpr ui::ControlSpec kSetting[] = {
    {K::kLabel, -1, "&Format:", 7, 8, 50, 8},
    {K::kCombo, Setting::kFormat, nullptr, 60, 6, 90, 60},
    {K::kLabel, -1, "&Columns:", 7, 26, 50, 8},
    {K::kCombo, Setting::kColumns, nullptr, 60, 24, 90, 80},
    {K::kCheck, Setting::kAscii, "&ASCII", 7, 44, 80, 10},
    {K::kDefaultButton, 1, "OK", 94, 62, 50, 14},
    {K::kButton, 2, "Cancel", 148, 62, 50, 14},
};
constexpr ui::ControlSpec kEdit[] = {
    {K::kLabel, -1, "&Format:", 7, 8, 50, 8},
    {K::kCombo, Edit::kFormat, nullptr, 60, 6, 90, 60},
    {K::kLabel, -1, "&Address:", 7, 26, 50, 8},
    {K::kEdit, Edit::kAddress, nullptr, 60, 24, 90, 12},
    {K::kLabel, -1, "&Data:", 7, 44, 50, 8},
    {K::kEdit, Edit::kData, nullptr, 60, 42, 90, 12},
    {K::kDefaultButton, Edit::kUpdate, "&Update", 94, 62, 50, 14},
    {K::kButton, 2, "Close", 148, 62, 50, 14},
};
constexpr ui::ControlSpec kFill[] = {
    {K::kLabel, 3100, "&Start address:", 7, 9, 78, 8},
    {K::kEdit, Fill::kStart, nullptr, 88, 7, 94, 12},
    {K::kLabel, 3102, "&End address:", 7, 27, 78, 8},
    {K::kEdit, Fill::kEnd, nullptr, 88, 25, 94, 12},
    {K::kLabel, 3104, "Data &kind:", 7, 45, 78, 8},
    {K::kCombo, Fill::kKindCombo, nullptr, 88, 43, 94, 60},
    {K::kLabel, 3106, "Fill &data:", 7, 63, 78, 8},
    {K::kEdit, Fill::kValues, nullptr, 88, 61, 94, 12},
    {K::kEdit, Fill::kText, nullptr, 88, 61, 94, 12, ui::kHidden},
};
constexpr ui::ControlSpec kCopy[] = {
    {K::kLabel, 3109, "Source &start address:", 7, 9, 96, 8},
    {K::kEdit, Copy::kSourceStart, nullptr, 106, 7, 76, 12},
    {K::kLabel, 3111, "Source &end address:", 7, 27, 96, 8},
    {K::kEdit, Copy::kSourceEnd, nullptr, 106, 25, 76, 12},
    {K::kLabel, 3113, "&Destination start address:", 7, 45, 105, 8},
    {K::kEdit, Copy::kDestination, nullptr, 114, 43, 68, 12},
};
constexpr ui::ControlSpec kEmlCopy[] = {
    {K::kLabel, 3142, "&Start address:", 7, 9, 78, 8},
    {K::kEdit, CViewMemEmlCopyPage::kStart, nullptr, 88, 7, 94, 12},
    {K::kLabel, 3144, "&End address:", 7, 27, 78, 8},
    {K::kEdit, CViewMemEmlCopyPage::kEnd, nullptr, 88, 25, 94, 12},
};
constexpr ui::ControlSpec kEmlVerify[] = {
    {K::kLabel, 3146, "&Start address:", 7, 9, 78, 8},
    {K::kEdit, CViewMemEmlVerifyPage::kStart, nullptr, 88, 7, 94, 12},
    {K::kLabel, 3148, "&End address:", 7, 27, 78, 8},
    {K::kEdit, CViewMemEmlVerifyPage::kEnd, nullptr, 88, 25, 94, 12},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateMemorySearch, 0, "Search", nullptr, 9, 257, 82, kSearch},
    {kTemplateMemoryCompare, 0, "Compare", nullptr, 9, 231, 92, kCompare},
    {kTemplateMemorySetting, 0, "Display Settings", nullptr, 9, 205, 82, kSetting},
    {kTemplateMemoryEdit, 0, "Memory Edit", nullptr, 9, 205, 82, kEdit},
    {kTemplateFillPage, 0, "Fill", nullptr, 9, 190, 93, kFill},
    {kTemplateCopyPage, 0, "Copy", nullptr, 9, 190, 93, kCopy},
    {kTemplateEmlCopyPage, 0, "Copy to Emulation Memory", nullptr, 9, 190, 93, kEmlCopy},
    {kTemplateEmlVerifyPage, 0, "Verify with Emulation Memory", nullptr, 9, 190, 93, kEmlVerify},
};

}  // namespace

std::span<const ui::DialogSpec> DebMemoryTemplates() { return kTemplates; }

const ui::DialogSpec& CViewMemSearchDlg::Template() const { return DebTemplate(kTemplateMemorySearch); }
const ui::DialogSpec& CViewMemCompareDlg::Template() const { return DebTemplate(kTemplateMemoryCompare); }
const ui::DialogSpec& CViewMemSettingDlg::Template() const { return DebTemplate(kTemplateMemorySetting); }
const ui::DialogSpec& CViewMemEditDlg::Template() const { return DebTemplate(kTemplateMemoryEdit); }
