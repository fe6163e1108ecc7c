// The tool's properties dialog (4305): its title, program and options,
// each at most 259 characters, below their labels, and Browse for the
// program. The template's texts are the English interface's; the view
// writes the module's texts in the interface's language.
#pragma once

#include "common/ui/model/dialog_template.h"

namespace cmn {

inline constexpr int kToolDialogId = 4305;
inline constexpr int kToolTitleField = 4479, kToolPathField = 4480, kToolOptionsField = 4481, kToolBrowse = 4478;
// The labels above the three boxes carry ids of their own for their texts.
inline constexpr int kToolTitleLabel = 4482, kToolPathLabel = 4483, kToolOptionsLabel = 4484;

inline constexpr ui::ControlSpec kToolDialogControls[] = {
    {ui::ControlKind::kLabel, kToolTitleLabel, "Title:", 7, 7, 233, 8},
    {ui::ControlKind::kEdit, kToolTitleField, nullptr, 7, 17, 233, 12},
    {ui::ControlKind::kLabel, kToolPathLabel, "Full path of the program:", 7, 34, 183, 8},
    {ui::ControlKind::kEdit, kToolPathField, nullptr, 7, 44, 183, 12},
    {ui::ControlKind::kButton, kToolBrowse, "&Browse", 194, 43, 46, 14},
    {ui::ControlKind::kLabel, kToolOptionsLabel, "Start options:", 7, 61, 233, 8},
    {ui::ControlKind::kEdit, kToolOptionsField, nullptr, 7, 71, 233, 12},
    {ui::ControlKind::kDefaultButton, 1, "OK", 136, 92, 50, 14},
    {ui::ControlKind::kButton, 2, "Cancel", 190, 92, 50, 14},
};

inline constexpr ui::DialogSpec kToolDialog = {
    kToolDialogId, 0, "Tools", nullptr, 9, 248, 113, kToolDialogControls,
};

}  // namespace cmn
