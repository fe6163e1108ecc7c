// The manager's host inside the IDE: every line, box, command run and
// question of the engine goes out through the forwarders to the common
// module, the OS manager and the debugger, and the series, folders and
// language are the manager object's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/forward/dll_func_wrap.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/project_page.h"

class ManModuleHost : public ManHost {
 public:
  ManModuleHost();
  ~ManModuleHost() override;

  void output_line(std::string_view line) override;
  void output_color_line(std::string_view line, uint32_t color) override;
  int message_box(const ManBoxRequest& box) override;
  int modal(const ManModalRequest& request) override;
  // The UI layer's chooser: in folder mode through the view registered as
  // "ManBrowseForFolder", the files through the runner's file dialog.
  int browse_for_folder(const std::string& title, std::string& folder) override;
  int file_dialog(const ManFileDialogRequest& request, std::vector<std::string>& paths) override;
  int can_save_file(const std::string& path) override;
  int create_backup_file(const std::string& name, const std::string& path) override;
  int remove_backup_file(const std::string& name) override;
  std::vector<std::string> edit_states() override;
  int language_id() const override;
  std::string series_text() const override;
  std::string tool_root() const override;
  std::string module_dir() const override;
  void set_source_base_name(const std::string& path) override;
  void stop_command() override;
  int exec_command(const std::string& command, int to_output) override;
  int exec_redirect_file(const std::string& command, const std::string& file) override;
  std::string update_build_info(int tool_kind, const std::string& source) override;
  void refresh_file(const std::string& path, const std::string& new_path) override;
  void wait_cursor(bool on) override;
  ManProjectPage* project_page() override { return page_; }
  ManRtosConfigurator* rtos_configurator() override;
  void update_manager_info(int event, CManProject* project, CManConfig* config) override;
  void show_project_configs(CManProject* project) override;
  int save_all_files(int ask) override;
  int debugger_loading_on_demand() override;
  int debug_session_running() override;
  int load_target_file() override;
  void add_recent_file(const std::string& path) override;
  std::string active_document_file() override;
  std::string debugger_source_file() override;

  void create_project_page() override;
  void destroy_project_page() override;
  void status_text(const std::string& text) override;
  // The project window's page while one is shown (null: none).
  void set_project_page(ManProjectPage* page) { page_ = page; }

 private:
  ManProjectPage* page_ = nullptr;
  // The tree of a host without a project window (no page maker was
  // installed): the project-file writer walks it as it walks the window's.
  std::unique_ptr<ManProjectPage> memory_page_;
  std::unique_ptr<ManRtosConfigurator> rtos_;
};

// How the window layer shows the wait cursor; none: not shown.
void ManSetWaitCursorShow(std::function<void(bool on)> show);
