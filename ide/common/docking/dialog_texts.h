// The templates of the replace dialog and the bookmark list, and their
// controls' texts in both languages (the template's own are English).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/ui/model/dialog_template.h"
#include "ide/common/docking/bookmark_list.h"
#include "ide/common/docking/replace_dlg.h"

namespace cmn {

struct ControlText {
  int id;
  const char* ja;
  const char* en;
};

// Labels of the templates that carry an id of their own for their text.
inline constexpr int kReplaceFindLabel = 4950, kReplaceWithLabel = 4951, kReplaceDirection = 4952,
                     kReplaceStart = 4953;

inline constexpr ui::ControlSpec kReplaceControls[] = {
    {ui::ControlKind::kLabel, kReplaceFindLabel, "Fi&nd what:", 7, 9, 77, 8},
    {ui::ControlKind::kEdit, kReplaceFind, nullptr, 86, 7, 156, 12},
    {ui::ControlKind::kLabel, kReplaceWithLabel, "Re&place with:", 7, 27, 77, 8},
    {ui::ControlKind::kEdit, kReplaceWith, nullptr, 86, 25, 156, 12},
    {ui::ControlKind::kCheck, kReplaceWord, "Match &whole word only", 7, 46, 130, 10},
    {ui::ControlKind::kCheck, kReplaceCase, "Match &case", 7, 58, 130, 10},
    {ui::ControlKind::kCheck, kReplaceRegular, "R&egular expression", 7, 70, 130, 10},
    {ui::ControlKind::kCheck, kReplaceFuzzy, "Fuzzy &match", 7, 82, 130, 10},
    {ui::ControlKind::kGroupBox, kReplaceDirection, "Direction", 142, 44, 100, 36},
    {ui::ControlKind::kRadio, kReplaceUp, "&Up", 148, 55, 43, 10, ui::kGroupStart},
    {ui::ControlKind::kRadio, kReplaceDown, "&Down", 195, 55, 43, 10},
    {ui::ControlKind::kGroupBox, kReplaceStart, "Start", 7, 96, 235, 24},
    {ui::ControlKind::kRadio, kReplaceFromCaret, "Cur&sor", 13, 106, 60, 10, ui::kGroupStart},
    {ui::ControlKind::kRadio, kReplaceFromTop, "&Top of text", 76, 106, 66, 10},
    {ui::ControlKind::kRadio, kReplaceFromEnd, "&Bottom of text", 145, 106, 84, 10},
    {ui::ControlKind::kDefaultButton, kReplaceFindNext, "&Find Next", 250, 7, 62, 14, ui::kDisabled},
    {ui::ControlKind::kButton, kReplaceOne, "&Replace", 250, 25, 62, 14, ui::kDisabled},
    {ui::ControlKind::kButton, kReplaceAll, "Replace &All", 250, 43, 62, 14, ui::kDisabled},
    {ui::ControlKind::kButton, 2, "Cancel", 250, 61, 62, 14},
};
inline constexpr ui::DialogSpec kReplaceSpec = {kReplaceDialog, 0, "Replace", "Sans Serif", 9, 320, 128,
                                                kReplaceControls};

inline constexpr ui::ControlSpec kBookmarkControls[] = {
    {ui::ControlKind::kCustom, kBookmarkList, nullptr, 7, 7, 220, 110},
    {ui::ControlKind::kButton, kBookmarkAdd, "&Add", 234, 7, 54, 14},
    {ui::ControlKind::kButton, kBookmarkDelete, "&Delete", 234, 25, 54, 14, ui::kDisabled},
    {ui::ControlKind::kDefaultButton, kBookmarkJump, "&Jump", 234, 43, 54, 14, ui::kDisabled},
    {ui::ControlKind::kButton, 2, "&Close", 234, 103, 54, 14},
};
inline constexpr ui::DialogSpec kBookmarkSpec = {kBookmarkDialog, 0, "Bookmarks", "Sans Serif", 9, 296, 124,
                                                 kBookmarkControls};

// The controls' texts of a template (id 0: its title).
std::span<const ControlText> dialog_texts(int template_id);
const char* control_text(const ControlText& t);
// A template's title in the interface's language (empty: none of ours).
std::string dialog_title(int template_id);

}  // namespace cmn
