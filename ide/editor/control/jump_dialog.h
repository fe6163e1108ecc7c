// The jump-to-line dialog's rules: the line as typed, 1 to 2147483647,
// and OK's jump.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/ui/model/dialog_template.h"
#include "ide/editor/control/focus_table.h"

namespace uxo {

class EditorControl;

inline constexpr int kJumpTemplate = 308;
inline constexpr int kJumpLineEdit = 1024;
inline constexpr int kJumpHelp = 9;

inline constexpr std::array<FocusEntry, 4> kJumpFocus = {{
    {kJumpLineEdit, kFocusOther, 'J'},
    {1, kFocusButton, 0},
    {2, kFocusButton, 0},
    {kJumpHelp, kFocusButton, 'H'},
}};

// The line as typed, or the refusal with the focus on the edit.
ui::Exchange ParseJumpLine(const std::string& text, bool japanese, int32_t& line);

// OK: the caret to the start of the logical line, shown.
void JumpToLine(EditorControl& control, int32_t line);

}  // namespace uxo
