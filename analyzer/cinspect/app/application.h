// The analyser's application object: the process-wide state every window
// of CINSPECT reads (the language, the open analysis project and its
// files, the settings of the registry area, the run flags), its start-up
// in the order the program has always followed, and the document
// templates of its views.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/cinspect/app/ana_project.h"
#include "analyzer/cinspect/app/command_line.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/app/settings.h"
#include "analyzer/cinspect/database/project_file.h"
#include "analyzer/cinspect/options/compiler_data.h"
#include "analyzer/cinspect/options/tool_env.h"
#include "common/srcgui/editor/ext_editor_settings.h"
#include "platform/registry_store.h"

namespace cinspect {

class CMainFrame;

// A document template of the program: its resource id, document and view
// class names, and the factory its view registers once it exists.
struct TemplateRow {
  int resource_id;
  const char* document;
  const char* view;
  const char* frame;  // null: the framework's child frame
};
inline constexpr int kTemplateCount = 20;
extern const std::array<TemplateRow, kTemplateCount> kDocumentTemplates;

struct DocumentTemplate {
  const TemplateRow* row = nullptr;
  // Opens a document of the template; empty while its view has not landed.
  std::function<bool(const std::string& path)> open;
};

// Where the program is and what the user runs.
struct ProgramPlace {
  std::string program_path;  // the program file, absolute
  std::string lumtra;        // $LUMTRA, "" when unset
};

// The folder above the program's bin/ folder ("/opt/m/bin/CINSPECT" gives
// "/opt/m"); a program in a folder of one component keeps that folder
// ("/bin/CINSPECT" gives "/bin").
// The text a start that cannot reach the window system ends with, in the
// interface's language; chooses that language.
std::string framework_failure_text(int argc, char** argv);
std::string install_folder_of(const std::string& program_path);
// $LUMTRA when set, else install_folder_of; without a final '/'.
std::string tool_root_of(const ProgramPlace& place);
// A stored install folder is used only while it holds the suite's tools.
bool is_tool_tree(const std::string& folder);
// The help file of the language: lib/CINSPECTE.HLP or lib/CINSPECT.HLP
// under the folder above the program's folder.
std::string help_file_of(const std::string& program_path, bool english);

class CInspectApp {
 public:
  // The store is the user's unless a test names one.
  explicit CInspectApp(plat::RegistryStore* store = nullptr);
  ~CInspectApp();
  CInspectApp(const CInspectApp&) = delete;
  CInspectApp& operator=(const CInspectApp&) = delete;

  // The one application object of the process (null before it exists).
  static CInspectApp* instance();

  // Start-up up to the creation of the main frame: the registry area,
  // the install folder, the command line, the language, the templates,
  // the help file, the settings, the project object, the bar-state check.
  void start(const ProgramPlace& place, const std::vector<std::string>& args);
  // Start-up after the main window shows: the folders, the tool root,
  // the keyword files, the display settings.
  void start_after_frame();

  void LoadSettings();
  void SaveSettings();
  // Writes the store's pending values; false when it could not.
  bool flush_settings();

  void AddFindString(std::string_view text) { find_strings.add(text); }
  void AddFindFolder(std::string_view text) { find_folders.add(text); }
  void AddFindFileType(std::string_view text) { find_file_types.add(text); }
  int GetFindStringAt(int i, char* buffer, size_t size) const { return find_strings.get_at(i, buffer, size); }
  int GetFindFolderAt(int i, char* buffer, size_t size) const { return find_folders.get_at(i, buffer, size); }
  int GetFindFileTypeAt(int i, char* buffer, size_t size) const { return find_file_types.get_at(i, buffer, size); }

  // The settings of another company's key in place of this one (while
  // an IDE project is imported).
  void SwitchRegistryKey(std::string_view company);

  // INI files: analysis and IDE project files, the scratch file.
  static bool SetIniInt(std::string_view section, std::string_view key, int32_t value, const std::string& path);
  static bool SetIniString(std::string_view section, std::string_view key, std::string_view text,
                           const std::string& path);
  static int32_t GetIniInt(std::string_view section, std::string_view key, int32_t def, const std::string& path);
  static std::string GetIniString(std::string_view section, std::string_view key, const char* def,
                                  const std::string& path);
  bool WriteScratchInt(std::string_view section, std::string_view key, int32_t value);
  bool WriteScratchString(std::string_view section, std::string_view key, std::string_view text);
  // Each reports a file that cannot be made through the file-error box.
  bool WriteDefaultCompOptAnsi32(const std::string& path);
  bool CanCreateFile(const std::string& path);
  bool CreateUserKeywordFile(const std::string& path);

  plat::RegistryStore& store() { return *store_; }
  plat::AppProfile& profile() { return *profile_; }

  // The command line as start-up parsed it.
  CInspectCommandLineInfo command_line;

  // Language.
  bool english_interface = false;
  bool japanese_system = false;
  bool english_messages = false;
  bool japanese_resources = true;
  bool test_mode = false;
  bool command_echo = false;

  // Folders.
  std::string program_path;
  std::string install_folder;
  std::string tool_root;  // without a final '/'
  std::string tool_root_override;
  std::string start_folder;
  std::string help_file;
  std::string compiler_library_folder;
  std::array<std::string, 5> keyword_files;
  std::string shipped_keyword_folder, user_keyword_folder;
  // A keyword file's path: the user's copy when there is one, else the
  // shipped one; the folder the editor reads a kind's file from.
  std::string keyword_path(const std::string& name) const;
  std::string keyword_folder(short kind) const;
  // The external editors.
  srcgui::CExtEditorSettings ext_editors;
  std::string scratch_ini;

  // Settings.
  OptionValues options;
  EnvironmentValues environment;
  EditorValues editor;
  EditorDisplaySettings display{};
  std::array<std::string, 4> compiler_dirs;
  // Each family's compiler folder and the environment of its runs.
  ToolEnvs tool_envs;
  void setup_tool_envs();
  // The core CPU macro of the chosen chip series, or the override an
  // imported project gave ("" for none).
  std::string cpu_macro;
  int option_target = 0;
  FindHistory find_strings, find_folders{FindHistory::Compare::kNoCase}, find_file_types{FindHistory::Compare::kNoCase};

  // Run state; the workers write these words, the interface thread reads them.
  int error_jump = 0;
  int stop_request = 0;
  int keep_compiling = 0;
  int compile_running = 0;
  int version_accepted = 0;

  // The open project.
  CAnaProject project;
  ProjectFiles project_files;
  bool project_open = false;
  bool project_opening = false;
  std::string project_name;
  std::string project_folder;
  // The family option files of the project folder and the working form
  // of each family's options (made when a project opens).
  std::array<std::string, kFamilyCount> option_files;
  std::array<std::unique_ptr<CCompilerData>, kFamilyCount> compilers;
  int chip_sub_kind = 0;
  std::string chip;
  bool file_selected = false;  // the context menu's condition "file selected"

  std::vector<DocumentTemplate> templates;
  // The main frame while it exists (the bar accessors reach it).
  CMainFrame* main_frame = nullptr;

 private:
  void choose_language();
  void settle_install_folder(const ProgramPlace& place);

  std::unique_ptr<plat::RegistryStore> own_store_;
  plat::RegistryStore* store_;
  std::optional<plat::AppProfile> profile_;
};

}  // namespace cinspect
