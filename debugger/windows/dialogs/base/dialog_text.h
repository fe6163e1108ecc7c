// The texts of the debugger's dialogs by string id, in the session's
// language (Shift-JIS bytes for Japanese), as the models put them into
// their lists and labels, and the registration of those strings and of
// the templates' label texts.
#pragma once

#include <mutex>
#include <span>
#include <string>

#include "common/ui/model/resources.h"

std::string DebDialogText(int string_id);
// Once for the process; later calls do nothing.
void DebRegisterDialogTexts();

// A family of dialogs' own strings and label texts, registered beside the
// dialogs' common ones the first time one of them is asked for.
class DebDialogTexts {
 public:
  constexpr DebDialogTexts(std::span<const ui::StringEntry> strings, std::span<const ui::Translation> labels)
      : strings_(strings), labels_(labels) {}
  void Register();
  // A string of the family (or a common one) in the session's language.
  std::string Text(int string_id);

 private:
  std::span<const ui::StringEntry> strings_;
  std::span<const ui::Translation> labels_;
  std::once_flag once_;
};
