// The templates of the bookmark sheet's pages and of the add dialog.
#include <iterator>

#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/dialogs/bookmarks/bookmark_dialogs.h"

namespace {

using K = ui::ControlKind;
using Src = CEditBookMarkSrcPage;
using Mem = CEditBookMarkMemPage;
using Add = CEditBookMarkAddDlg;

// The ids come from the page class, so the layout and the handlers cannot drift apart. A label
// that no code addresses has the id -1.
constexpr ui::ControlSpec kSource[] = {
    {K::kLabel, -1, "&Position:", 7, 9, 40, 8},
    {K::kEdit, Src::kPosition, nullptr, 50, 7, 214, 12},
    {K::kButton, Src::kAdd, "&Add", 270, 6, 58, 14},
    {K::kList, Src::kList, nullptr, 7, 26, 257, 120},
    {K::kButton, Src::kDelete, "&Delete", 270, 26, 58, 14},
    {K::kButton, Src::kDeleteAll, "Delete a&ll", 270, 44, 58, 14},
    {K::kButton, Src::kJump, "&Jump", 270, 62, 58, 14},
};
constexpr ui::ControlSpec kMemory[] = {
    {K::kList, Mem::kList, nullptr, 7, 7, 257, 139},
    {K::kButton, Mem::kAdd, "&Add...", 270, 7, 58, 14},
    {K::kButton, Mem::kChange, "&Change...", 270, 25, 58, 14},
    {K::kButton, Mem::kDelete, "&Delete", 270, 43, 58, 14},
    {K::kButton, Mem::kDeleteAll, "Delete a&ll", 270, 61, 58, 14},
    {K::kButton, Mem::kJump, "&Jump", 270, 79, 58, 14},
};
// The start and variable labels occupy the same rectangle, and the second begins hidden; show_mode
// swaps them above the single kStart field. The group flag is on the first radio button only, so
// both buttons form one group.
constexpr ui::ControlSpec kAdd[] = {
    {K::kLabel, -1, "&Name:", 7, 9, 40, 8},
    {K::kEdit, Add::kNameEdit, nullptr, 50, 7, 180, 12},
    {K::kLabel, -1, "&Colour:", 7, 27, 40, 8},
    {K::kCombo, Add::kColour, nullptr, 50, 25, 80, 100},
    {K::kGroupBox, -1, "Range", 7, 44, 223, 60},
    {K::kRadio, Add::kByAddress, "&Address", 14, 56, 70, 10, ui::kGroupStart},
    {K::kRadio, Add::kByVariable, "&Variable", 90, 56, 70, 10},
    {K::kLabel, Add::kStartLabel, "&Start address:", 14, 72, 66, 8},
    {K::kLabel, Add::kVariableLabel, "Variable &name:", 14, 72, 66, 8, ui::kHidden},
    {K::kEdit, Add::kStart, nullptr, 84, 70, 139, 12},
    {K::kLabel, Add::kEndLabel, "&End address:", 14, 88, 66, 8},
    {K::kEdit, Add::kEnd, nullptr, 84, 86, 139, 12},
    {K::kDefaultButton, 1, "OK", 125, 110, 50, 14},
    {K::kButton, 2, "Cancel", 180, 110, 50, 14},
};

// The ids must match those the page constructors and Template() ask for. Both pages have the same
// size, 334 by 152.
constexpr ui::DialogSpec kTemplates[] = {
    {kTemplateBookmarkSource, 0, "Source", nullptr, 9, 334, 152, kSource},
    {kTemplateBookmarkMemory, 0, "Memory", nullptr, 9, 334, 152, kMemory},
    {kTemplateBookmarkAdd, 0, "Add Bookmark", nullptr, 9, 237, 131, kAdd},
};

}  // namespace

// The table has static storage, so the pointers that DebDialogTemplate takes into it stay valid
// for the whole run.
std::span<const ui::DialogSpec> DebBookmarkTemplates() { return kTemplates; }

// Goes through the search over all families, which ends the program if the id is not found.
const ui::DialogSpec& CEditBookMarkAddDlg::Template() const { return DebTemplate(kTemplateBookmarkAdd); }
