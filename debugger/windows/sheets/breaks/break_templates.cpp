// The templates of the break-point sheet's pages and detail dialogs.
#include <iterator>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/breaks/break_pages.h"
#include "debugger/windows/sheets/breaks/break_templates.h"
#include "debugger/windows/sheets/breaks/event_list.h"

namespace {

using K = ui::ControlKind;
using D = CRunBrkDetailDlg;
inline constexpr unsigned kOff = ui::kHidden | ui::kDisabled;

constexpr ui::ControlSpec kCodePage[] = {
    {K::kLabel, 3170, "&Break address:", 7, 9, 74, 8},
    {K::kEdit, 3171, nullptr, 84, 7, 146, 12},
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
constexpr ui::ControlSpec kDataPage[] = {
    {K::kLabel, 3182, "&Break address:", 7, 9, 74, 8},
    {K::kEdit, 3183, nullptr, 84, 7, 146, 12},
    {K::kGroupBox, 3184, "Attribute", 7, 24, 110, 26},
    {K::kCheck, CRunBrkDataPage::kRead, "&Read", 14, 35, 44, 10},
    {K::kCheck, CRunBrkDataPage::kWrite, "&Write", 62, 35, 44, 10},
    {K::kLabel, 3187, "&Pass count:", 124, 36, 56, 8},
    {K::kEdit, 3188, nullptr, 182, 34, 48, 12},
    {K::kDefaultButton, 3189, "&Set", 240, 7, 56, 14},
    {K::kButton, 3190, "De&tail...", 240, 25, 56, 14},
    {K::kGroupBox, 3191, "Break points", 7, 54, 289, 140},
    {K::kList, 3192, nullptr, 14, 66, 216, 120},
    {K::kButton, 3193, "&Enable", 236, 66, 54, 14},
    {K::kButton, 3194, "D&isable", 236, 84, 54, 14},
    {K::kButton, 3195, "&Delete", 236, 102, 54, 14},
    {K::kButton, 3196, "Delete &all", 236, 120, 54, 14},
};

// The detail dialogs; the plain forms hide the action and the commands.
#define BRK_CODE_DETAIL(off)                                                        \
  {K::kLabel, 3221, "&Break address:", 7, 9, 74, 8},                                \
      {K::kEdit, D::kCodeAddress, nullptr, 84, 7, 118, 12},                         \
      {K::kLabel, 3223, "&Pass count:", 7, 27, 74, 8},                              \
      {K::kEdit, D::kCodePass, nullptr, 84, 25, 60, 12},                            \
      {K::kGroupBox, 3225, "Action", 7, 44, 195, 26, off},                          \
      {K::kRadio, D::kCodeNoBreak, "Do &not break", 14, 55, 80, 10, ui::kGroupStart | off}, \
      {K::kRadio, D::kCodeBreak, "B&reak", 100, 55, 80, 10, off},                   \
      {K::kLabel, 3228, "&Commands:", 7, 76, 62, 8, off},                           \
      {K::kEdit, D::kCodeCommands, nullptr, 7, 86, 195, 60, ui::kMultiLine | off},  \
      {K::kDefaultButton, 1, "OK", 208, 7, 50, 14}, {K::kButton, 2, "Cancel", 208, 25, 50, 14}

constexpr ui::ControlSpec kCodeDetail[] = {BRK_CODE_DETAIL(0u)};
constexpr ui::ControlSpec kCodeDetailPlain[] = {BRK_CODE_DETAIL(kOff)};

#define BRK_DATA_DETAIL(off)                                                        \
  {K::kLabel, 3230, "&Break address:", 7, 9, 74, 8},                                \
      {K::kEdit, D::kDataAddress, nullptr, 84, 7, 118, 12},                         \
      {K::kLabel, 3232, "&Pass count:", 7, 27, 74, 8},                              \
      {K::kEdit, D::kDataPass, nullptr, 84, 25, 60, 12},                            \
      {K::kGroupBox, 3234, "Attribute", 7, 44, 195, 26},                            \
      {K::kCheck, D::kDataRead, "&Read", 14, 55, 60, 10},                           \
      {K::kCheck, D::kDataWrite, "&Write", 100, 55, 60, 10},                        \
      {K::kGroupBox, 3237, "Action", 7, 74, 195, 26, off},                          \
      {K::kRadio, D::kDataNoBreak, "Do &not break", 14, 85, 80, 10, ui::kGroupStart | off}, \
      {K::kRadio, D::kDataBreak, "B&reak", 100, 85, 80, 10, off},                   \
      {K::kLabel, 3240, "&Commands:", 7, 106, 62, 8, off},                          \
      {K::kEdit, D::kDataCommands, nullptr, 7, 116, 195, 60, ui::kMultiLine | off}, \
      {K::kDefaultButton, 1, "OK", 208, 7, 50, 14}, {K::kButton, 2, "Cancel", 208, 25, 50, 14}

constexpr ui::ControlSpec kDataDetail[] = {BRK_DATA_DETAIL(0u)};
constexpr ui::ControlSpec kDataDetailPlain[] = {BRK_DATA_DETAIL(kOff)};

constexpr ui::ControlSpec kEventList[] = {
    {K::kGroupBox, CEvtListBaseDlg::kGroup, "Events in use", 7, 4, 390, 196},
    {K::kList, CEvtListBaseDlg::kList, nullptr, 14, 16, 316, 176},
    {K::kButton, CEvtListBaseDlg::kDelete, "&Delete", 336, 16, 54, 14},
    {K::kButton, CEvtListBaseDlg::kDeleteAll, "Delete &all", 336, 34, 54, 14},
    {K::kDefaultButton, 1, "OK", 283, 206, 54, 14},
    {K::kButton, 2, "Cancel", 343, 206, 54, 14},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateCodeBreakPage, 0, "Code", nullptr, 9, 303, 200, kCodePage},
    {kTemplateDataBreakPage, 0, "Data", nullptr, 9, 303, 200, kDataPage},
    {kCodeBreakDetail, 0, "Break Point Detail", nullptr, 9, 265, 152, kCodeDetail},
    {kCodeBreakDetailPlain, 0, "Break Point Detail", nullptr, 9, 265, 46, kCodeDetailPlain},
    {kDataBreakDetail, 0, "Data Break Point Detail", nullptr, 9, 265, 182, kDataDetail},
    {kDataBreakDetailPlain, 0, "Data Break Point Detail", nullptr, 9, 265, 76, kDataDetailPlain},
    {kTemplateEventList, 0, "Event List", nullptr, 9, 404, 226, kEventList},
};

}  // namespace

std::span<const ui::DialogSpec> DebBreakTemplates() { return kTemplates; }
