#include "ide/manager/shell/forward/module_host.h"

#include "ide/manager/util/rtos_configurator.h"

ManModuleHost::ManModuleHost() = default;
ManModuleHost::~ManModuleHost() = default;
void ManModuleHost::output_line(std::string_view) {}
void ManModuleHost::output_color_line(std::string_view, uint32_t) {}
int ManModuleHost::message_box(const ManBoxRequest& box) { return ManLeastAnswer(box.style); }
int ManModuleHost::modal(const ManModalRequest&) { return kManAnswerCancel; }
int ManModuleHost::can_save_file(const std::string&) { return 0; }
int ManModuleHost::create_backup_file(const std::string&, const std::string&) { return 0; }
int ManModuleHost::remove_backup_file(const std::string&) { return 0; }
std::vector<std::string> ManModuleHost::edit_states() { return {}; }
int ManModuleHost::language_id() const { return kManLanguageEnglish; }
std::string ManModuleHost::series_text() const { return "513"; }
std::string ManModuleHost::tool_root() const { return ManHost::tool_root(); }
std::string ManModuleHost::module_dir() const { return ManHost::module_dir(); }
void ManModuleHost::set_source_base_name(const std::string&) {}
void ManModuleHost::stop_command() {}
int ManModuleHost::exec_command(const std::string&, int) { return -1; }
int ManModuleHost::exec_redirect_file(const std::string&, const std::string&) { return -1; }
std::string ManModuleHost::update_build_info(int, const std::string&) { return {}; }
void ManModuleHost::refresh_file(const std::string&, const std::string&) {}
ManRtosConfigurator* ManModuleHost::rtos_configurator() { return nullptr; }
void ManModuleHost::update_manager_info(int, CManProject*, CManConfig*) {}
void ManModuleHost::show_project_configs(CManProject*) {}
int ManModuleHost::save_all_files(int) { return 1; }
int ManModuleHost::debugger_loading_on_demand() { return 0; }
int ManModuleHost::debug_session_running() { return 0; }
int ManModuleHost::load_target_file() { return -1; }
void ManModuleHost::add_recent_file(const std::string&) {}
std::string ManModuleHost::active_document_file() { return {}; }
std::string ManModuleHost::debugger_source_file() { return {}; }
