// The main program's dialog templates: their controls in dialog units, with
// the English texts; the texts of the interface's language are set when a
// dialog opens.
#pragma once

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"

namespace hq {

// The file-type dialogs: a label, the list and OK, Cancel; only their ids
// differ.
#define HQ_FILE_TYPE_CONTROLS(label, list)                                        \
  {ui::ControlKind::kLabel, label, "&File type:", 5, 7, 120, 10},                 \
      {ui::ControlKind::kCustom, list, nullptr, 5, 20, 120, 70},                  \
      {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 132, 20, 50, 14},          \
      {ui::ControlKind::kButton, ui::kCancel, "Cancel", 132, 38, 50, 14}
// Each set takes two ids, the label's and then the list's, and the next set goes on from there:
// 1450 and 1451 here, 1452 and 1453 for Open.
inline constexpr ui::ControlSpec kNewTypeControls[] = {HQ_FILE_TYPE_CONTROLS(1450, 1451)};
inline constexpr ui::ControlSpec kOpenTypeControls[] = {HQ_FILE_TYPE_CONTROLS(1452, 1453)};
inline constexpr ui::ControlSpec kSaveTypeControls[] = {HQ_FILE_TYPE_CONTROLS(1454, 1455)};
inline constexpr ui::ControlSpec kSaveAsTypeControls[] = {HQ_FILE_TYPE_CONTROLS(1456, 1457)};
#undef HQ_FILE_TYPE_CONTROLS
// The template ids follow the array's order, so entry i has id 1310 + i: entry 2, the overwriting
// save, is 1312. All four share one size: the buttons end at 132 + 50 = 182 of 187 units and the
// list at 20 + 70 = 90 of 93.
inline constexpr ui::DialogSpec kFileTypeSpecs[] = {
    {1310, 0, "New", "Sans Serif", 9, 187, 93, kNewTypeControls},
    {1311, 0, "Open", "Sans Serif", 9, 187, 93, kOpenTypeControls},
    {1312, 0, "Overwrite save", "Sans Serif", 9, 187, 93, kSaveTypeControls},
    {1313, 0, "Save as", "Sans Serif", 9, 187, 93, kSaveAsTypeControls},
};

// Ids 1400, 1401 and 1595 are repeated as constants in version_dialog.h, and Press compares
// against 1595, so change both places together. The report edit keeps the 7-unit margin: 7 + 326 =
// 333 of 340 across, 78 + 150 = 228 of 235 down.
inline constexpr ui::ControlSpec kVersionControls[] = {
    {ui::ControlKind::kCustom, 1400, nullptr, 7, 7, 96, 64},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 283, 7, 50, 14},
    {ui::ControlKind::kButton, 1595, "File &Output", 283, 25, 50, 14},
    {ui::ControlKind::kEdit, 1401, "", 7, 78, 326, 150, ui::kReadOnly | ui::kMultiLine},
};
inline constexpr ui::DialogSpec kVersionSpec = {1200, 0, "Version information", "Sans Serif", 9, 340, 235,
                                                kVersionControls};

}  // namespace hq

namespace hq {

// Each label stands directly before its control, and KeyDefineDialog ties the same pairs together
// by id. The custom controls have no text here; that dialog places its own widgets at 1551, 1553,
// 1555 and 1557. Label 1559 starts empty, is filled with the selected function's description, and
// lies inside group box 1558: x 110 to 208 within 104 to 214. The mnemonics must stay distinct, so
// the definition list uses E because D belongs to Delete.
inline constexpr ui::ControlSpec kKeyDefineControls[] = {
    {ui::ControlKind::kLabel, 1550, "&Kind:", 7, 7, 90, 10},
    {ui::ControlKind::kCustom, 1551, nullptr, 7, 18, 90, 60},
    {ui::ControlKind::kLabel, 1552, "&Function List:", 7, 82, 90, 10},
    {ui::ControlKind::kCustom, 1553, nullptr, 7, 93, 90, 90},
    {ui::ControlKind::kLabel, 1554, "&Assign Key:", 104, 7, 110, 10},
    {ui::ControlKind::kCustom, 1555, nullptr, 104, 18, 110, 13},
    {ui::ControlKind::kLabel, 1556, "&New Assign:", 104, 38, 110, 10},
    {ui::ControlKind::kCustom, 1557, nullptr, 104, 49, 110, 50},
    {ui::ControlKind::kGroupBox, 1558, "Explain", 104, 104, 110, 79},
    {ui::ControlKind::kLabel, 1559, "", 110, 116, 98, 62},
    {ui::ControlKind::kDefaultButton, 1560, "&Set", 222, 18, 70, 14},
    {ui::ControlKind::kButton, 1561, "&Delete", 222, 36, 70, 14},
    {ui::ControlKind::kButton, ui::kCancel, "Close", 222, 54, 70, 14},
    {ui::ControlKind::kButton, 1562, "&Reset", 222, 72, 70, 14},
    {ui::ControlKind::kButton, 1563, "D&efinition list...", 222, 90, 75, 14},
};
inline constexpr ui::DialogSpec kKeyDefineSpec = {1330, 0, "Key Definition", "Sans Serif", 9, 300, 190,
                                                  kKeyDefineControls};

// The only button is both the default one and the one with the cancel id, so this dialog has no OK
// answer. Edit and button share a right edge: 7 + 286 = 243 + 50 = 293.
inline constexpr ui::ControlSpec kKeyListControls[] = {
    {ui::ControlKind::kEdit, 1564, "", 7, 7, 286, 160, ui::kReadOnly | ui::kMultiLine},
    {ui::ControlKind::kDefaultButton, ui::kCancel, "Close", 243, 172, 50, 14},
};
inline constexpr ui::DialogSpec kKeyListSpec = {1331, 0, "Key definition list", "Sans Serif", 9, 300, 192,
                                                kKeyListControls};

// The ids do not follow the order on screen: label 1576 belongs to list 1571 and label 1575 to
// list 1570. MenuListDialog uses the same pairs, so renumbering one side alone would break the
// mnemonics. Label 1572 receives the description.
inline constexpr ui::ControlSpec kMenuListControls[] = {
    {ui::ControlKind::kLabel, 1576, "&Kind:", 7, 7, 90, 10},
    {ui::ControlKind::kCustom, 1571, nullptr, 7, 18, 90, 60},
    {ui::ControlKind::kLabel, 1575, "&Function List:", 7, 82, 90, 10},
    {ui::ControlKind::kCustom, 1570, nullptr, 7, 93, 90, 90},
    {ui::ControlKind::kGroupBox, 1573, "Explain", 104, 7, 110, 90},
    {ui::ControlKind::kLabel, 1572, "", 110, 19, 98, 72},
    {ui::ControlKind::kDefaultButton, 1574, "&Set", 222, 7, 70, 14},
    {ui::ControlKind::kButton, ui::kCancel, "Cancel", 222, 25, 70, 14},
};
inline constexpr ui::DialogSpec kMenuListSpec = {1332, 0, "Menu List", "Sans Serif", 9, 300, 190, kMenuListControls};

}  // namespace hq
