// The texts of the main program's dialogs in the interface's language:
// one template per dialog, its caption and listed controls set from string
// pairs when it opens, and its Cancel button relabelled; and the message
// boxes through which the main program asks its questions.
#pragma once

#include <string>
#include <string_view>

namespace hq {

struct DialogControlText {
  int control;
  int ja, en;
};

struct DialogTextRow {
  int template_id;
  const DialogControlText* controls;
  int control_count;
  int caption_ja, caption_en;  // 0 for none
};

// The dialog as the texts reach it (its window in the program, a record in
// a test).
class LocalisedDialog {
 public:
  virtual ~LocalisedDialog() = default;
  virtual void set_caption(std::string_view text) = 0;
  virtual bool has_control(int id) const = 0;
  virtual std::string control_text(int id) const = 0;
  virtual void set_control_text(int id, std::string_view text) = 0;
  // The dialog font of the language: "ＭＳ Ｐゴシック" 9 points in Japanese,
  // "MS Sans Serif" 8 in English.
  virtual void set_control_font(int id, std::string_view face, int points) = 0;
};

inline constexpr int kCancelButton = 2;

const DialogTextRow* find_dialog_texts(int template_id);
int LocaliseDialog(LocalisedDialog& dialog, int template_id, bool english);

// Questions and notices in a box: the answer (ui::kYes ...).
int AskYesNo(int string_id, unsigned help_context);
int ShowNotSupported(unsigned help_context, bool english);
int MessageBoxText(std::string_view text, unsigned help_context);

}  // namespace hq
