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
inline constexpr ui::ControlSpec kNewTypeControls[] = {HQ_FILE_TYPE_CONTROLS(1450, 1451)};
inline constexpr ui::ControlSpec kOpenTypeControls[] = {HQ_FILE_TYPE_CONTROLS(1452, 1453)};
inline constexpr ui::ControlSpec kSaveTypeControls[] = {HQ_FILE_TYPE_CONTROLS(1454, 1455)};
inline constexpr ui::ControlSpec kSaveAsTypeControls[] = {HQ_FILE_TYPE_CONTROLS(1456, 1457)};
#undef HQ_FILE_TYPE_CONTROLS
inline constexpr ui::DialogSpec kFileTypeSpecs[] = {
    {1310, 0, "New", "Sans Serif", 9, 187, 93, kNewTypeControls},
    {1311, 0, "Open", "Sans Serif", 9, 187, 93, kOpenTypeControls},
    {1312, 0, "Overwrite save", "Sans Serif", 9, 187, 93, kSaveTypeControls},
    {1313, 0, "Save as", "Sans Serif", 9, 187, 93, kSaveAsTypeControls},
};

inline constexpr ui::ControlSpec kVersionControls[] = {
    {ui::ControlKind::kCustom, 1400, nullptr, 7, 7, 96, 64},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 283, 7, 50, 14},
    {ui::ControlKind::kButton, 1595, "File &Output", 283, 25, 50, 14},
    {ui::ControlKind::kEdit, 1401, "", 7, 78, 326, 150, ui::kReadOnly | ui::kMultiLine},
};
inline constexpr ui::DialogSpec kVersionSpec = {1200, 0, "Version information", "Sans Serif", 9, 340, 235,
                                                kVersionControls};

}  // namespace hq
