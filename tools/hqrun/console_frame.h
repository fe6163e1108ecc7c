// The main frame's window as hqrun has it: what the frame shows is printed
// as lines, message boxes are answered as the command line says, and the
// monitoring timer never ticks on its own.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/prompts.h"
#include "ide/main/frame/main_frame.h"

namespace hqrun {

class ConsoleFrame : public hq::FrameWindow {
 public:
  explicit ConsoleFrame(hq::MainFrame& frame) : frame_(frame) {}
  void set_title(const std::string& text) override;
  void panes_changed() override;
  void menu_changed() override {}
  bool start_timer(int id, int ms) override;
  void kill_timer(int id) override;
  void show_frame(int) override {}
  void close_frame() override;
  void command_line(const std::string& line) override;
  bool closed() const { return closed_; }

 private:
  hq::MainFrame& frame_;
  std::string title_;
  std::string status_;
  bool closed_ = false;
};

class ConsoleRunner : public ui::Runner {
 public:
  ConsoleRunner(std::optional<bool> yes, std::vector<std::string> files) : yes_(yes), files_(std::move(files)) {}
  int message_box(std::string_view text, ui::Icon icon, ui::Buttons buttons) override;
  // Printed as asked (title, filter, the folder it starts in), answered by
  // the next of the files given.
  std::optional<std::string> file_dialog(const ui::FileRequest& request) override;
  std::optional<uint32_t> colour_dialog(uint32_t) override { return std::nullopt; }
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice&) override { return std::nullopt; }
  int modal(const ui::ModalRequest&) override { return ui::kCancel; }
  const std::string& last() const { return last_; }

 private:
  std::optional<bool> yes_;
  std::vector<std::string> files_;
  size_t next_file_ = 0;
  std::string last_;
};

}  // namespace hqrun
