// The engine's host inside the module: the output window, the command
// runner, the save of the editors and the broadcasts go to the common
// module by name; the boxes and dialogs to the IDE host's services when
// one is registered, else each is answered with its least-doing button.
#pragma once

#include <string>

#include "ide/manager/util/host.h"

class ManModuleHost : public ManHost {
 public:
  ManModuleHost(void* common, int language) : common_(common), language_(language) {}

  void output_line(std::string_view line) override;
  void output_color_line(std::string_view line, uint32_t color) override;
  int message_box(const ManBoxRequest& box) override;
  int modal(const ManModalRequest& request) override;
  int can_save_file(const std::string& path) override;
  std::vector<std::string> edit_states() override;
  int language_id() const override { return language_; }
  std::string series_text() const override;
  void stop_command() override;
  int exec_command(const std::string& command, int to_output) override;
  int exec_redirect_file(const std::string& command, const std::string& file) override;
  void update_manager_info(int event, CManProject* project, CManConfig* config) override;
  int save_all_files(int ask) override;
  std::string active_document_file() override;
  ManProjectPage* project_page() override;

  // The common module's function of that name; none without it.
  void* common_function(const char* name) const;

 private:
  void* common_;
  int language_;
};
