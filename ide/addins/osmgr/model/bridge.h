// The real-time-OS configurator's bridge: it loads the configurator
// registered under AddinDLL\RConfig, gives it the life of an IDE module,
// relays the manager's events to it and lists it in the version report.
// The configurator is handed the bridge's own handle where it expects the
// common module's, so what it looks up by name lands in the bridge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ide/shared/host_link.h"
#include "ide/shared/host_records.h"

namespace osmgr {

inline constexpr const char* kRConfigKey = "AddinDLL\\RConfig";
inline constexpr const char* kIdeRoot = "Software\\Kelvora\\Meridax\\Meridax513";
inline constexpr int kAboutLine = 1024;
inline constexpr const char* kModuleSeparator = "- - - - - - - - - - - - - - - - - - - - - - - - - - - -";
inline constexpr const char* kDottedLine = "-  -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  -  -";
// Manager events and the project kind the configurator follows.
inline constexpr int kEventProjectOpened = 0, kEventProjectClosed = 1, kConfiguredProject = 4,
                     kConfigurationMember = 8;

struct ConfigModule {
  void* handle = nullptr;
  std::string path;
};

// The four numbers of ProductVersion, -1 for each one the file does not
// give.
struct ProductVersion {
  int n[4] = {-1, -1, -1, -1};
};
ProductVersion product_version(const std::string& path);
// "VxxLyy" when the fourth number is not 0, else "VxxLyyRzz"; empty
// without a version.
std::string version_text(const ProductVersion& v);

class OsBridge {
 public:
  void init_dll(void* common, const char* series, int language);
  int init_instance() { return ide::main_window() != nullptr ? 1 : 0; }
  // self: the bridge's own handle, given to the configurator.
  void ready_for_init_instance(void* self);
  void exit_dll();
  int pre_translate(const ide::HostMessage* message);
  void update_manager_info(int event);
  int about_count();
  int hidden_count();
  // Copies line index into text (1024 bytes); an index past the lines
  // leaves text as it was.
  void about_line(int index, char* text) const { copy(about_, index, text); }
  void hidden_line(int index, char* text) const { copy(hidden_, index, text); }

  // The pass-through calls the bridge answers itself, or in part.
  int add_project_type(int32_t* index, char* buffer, int size) const;
  void open_config_page(const char* path) const;
  int next_kernel_header(intptr_t* position, char* buffer, int size, const char* base) const;
  void make_header_command_line(char* line, int line_size, char* second, int second_size, char* third,
                                int third_size, int32_t flag) const;

  // The manager's calls as the configurator makes them through the bridge,
  // translated for an older configurator.
  int next_filename(int32_t kind, intptr_t* position, char* buffer, int size) const;
  int add_member(const char* path, int32_t value, int32_t kind);
  int del_member(const char* path, int32_t value);
  int project_dir(char* buffer, int size) const;
  void set_include_path(intptr_t a, intptr_t b, const char* path, intptr_t c, intptr_t d) const;
  bool member_edit() const { return member_edit_; }
  const std::string& object_dir() const { return object_dir_; }
  // For tests: compatibility mode by hand.
  void set_compatibility(bool on) { compatibility_ = on; }

  bool compatibility() const { return compatibility_; }
  // The configurator in use, null without one.
  const ConfigModule* current() const;
  void* manager() const { return manager_; }
  void* common() const { return common_; }
  int project_kind() const { return project_kind_; }
  const std::string& configuration_member() const { return member_; }
  // A configurator's function by name, null when it has none.
  void* configurator_function(const char* name) const;

 private:
  static void copy(const std::vector<std::string>& lines, int index, char* text);
  bool fill_member();
  // The rcf.lib member kept in step with the object directory; false when
  // the configurator is not to hear the event.
  bool member_upkeep(int event);
  void* manager_function(const char* name) const;
  // The project page folder new members go into: "VANTOS", else
  // "Source Files".
  intptr_t folder() const;
  std::vector<std::string> rcf_members() const;
  bool member_edit_ = false;
  std::string object_dir_;
  void* common_ = nullptr;
  void* self_ = nullptr;
  void* manager_ = nullptr;
  std::string series_;
  int language_ = 0;
  std::vector<ConfigModule> configurators_;
  int current_ = -1;
  bool compatibility_ = false;
  int project_kind_ = -1;
  std::string member_;
  std::vector<std::string> about_, hidden_;
};

OsBridge* module_object();
void create_module_object();
void delete_module_object();

}  // namespace osmgr
