// The buttons of a message box: for each kind, its buttons in the order
// the box shows them, each with the answer it gives and its text in both
// interfaces (the Japanese ones are those of the programs' own dialogs).
#pragma once

#include <span>

#include "common/ui/model/prompts.h"

namespace ui {

struct BoxButton {
  Answer answer;
  const char* en;
  const char* ja;  // Shift-JIS
};

std::span<const BoxButton> box_buttons(Buttons kind);
// The button's text in the current language (Shift-JIS in Japanese).
const char* box_button_text(const BoxButton& button);

}  // namespace ui
