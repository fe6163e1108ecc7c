// The application object of Hq513s, without a window system: it chooses
// the interface language, parses the command line, makes the main frame,
// loads the registered modules into their slots behind the version gate,
// binds them, hands them the entry tables and the status bar, and at the
// end closes and releases them in order. There is one per process.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/find_history.h"
#include "ide/main/app/later_services.h"
#include "ide/main/args/command_line.h"
#include "ide/main/dde/app_dde_host.h"
#include "ide/main/frame/placement.h"
#include "ide/main/keys/key_assign_table.h"
#include "ide/main/messages/message_holder.h"
#include "ide/main/modules/customize.h"
#include "ide/main/modules/module_slots.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace hq {

class MainFrame;
class FrameWindow;

// What the process hands the application object.
struct IdeStartup {
  std::vector<std::string> argv;
  // Shift held as the window system started: English.
  bool shift_held = false;
  // Where the first run looks for the installed modules: the program's own
  // folder unless given.
  std::string program_dir;
  // Makes the frame's window for the frame model; null when it cannot.
  std::function<FrameWindow*(MainFrame&)> make_window;
};

// The module file names the first run registers, with their slot names.
struct InstalledModule {
  const char* file;
  const char* name;
};
inline constexpr InstalledModule kInstalledModules[] = {
    {"UxCmn.so", "Common"},     {"UxM513.so", "Manager"},     {"UxOsM513.so", "OsManager"}, {"UxCmZipc.so", "ZIPC"},
    {"UxD513.so", "Debugger"}, {"UxTBAR.so", "Custbar"},     {"UxEc632.so", "EasyCODE"},   {"UxIODef.so", "IODef"},
};

inline constexpr int kJapaneseLanguage = 17, kEnglishLanguage = 9;
inline constexpr const char* kSeries = "513";

class CIdeApp {
 public:
  explicit CIdeApp(IdeStartup startup);
  ~CIdeApp();
  CIdeApp(const CIdeApp&) = delete;
  CIdeApp& operator=(const CIdeApp&) = delete;

  // Non-zero when the IDE is up; 0 ends the program.
  int InitInstance();
  int ExitInstance();
  int CanCloseModules();
  int CloseModules();

  static int FindModuleSlot(std::string_view name) { return hq::FindModuleSlot(name); }
  void* LoadModuleGated(int slot, const std::string& path);
  static void ReadVersionRecord(const std::string& path, VersionRecord& record) { hq::ReadVersionRecord(path, record); }
  // 0 when an INI file takes the place of the registry, else 1.
  int UseIniFileIfSet();

  // The file arguments (command line and drops).
  int AddFileArgument(const std::string& path);
  int OpenFileArguments();

  // The framework's profile calls: the INI file when one is in force, else
  // the registry store.
  std::string GetProfileString(std::string_view section, std::string_view entry, std::string_view def = {}) const;
  int GetProfileInt(std::string_view section, std::string_view entry, int def) const;
  void WriteProfileString(std::string_view section, std::string_view entry, std::string_view value);
  void DeleteProfileValue(std::string_view section, std::string_view entry);
  void WriteProfileInt(std::string_view section, std::string_view entry, int value);
  bool FlushProfile();
  plat::RegistryStore& registry() { return *registry_; }

  // State other parts of the program read.
  const std::string& series() const { return series_; }
  const std::string& app_name() const { return app_name_; }
  const std::string& ideClassName() const { return ide_class_name_; }
  int englishUi() const { return english_ui_; }
  int languageId() const { return language_id_; }
  void set_language(bool english);
  int initialised() const { return initialised_; }
  StartSwitches& switches() { return switches_; }
  FileArguments& file_arguments() { return files_; }
  const std::string& program_path() const { return program_path_; }
  MessageHolder& messages() { return messages_; }
  ModuleSlots& module_slots() { return slots_; }
  const ModuleSlots& module_slots() const { return slots_; }
  MainFrame* frame() { return frame_.get(); }
  ui::FindHistory& find_texts() { return find_texts_; }
  ui::FindHistory& find_directories() { return find_directories_; }
  ui::FindHistory& find_file_types() { return find_file_types_; }
  FramePlacement& placement() { return placement_; }
  const CustomizeResult& customization() const { return customization_; }
  // The recent source files, newest last (notice code 9).
  std::vector<std::string>& recent_sources() { return recent_sources_; }
  const std::string& help_path() const { return help_path_; }
  void set_help_path(std::string path) { help_path_ = std::move(path); }
  const std::string& tool_root() const { return tool_root_; }
  void set_tool_root(std::string root) { tool_root_ = std::move(root); }
  // Whether the frame shows its tab strip.
  bool tab_on() const { return tab_on_; }
  void set_tab_on(bool on) { tab_on_ = on; }

  // Later work plugs in here; until then the stand-ins of later_services.h.
  CommandBodies& bodies() { return *bodies_; }
  void set_bodies(std::unique_ptr<CommandBodies> bodies) { bodies_ = std::move(bodies); }
  KeyTableLink& keys() { return *keys_; }
  void set_keys(std::unique_ptr<KeyTableLink> keys);
  // The real key table; null when a test put a stand-in in its place.
  CKeyAssignTable* key_table() { return key_table_; }

  // The DDE service (off until start-up's end, and when its socket
  // cannot be made).
  CDdeServer& dde() { return *dde_; }
  AppDdeHost& dde_host() { return *dde_host_; }

  // The entry tables handed to the common module.
  void* const* frame_entries() const;
  void* const* debugger_entries() const;

 private:
  bool LoadModules();
  // The splash goes when start-up fails; returns 0.
  int StartFailed();
  bool LoadCommonModule();
  bool LoadOtherModules();
  void RegisterInstalledModules();
  std::string ModulePath(const std::string& key, int slot) const;
  void InitModule(int slot, bool common);
  void RecoverBackups();

  IdeStartup startup_;
  std::string series_ = kSeries;
  std::string app_name_;
  std::string ide_class_name_;
  int english_ui_ = 1;
  int language_id_ = kEnglishLanguage;
  StartSwitches switches_;
  FileArguments files_;
  std::string program_path_;
  MessageHolder messages_;
  ModuleSlots slots_;
  int initialised_ = 0;
  std::string help_path_, tool_root_;
  ui::FindHistory find_texts_{ui::FindHistory::Compare::kExact};
  ui::FindHistory find_directories_{ui::FindHistory::Compare::kNoCase};
  ui::FindHistory find_file_types_{ui::FindHistory::Compare::kNoCase};
  FramePlacement placement_;
  CustomizeResult customization_;
  std::vector<std::string> recent_sources_;
  std::unique_ptr<plat::RegistryStore> registry_;
  std::optional<plat::ProfileFile> ini_;
  std::unique_ptr<CommandBodies> bodies_;
  std::unique_ptr<KeyTableLink> keys_;
  CKeyAssignTable* key_table_ = nullptr;
  bool keys_loaded_ = false;
  bool settings_loaded_ = false;
  bool tab_on_ = true;
  std::unique_ptr<AppDdeHost> dde_host_;
  std::unique_ptr<CDdeServer> dde_;
  std::unique_ptr<MainFrame> frame_;
  FrameWindow* window_ = nullptr;
};

// The "Key%d" lines in the application's profile.
class AppKeyProfile final : public KeyProfile {
 public:
  explicit AppKeyProfile(CIdeApp& app) : app_(app) {}
  std::string get(std::string_view name) const override;
  void set(std::string_view name, std::string_view value) override;
  void remove(std::string_view name) override;

 private:
  CIdeApp& app_;
};

// The one application object, null before it is made and after it goes.
CIdeApp* app();

// The registry key of the program's profile, below the user's hive.
inline constexpr const char* kProfileKey = "Software\\Kelvora\\Meridax\\Meridax513";
inline constexpr const char* kAddinKey = "AddinDLL";

}  // namespace hq
