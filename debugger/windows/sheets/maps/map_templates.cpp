// The templates of the memory-map sheet's pages and the area dialog.
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/maps/add_map.h"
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
    {K::kButton, L::kMirror, "Add &mirror...", 241, 18, 67, 14},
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
    {K::kLabel, 3580, "&Start address:", 7, 9, 75, 8},
    {K::kEdit, A::kStart, nullptr, 85, 7, 95, 12},
    {K::kLabel, 3582, "&End address:", 7, 27, 75, 8},
    {K::kEdit, A::kEnd, nullptr, 85, 25, 95, 12},
    {K::kGroupBox, 3584, "Attribute", 7, 44, 173, 26},
    {K::kCheck, A::kRead, "&Read", 14, 55, 51, 10},
    {K::kCheck, A::kWrite, "&Write", 67, 55, 51, 10},
    {K::kCheck, A::kCode, "&Code", 122, 55, 51, 10},
    {K::kLabel, 3588, "Areas left:", 7, 78, 75, 8},
    {K::kLabel, A::kRemaining, nullptr, 85, 78, 45, 8},
    {K::kDefaultButton, A::kAdd, "&Add", 188, 7, 50, 14},
    {K::kButton, 2, "Cancel", 188, 25, 50, 14},
};

// The emulators' area editors.
using E = CSetupMapEmlPage;
using I = CSetupMapEmlInRomPage;
using M = CSetupMirrorAreaDlg;
#define MAP_SETTABLE_COUNTS(y)                                                        \
  {K::kLabel, 3565, "Areas left:", 7, y, 60, 8}, {K::kLabel, E::kTotal, nullptr, 70, y, 20, 8, ui::kHidden}, \
      {K::kLabel, 3567, "user =", 70, y, 34, 8}, {K::kLabel, E::kUserLeft, nullptr, 106, y, 20, 8},          \
      {K::kLabel, 3569, "emulation =", 128, y, 74, 8}, {K::kLabel, E::kEmulationLeft, nullptr, 204, y, 20, 8}
constexpr ui::ControlSpec kExternalPage[] = {
    {K::kLabel, 3554, "&Start address:", 7, 9, 70, 8},
    {K::kEdit, E::kStart, nullptr, 80, 7, 100, 12},
    {K::kLabel, 3556, "&End address:", 7, 27, 70, 8},
    {K::kEdit, E::kEnd, nullptr, 80, 25, 100, 12},
    {K::kGroupBox, 3558, "Attribute", 7, 44, 180, 26},
    {K::kCheck, E::kRead, "&Read", 14, 55, 55, 10},
    {K::kCheck, E::kWrite, "&Write", 71, 55, 55, 10},
    {K::kCheck, E::kCode, "&Code", 128, 55, 55, 10},
    {K::kGroupBox, 3562, "Type", 7, 74, 180, 26},
    {K::kRadio, E::kEmulation, "E&mulation", 14, 85, 90, 10, ui::kGroupStart},
    {K::kRadio, E::kUser, "&User", 106, 85, 60, 10},
    MAP_SETTABLE_COUNTS(108),
    {K::kDefaultButton, E::kAdd, "&Add", 190, 7, 50, 14},
    {K::kButton, 2, "Cancel", 190, 25, 50, 14},
};
constexpr ui::ControlSpec kInromAreaPage[] = {
    {K::kLabel, 3592, "Area &number:", 7, 9, 70, 8},
    {K::kCombo, I::kNumber, nullptr, 80, 7, 40, 40},
    {K::kLabel, 3554, "&Start address:", 7, 27, 70, 8},
    {K::kEdit, I::kStart, nullptr, 80, 25, 100, 12},
    {K::kLabel, 3556, "&End address:", 7, 45, 70, 8},
    {K::kEdit, I::kEnd, nullptr, 80, 43, 100, 12},
    {K::kGroupBox, 3558, "Attribute", 7, 62, 180, 26},
    {K::kCheck, I::kRead, "&Read", 14, 73, 55, 10},
    {K::kCheck, I::kWrite, "&Write", 71, 73, 55, 10},
    {K::kCheck, I::kCode, "&Code", 128, 73, 55, 10},
    MAP_SETTABLE_COUNTS(96),
    {K::kDefaultButton, I::kAdd, "&Add", 190, 7, 50, 14},
};
constexpr ui::ControlSpec kMirror[] = {
    {K::kLabel, 3572, "&Start address:", 7, 9, 70, 8},
    {K::kEdit, M::kStart, nullptr, 80, 7, 90, 12},
    {K::kLabel, 3574, "&End address:", 7, 27, 70, 8},
    {K::kEdit, M::kEnd, nullptr, 80, 25, 90, 12},
    {K::kGroupBox, 3576, "Contents", 7, 44, 163, 38},
    {K::kRadio, M::kCopy, "&Copy the area's contents", 14, 55, 140, 10, ui::kGroupStart},
    {K::kRadio, M::kNoCopy, "Do &not copy", 14, 68, 140, 10},
    {K::kDefaultButton, M::kAdd, "&Add", 178, 7, 50, 14},
    {K::kButton, 2, "Cancel", 178, 25, 50, 14},
};

using G = CSetupGuardedPage;
constexpr ui::ControlSpec kGuardedPage[] = {
    {K::kLabel, 4581, "&Start address:", 7, 9, 70, 8},
    {K::kEdit, G::kStart, nullptr, 80, 7, 100, 12},
    {K::kLabel, 4583, "&End address:", 7, 27, 70, 8},
    {K::kEdit, G::kEnd, nullptr, 80, 25, 100, 12},
    {K::kGroupBox, 4585, "Attribute", 7, 44, 180, 26},
    {K::kCheck, G::kRead, "&Read", 14, 55, 55, 10},
    {K::kCheck, G::kWrite, "&Write", 71, 55, 55, 10},
    {K::kCheck, G::kCode, "&Code", 128, 55, 55, 10},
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
    {kTemplateMapArea, 0, "Map Area", nullptr, 9, 245, 94, kArea},
    {kTemplateGuardedPage, 0, "Guarded Area", nullptr, 9, 311, 182, kGuardedPage},
    {kTemplateMapExternal, 0, "External Area", nullptr, 9, 247, 122, kExternalPage},
    {kTemplateMapInromArea, 0, "Internal ROM Area", nullptr, 9, 247, 122, kInromAreaPage},
    {kTemplateMirror, 0, "Mirror Area", nullptr, 9, 235, 90, kMirror},
};

}  // namespace

std::span<const ui::DialogSpec> DebMapTemplates() { return kTemplates; }
