// The templates of the memory-map sheet's pages and the area dialog.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/maps/guarded_page.h"
#include "debugger/windows/sheets/maps/map_sheet.h"
#include "debugger/windows/sheets/maps/map_templates.h"

namespace {

using K = ui::ControlKind;
using L = CSetupMapListPage;
using U = CSetupMapUndefPage;
using R = CSetupMapInromPage;
using A = CSetupMapAreaDlg;

constexpr ui::ControlSpec kListPage[] = {
    {K::kLabel, 3642, "&Memory map:", 7, 7, 120, 8},
    {K::kList, L::kList, nullptr, 7, 18, 230, 150},
    {K::kButton, L::kMirror, "Add &mirror...", 244, 18, 60, 14},
    {K::kDefaultButton, L::kSettings, "&Settings...", 244, 36, 60, 14},
    {K::kButton, L::kDelete, "&Delete", 244, 54, 60, 14},
};
constexpr ui::ControlSpec kUndefinedPage[] = {
    {K::kGroupBox, 3647, "Access to undefined areas", 7, 7, 200, 44},
    {K::kRadio, U::kAllowed, "&Allowed", 16, 20, 120, 10, ui::kGroupStart},
    {K::kRadio, U::kProhibited, "&Prohibited", 16, 34, 120, 10},
};
constexpr ui::ControlSpec kInromPage[] = {
    {K::kCheck, R::kWritable, "Internal ROM area &writable", 7, 9, 200, 10},
    {K::kGroupBox, R::kImageGroup, "ROM image", 7, 26, 200, 44},
    {K::kRadio, R::kImageOn, "&Enabled", 16, 39, 120, 10, ui::kGroupStart},
    {K::kRadio, R::kImageOff, "&Disabled", 16, 53, 120, 10},
};
constexpr ui::ControlSpec kArea[] = {
    {K::kLabel, 3580, "&Start address:", 7, 9, 70, 8},
    {K::kEdit, A::kStart, nullptr, 80, 7, 90, 12},
    {K::kLabel, 3582, "&End address:", 7, 27, 70, 8},
    {K::kEdit, A::kEnd, nullptr, 80, 25, 90, 12},
    {K::kGroupBox, 3584, "Attribute", 7, 44, 163, 26},
    {K::kCheck, A::kRead, "&Read", 14, 55, 46, 10},
    {K::kCheck, A::kWrite, "&Write", 62, 55, 46, 10},
    {K::kCheck, A::kCode, "&Code", 112, 55, 46, 10},
    {K::kLabel, 3588, "Areas left:", 7, 78, 70, 8},
    {K::kLabel, A::kRemaining, nullptr, 80, 78, 40, 8},
    {K::kDefaultButton, A::kAdd, "&Add", 178, 7, 50, 14},
    {K::kButton, 2, "Cancel", 178, 25, 50, 14},
};

using G = CSetupGuardedPage;
constexpr ui::ControlSpec kGuardedPage[] = {
    {K::kLabel, 4581, "&Start address:", 7, 9, 70, 8},
    {K::kEdit, G::kStart, nullptr, 80, 7, 100, 12},
    {K::kLabel, 4583, "&End address:", 7, 27, 70, 8},
    {K::kEdit, G::kEnd, nullptr, 80, 25, 100, 12},
    {K::kGroupBox, 4585, "Attribute", 7, 44, 173, 26},
    {K::kCheck, G::kRead, "&Read", 14, 55, 46, 10},
    {K::kCheck, G::kWrite, "&Write", 66, 55, 46, 10},
    {K::kCheck, G::kCode, "&Code", 120, 55, 46, 10},
    {K::kButton, G::kAdd, "&Add", 244, 7, 60, 14},
    {K::kLabel, 4590, "Areas left:", 190, 9, 50, 8},
    {K::kLabel, G::kRemaining, nullptr, 190, 20, 40, 8},
    {K::kGroupBox, 4592, "Guarded areas", 7, 76, 297, 100},
    {K::kLabel, 4593, "start .. end   attribute", 14, 88, 220, 8},
    {K::kList, G::kList, nullptr, 14, 98, 222, 72},
    {K::kButton, G::kDelete, "&Delete", 244, 98, 60, 14},
};

constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateMapList, 0, "Map List", nullptr, 9, 311, 175, kListPage},
    {kTemplateMapUndefined, 0, "Undefined Area", nullptr, 9, 311, 175, kUndefinedPage},
    {kTemplateMapInrom, 0, "Internal ROM Attribute", nullptr, 9, 311, 175, kInromPage},
    {kTemplateMapArea, 0, "Map Area", nullptr, 9, 235, 94, kArea},
    {kTemplateGuardedPage, 0, "Guarded Area", nullptr, 9, 311, 182, kGuardedPage},
};

}  // namespace

std::span<const ui::DialogSpec> DebMapTemplates() { return kTemplates; }
