/*
 * Holds the program's shared state and brings it up in stages. The constructor binds a settings
 * store and publishes the object through a global pointer; start then settles folders, command
 * line, language and settings, in that order, and start_after_frame builds the keyword paths and
 * tool environments from the tool root and family that start left behind. Settings travel from the
 * store into member structures and partly on into the open project, and SaveSettings carries them
 * back. The free functions at the top derive folders from the program path and need no application
 * object, and the INI helpers near the end work on whatever file path they are given.
 */
#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/whole_file.h"

#include "common/srcgui/editor/editor_document.h"
#include "platform/user_config.h"

#include <unistd.h>

#include <cstdio>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/paths.h"
#include "common/msg/language.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "platform/kanji.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/tempfile.h"

namespace cinspect {

// Resource id 153 is shared by many rows and CGlobalDoc stands in two, so neither picks out a
// single row; a lookup has to take the view class into account. The application's templates list
// keeps pointers into this table.
const std::array<TemplateRow, kTemplateCount> kDocumentTemplates = {{
    {157, "CIntEditorDoc", "CIntEditorView", nullptr},
    {154, "CAnaDoc", "CAnaView", nullptr},
    {152, "CFunclistDoc", "CFuncListViewEx", nullptr},
    {153, "CGlobalDoc", "CGlobalView", nullptr},
    {153, "CGlobalDoc", "CGlobalViewEx", nullptr},
    {153, "CRefAssDoc", "CRefAssView", nullptr},
    {153, "CTotalSizeDoc", "CTotalSizeView", nullptr},
    {153, "CDependencyDoc", "CDependencyView", nullptr},
    {153, "CArgChkDoc", "CArgChkView", nullptr},
    {153, "CArgGraphDoc", "CArgGraphView", nullptr},
    {153, "CSummaryDoc", "CSummaryView", nullptr},
    {153, "CLogicDoc", "CLogicView", nullptr},
    {153, "CXrefcDoc", "CXrefcView", nullptr},
    {153, "CGraphTDoc", "CGraphTView", nullptr},
    {153, "CChkInlineDoc", "CChkInlineView", nullptr},
    {153, "CChkConstDoc", "CChkConstView", nullptr},
    {153, "CDirectChkDoc", "CDirectChkView", "CStatusBarFrame"},
    {153, "CDupFuncDoc", "CDupFuncView", nullptr},
    {153, "CDupVariDoc", "CDupVariView", nullptr},
    {153, "CChkStaticDoc", "CChkStaticView", nullptr},
}};

namespace {

// Set by the constructor and cleared by the destructor, but only by the object it still points to,
// so destroying an older object leaves a newer one published.
CInspectApp* g_app = nullptr;

// The folder part of a path without its final separator ("" when none).
std::string folder_of(const std::string& path) {
  const size_t at = plat::last_separator(path);
  if (at == std::string::npos) return {};
  // A separator at position 0 is the root itself: "/CINSPECT" gives "/", where cutting it off
  // would give an empty string and read as no folder at all.
  return at == 0 ? std::string("/") : path.substr(0, at);
}

// Every message language other than plain ASCII counts as Japanese here.
bool japanese_lumlang() { return msg::message_language() != plat::kAscii; }

}  // namespace

std::string framework_failure_text(int argc, char** argv) {
  // Told before the application exists: the language is the one its start
  // will choose, from the English switch and the user's language.
  CInspectCommandLineInfo early;
  // The parser gets the arguments without the program name, so argc has to be at least 1.
  early.parse(std::vector<std::string>(argv + 1, argv + argc));
  ui::set_language(!early.english && japanese_lumlang() ? ui::Language::kJapanese : ui::Language::kEnglish);
  return std::string(ui::text(ids::kFrameworkFailed));
}

std::string install_folder_of(const std::string& program_path) {
  const std::string folder = folder_of(program_path);
  // The folder's last component goes unless it is the only one.
  const size_t at = plat::last_separator(folder);
  if (at == std::string::npos || at == 0) return folder;
  return folder.substr(0, at);
}

std::string tool_root_of(const ProgramPlace& place) {
  if (!place.lumtra.empty()) {
    // The loop stops at one character so that a root of "/" survives, while "/opt/m//" is trimmed
    // to "/opt/m".
    std::string root = place.lumtra;
    while (root.size() > 1 && plat::ends_with_separator(root)) root.pop_back();
    return root;
  }
  return install_folder_of(place.program_path);
}

bool is_tool_tree(const std::string& folder) {
  return !folder.empty() && ::access(plat::join(folder, "bin/anadrv").c_str(), X_OK) == 0;
}

std::string help_file_of(const std::string& program_path, bool english) {
  return plat::join(install_folder_of(program_path), english ? "lib/CINSPECTE.HLP" : "lib/CINSPECT.HLP");
}

// own_store_ is declared before store_ and so is initialised first, which lets store_ take its
// pointer. A store passed in is not owned and has to outlive this object.
CInspectApp::CInspectApp(plat::RegistryStore* store)
    : own_store_(store == nullptr ? std::make_unique<plat::RegistryStore>(kRegistryRoot) : nullptr),
      store_(store != nullptr ? store : own_store_.get()) {
  profile_.emplace(store_);
  g_app = this;
  for (const TemplateRow& row : kDocumentTemplates) templates.push_back({&row, {}});
}

CInspectApp::~CInspectApp() {
  if (!scratch_ini.empty()) ::unlink(scratch_ini.c_str());
  if (g_app == this) g_app = nullptr;
}

CInspectApp* CInspectApp::instance() { return g_app; }

// Only an empty entry is filled in. A stored folder that fails the tool test is passed over for
// this run but stays in the profile, so it counts again once its tools are back.
void CInspectApp::settle_install_folder(const ProgramPlace& place) {
  const std::string stored = profile().get_string("StartUp", "InstallDir", "");
  const std::string own = install_folder_of(place.program_path);
  if (stored.empty()) profile().write_string("StartUp", "InstallDir", own);
  // A stored folder that no longer holds the tools (a moved or second
  // installation) would make this program run another tree's tools.
  install_folder = !stored.empty() && is_tool_tree(stored) ? stored : own;
}

// Assigns only what differs from the member defaults: in the plain Japanese case english_interface
// stays false and japanese_resources stays true, so it relies on a freshly built object. With the
// English switch on a Japanese system, japanese_system is still true while interface, resources
// and messages are English.
void CInspectApp::choose_language() {
  // The user's and the system's language are Japanese as the console
  // tools decide it.
  const bool japanese = japanese_lumlang();
  if (command_line.english) {
    english_interface = true;
    japanese_resources = false;
    japanese_system = japanese;
    english_messages = true;
  } else if (japanese) {
    japanese_system = true;
    english_messages = false;
  } else {
    english_interface = true;
    english_messages = true;
    japanese_resources = false;
  }
  ui::set_language(english_interface ? ui::Language::kEnglish : ui::Language::kJapanese);
  // File names are read in Shift-JIS under the Japanese interface, so a
  // trail byte is never taken for a separator.
  plat::set_name_code(english_interface ? plat::kAscii : plat::kSjis);
}

// The order matters: the command line is parsed before the language is chosen because its English
// switch decides it, and the settings are loaded before the project fields below copy their
// starting values from options.
void CInspectApp::start(const ProgramPlace& place, const std::vector<std::string>& args) {
  program_path = place.program_path;
  settle_install_folder(place);
  command_line.parse(args);
  command_echo = command_line.tool_view;
  test_mode = command_line.test_mode;
  choose_language();
  help_file = help_file_of(program_path, english_interface);
  // Every help button and command asks it, and says so while it is not there.
  ui::set_help_file(help_file);
  LoadSettings();
  project.first_word = 0;
  project.source_count = project.stack_count = project.header_count = 0;
  project.default_view = 0;
  project.tavro = options.tavr;
  project.family = options.select_tool;
  project.warning_level = options.warning;
  project.option_text = options.option;
  project.state = 3;
  project.ramconst = 0;
  project.memory_model = 0;
  project.rp = 0;
  CheckBarStateVersion(*store_, program_version_stamp());
  // This may differ from install_folder: $LUMTRA decides here when set, and the stored InstallDir
  // entry plays no part.
  tool_root = tool_root_of(place);
}

// Needs start to have run. A start_folder set beforehand is kept; otherwise the current directory
// is taken, and if that cannot be read the output folder stays empty.
void CInspectApp::start_after_frame() {
  if (start_folder.empty()) {
    char cwd[plat::kPathMax];
    if (::getcwd(cwd, sizeof cwd) != nullptr) start_folder = cwd;
  }
  project.output_folder = start_folder;
  // The shipped keyword lists lie in the tool root's lib/513/; the user's
  // own copies, which the keyword editor writes, in the configuration
  // folder take their place once they exist.
  shipped_keyword_folder = plat::join(tool_root, "lib/513");
  user_keyword_folder = plat::user_config_dir() + "cinspect";
  // keyword_path reads both keyword folders, so they have to be set before these slots are filled.
  keyword_files[0] = keyword_path(srcgui::kKeywordFileC);
  keyword_files[1].clear();
  keyword_files[2] = keyword_path(srcgui::kKeywordFileAsm);
  keyword_files[3] = keyword_path(srcgui::kKeywordFileExt);
  const std::string default_user = plat::join(user_keyword_folder, "FuncDefKWFileEx.txt");
  // An existing user file is left alone, and a failure to create one does not stop start-up. The
  // profile entry read next may name a different file altogether.
  if (plat::make_directories(user_keyword_folder)) CreateUserKeywordFile(default_user);
  keyword_files[4] = profile().get_string(kPage2, "UserFuncFile", default_user);
  // Family 2 gives lib/318 and family 1 gives lib/513; any other value, 3 included, ends at
  // lib/742.
  compiler_library_folder = plat::join(tool_root, "lib/" + std::string(project.family == 2 ? "318" : project.family == 1 ? "513" : "742"));
  LoadEditorDisplaySettings(profile(), display);
  // Set after the display settings are loaded, so that slot 4 decides the user function file
  // whatever the load put there.
  display.user_func_file = keyword_files[4];
  setup_tool_envs();
}

// A non-empty override replaces the tool root for all families. The roots, compiler folders and
// message language are taken as they stand at the call, so a later change to them needs another
// call.
void CInspectApp::setup_tool_envs() {
  const std::string root = tool_root_override.empty() ? tool_root : tool_root_override;
  for (int f = 0; f < kFamilyCount; ++f)
    SetupToolEnv(tool_envs[static_cast<size_t>(f)], f, compiler_dirs[static_cast<size_t>(f)], root, english_messages);
}

std::string CInspectApp::keyword_path(const std::string& name) const {
  const std::string own = plat::join(user_keyword_folder, name);
  // A user copy that exists but cannot be read also falls through to the shipped file. The shipped
  // path is returned without a check that the file is there.
  if (plat::input_state(own) == plat::InputState::kReadable) return own;
  return plat::join(shipped_keyword_folder, name);
}

std::string CInspectApp::keyword_folder(short kind) const {
  const char* name = srcgui::keyword_file_of_kind(kind);
  if (name == nullptr) return shipped_keyword_folder;
  return plat::directory_of(keyword_path(name));
}

void CInspectApp::LoadSettings() {
  ext_editors.Load(*store_);
  load_options(profile(), options);
  load_environment(profile(), environment);
  load_editor_values(profile(), editor);
  for (size_t i = 0; i < compiler_dirs.size(); ++i) compiler_dirs[i] = profile().get_string(kCompilerSections[i], "CompilerDir", "");
}

// The project's values are copied into options first, because save_options writes from there; the
// other way round would store the values from before the project changed them.
void CInspectApp::SaveSettings() {
  options.option = project.option_text;
  options.tavr = project.tavro;
  options.select_tool = project.family;
  save_options(profile(), options);
  save_environment(profile(), environment);
  save_editor_values(profile(), editor);
  SaveEditorDisplaySettings(profile(), display);
  ext_editors.Save(*store_);
  for (size_t i = 0; i < compiler_dirs.size(); ++i) profile().write_string(kCompilerSections[i], "CompilerDir", compiler_dirs[i]);
}

bool CInspectApp::flush_settings() { return store_->flush(); }

void CInspectApp::SwitchRegistryKey(std::string_view company) {
  // Flushed first because the assignment below destroys a store this object owns, along with
  // whatever it had pending. The profile is rebuilt since it was made over the old store. Settings
  // already in memory do not change until LoadSettings runs again.
  store_->flush();
  own_store_ = std::make_unique<plat::RegistryStore>("Software\\" + std::string(company) + "\\C Inspector");
  store_ = own_store_.get();
  profile_.emplace(store_);
}

bool CInspectApp::SetIniInt(std::string_view section, std::string_view key, int32_t value, const std::string& path) {
  return SetIniString(section, key, std::to_string(value), path);
}

bool CInspectApp::SetIniString(std::string_view section, std::string_view key, std::string_view text,
                               const std::string& path) {
  // The views are copied into strings because the profile call takes C strings and a view need not
  // end with a null.
  return plat::write_private_profile_string(std::string(section).c_str(), std::string(key).c_str(),
                                            std::string(text).c_str(), path);
}

int32_t CInspectApp::GetIniInt(std::string_view section, std::string_view key, int32_t def, const std::string& path) {
  return plat::get_private_profile_int(std::string(section).c_str(), std::string(key).c_str(), def, path);
}

std::string CInspectApp::GetIniString(std::string_view section, std::string_view key, const char* def,
                                      const std::string& path) {
  // The result is limited by this buffer, so a value that does not fit into 4096 bytes does not
  // come back whole. A null default is read as an empty one.
  char buffer[4096];
  const size_t n = plat::get_private_profile_string(std::string(section).c_str(), std::string(key).c_str(),
                                                    def != nullptr ? def : "", buffer, sizeof buffer, path);
  return std::string(buffer, n);
}

// Returns false without writing while no scratch file is named.
bool CInspectApp::WriteScratchInt(std::string_view section, std::string_view key, int32_t value) {
  return !scratch_ini.empty() && SetIniInt(section, key, value, scratch_ini);
}

bool CInspectApp::WriteScratchString(std::string_view section, std::string_view key, std::string_view text) {
  return !scratch_ini.empty() && SetIniString(section, key, text, scratch_ini);
}


bool CInspectApp::WriteDefaultCompOptAnsi32(const std::string& path) { return write_whole_file(path, "-Xc "); }

// Answers by really writing an empty file, so it belongs on a path whose content is not needed.
bool CInspectApp::CanCreateFile(const std::string& path) { return write_whole_file(path, ""); }

// False means either that something already stands at the path, readable or not, or that the write
// failed; callers cannot tell the two apart.
bool CInspectApp::CreateUserKeywordFile(const std::string& path) {
  if (plat::input_state(path) != plat::InputState::kMissing) return false;
  return write_whole_file(path, std::string(ui::text(ids::kDefaultUserKeywords)) + "\n");
}

}  // namespace cinspect
