/*
 * Turns the text typed in the jump dialog into a line number and moves the caret there; a refused
 * text returns before line is written, so the caller's value stays.
 */
#include "ide/editor/control/jump_dialog.h"

#include <cctype>

#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo {

ui::Exchange ParseJumpLine(const std::string& text, bool japanese, int32_t& line) {
  const ui::ExchangeRefusal range{japanese ? "1 から 2147483647 までの整数を入力してください。"
                                           : "Please enter an integer between 1 and 2147483647.",
                                  kJumpLineEdit};
  size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  // Ten characters is the length of 2147483647, so the largest value reached below, 9999999999,
  // fits in int64_t before the range check.
  if (a == b || b - a > 10) return range;
  int64_t n = 0;
  for (size_t i = a; i < b; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return range;
    n = n * 10 + (text[i] - '0');
  }
  if (n < 1 || n > 2147483647) return range;
  line = int32_t(n);
  return std::nullopt;
}

void JumpToLine(EditorControl& control, int32_t line) {
  control.JumpLine(line);
  if (control.window()) control.window()->ScrollCaret();
}

}  // namespace uxo
