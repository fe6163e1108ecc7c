/*
 * Turns the frame's window calls and dialogs into printed lines, so that a run can be read as
 * text. ConsoleFrame remembers the last title and status to print changes only, and ConsoleRunner
 * answers from values fixed at construction.
 */
#include "tools/hqrun/console_frame.h"

namespace hqrun {

void ConsoleFrame::set_title(const std::string& text) {
  if (text == title_) return;
  title_ = text;
  std::printf("title: %s\n", text.c_str());
}

void ConsoleFrame::panes_changed() {
  // Pane 0 alone is watched; a change in another pane prints nothing.
  const std::string& s = frame_.pane_text(0);
  if (s == status_) return;
  status_ = s;
  std::printf("status: %s\n", s.c_str());
}

bool ConsoleFrame::start_timer(int id, int ms) {
  std::printf("timer %d: %d ms\n", id, ms);
  return true;
}

void ConsoleFrame::kill_timer(int id) { std::printf("timer %d: stopped\n", id); }

void ConsoleFrame::close_frame() {
  closed_ = true;
  std::printf("closed\n");
}

void ConsoleFrame::command_line(const std::string& line) { std::printf("%s\n", line.c_str()); }

int ConsoleRunner::message_box(std::string_view text, ui::Icon, ui::Buttons buttons) {
  last_ = std::string(text);
  std::printf("box: %s\n", last_.c_str());
  // With no answer given, OK/Cancel counts as OK but a yes/no question as No; kYesNoCancel never
  // yields Cancel.
  switch (buttons) {
    case ui::Buttons::kOk: return ui::kOk;
    case ui::Buttons::kOkCancel: return yes_.value_or(true) ? ui::kOk : ui::kCancel;
    case ui::Buttons::kYesNo:
    case ui::Buttons::kYesNoCancel: return yes_.value_or(false) ? ui::kYes : ui::kNo;
  }
  return ui::kCancel;
}

std::optional<std::string> ConsoleRunner::file_dialog(const ui::FileRequest& request) {
  std::printf("file dialog: %s | %s | %s\n", request.title.c_str(), request.filter.c_str(), request.initial.c_str());
  // Each dialog uses up one file; after the last, nothing is returned.
  if (next_file_ >= files_.size()) return std::nullopt;
  return files_[next_file_++];
}

}  // namespace hqrun
