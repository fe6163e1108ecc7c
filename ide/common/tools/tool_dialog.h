// The tool's properties dialog (4305): its title, program and options,
// each at most 259 characters, and Browse for the program.
#pragma once

#include "common/ui/model/dialog_template.h"

namespace cmn {

inline constexpr int kToolDialogId = 4305;
inline constexpr int kToolTitleField = 1001, kToolPathField = 1002, kToolOptionsField = 1003, kToolBrowse = 1004;

inline constexpr ui::ControlSpec kToolDialogControls[] = {
    {ui::ControlKind::kLabel, -1, "&Title:", 7, 9, 40, 8},
    {ui::ControlKind::kEdit, kToolTitleField, nullptr, 50, 7, 190, 12},
    {ui::ControlKind::kLabel, -1, "&Program:", 7, 27, 40, 8},
    {ui::ControlKind::kEdit, kToolPathField, nullptr, 50, 25, 140, 12},
    {ui::ControlKind::kButton, kToolBrowse, "&Browse...", 194, 24, 46, 14},
    {ui::ControlKind::kLabel, -1, "&Options:", 7, 45, 40, 8},
    {ui::ControlKind::kEdit, kToolOptionsField, nullptr, 50, 43, 190, 12},
    {ui::ControlKind::kDefaultButton, 1, "OK", 136, 64, 50, 14},
    {ui::ControlKind::kButton, 2, "Cancel", 190, 64, 50, 14},
};

inline constexpr ui::DialogSpec kToolDialog = {
    kToolDialogId, 0, "Tool Properties", nullptr, 9, 248, 86, kToolDialogControls,
};

}  // namespace cmn
