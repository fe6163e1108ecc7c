// The templates of the editor option sheet's two pages.
#pragma once

#include "common/ui/model/dialog_template.h"
#include "ide/common/docking/editor_options.h"

namespace cmn {

// Labels that carry ids of their own for their texts.
inline constexpr int kAsmColourLabel = 4960, kCheckListLabel = 4961, kTagColourLabel = 4962, kErrColourLabel = 4963,
                     kTabWidthLabel = 4964, kExtColourLabel = 4965, kKeywordPathLabel = 4966,
                     kTabColourLabel = 4967, kRetColourLabel = 4968, kRemColourLabel = 4969,
                     kColourGroup = 4970, kKeywordGroup = 4971;

inline constexpr ui::ControlSpec kDispPageControls[] = {
    {ui::ControlKind::kLabel, kCheckListLabel, "&Items:", 7, 7, 100, 8},
    {ui::ControlKind::kCustom, kCheckList, nullptr, 7, 18, 110, 118},
    {ui::ControlKind::kGroupBox, kColourGroup, "Colours", 124, 7, 120, 80},
    {ui::ControlKind::kLabel, kTagColourLabel, "&Bookmark:", 130, 20, 60, 8},
    {ui::ControlKind::kCustom, kTagColour, nullptr, 196, 18, 40, 12},
    {ui::ControlKind::kLabel, kErrColourLabel, "&Error:", 130, 36, 60, 8},
    {ui::ControlKind::kCustom, kErrColour, nullptr, 196, 34, 40, 12},
    {ui::ControlKind::kLabel, kCColourLabel, "&C language:", 130, 52, 64, 8},
    {ui::ControlKind::kCustom, kCColour, nullptr, 196, 50, 40, 12},
    {ui::ControlKind::kLabel, kAsmColourLabel, "&ASM language:", 130, 68, 64, 8},
    {ui::ControlKind::kCustom, kAsmColour, nullptr, 196, 66, 40, 12},
    {ui::ControlKind::kLabel, kTabWidthLabel, "Tab &size:", 130, 98, 60, 8},
    {ui::ControlKind::kEdit, kTabWidth, nullptr, 196, 96, 40, 12},
    {ui::ControlKind::kButton, kFontButton, "&Font...", 176, 120, 60, 14},
};
inline constexpr ui::DialogSpec kDispPageSpec = {kDispPage, 0, "Display", "Sans Serif", 9, 252, 144,
                                                 kDispPageControls};

inline constexpr ui::ControlSpec kDispPage2Controls[] = {
    {ui::ControlKind::kGroupBox, kColourGroup, "Colours", 7, 7, 238, 60},
    {ui::ControlKind::kLabel, kRemColourLabel, "&Comment:", 13, 20, 60, 8},
    {ui::ControlKind::kCustom, kRemColour, nullptr, 76, 18, 40, 12},
    {ui::ControlKind::kLabel, kRetColourLabel, "Line &end:", 13, 36, 60, 8},
    {ui::ControlKind::kCustom, kRetColour, nullptr, 76, 34, 40, 12},
    {ui::ControlKind::kLabel, kTabColourLabel, "&Tab:", 130, 20, 60, 8},
    {ui::ControlKind::kCustom, kTabColour, nullptr, 196, 18, 40, 12},
    {ui::ControlKind::kLabel, kZspcLabel, "Full-width &space:", 130, 36, 69, 8},
    {ui::ControlKind::kCustom, kZspcColour, nullptr, 201, 34, 35, 12},
    {ui::ControlKind::kLabel, kExtColourLabel, "&User keyword:", 13, 52, 73, 8},
    {ui::ControlKind::kCustom, kExtColour, nullptr, 88, 50, 28, 12},
    {ui::ControlKind::kGroupBox, kKeywordGroup, "Keyword files", 7, 74, 238, 64},
    {ui::ControlKind::kCombo, kKeywordKind, nullptr, 13, 86, 100, 60},
    {ui::ControlKind::kLabel, kKeywordPathLabel, "&File:", 13, 104, 33, 8},
    {ui::ControlKind::kEdit, kKeywordPath, nullptr, 48, 102, 172, 12, ui::kReadOnly},
    {ui::ControlKind::kButton, kKeywordBrowse, "...", 224, 102, 16, 12},
    {ui::ControlKind::kButton, kKeywordDetails, "&Details...", 180, 120, 60, 14},
};
inline constexpr ui::DialogSpec kDispPage2Spec = {kDispPage2, 0, "Display 2", "Sans Serif", 9, 252, 144,
                                                  kDispPage2Controls};

}  // namespace cmn
