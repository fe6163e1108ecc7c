/*
 * Takes the checker from start-up to exit, keeping its state in one application object and its
 * lasting settings in a registry-like store. start() runs the steps in an order they depend on:
 * the install folder is stored before the compiler folder falls back on it, and the command line
 * is parsed before the language is chosen. Option file paths then follow the target family, and a
 * scratch folder is made for this run. Of these steps, only a failed scratch folder makes start()
 * return false. ExitInstance() empties that folder, saves the find histories and flushes the
 * store.
 */
#include "checker/cverify/model/checker_app.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "checker/cverify/model/ids.h"
#include "common/msg/language.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "platform/paths.h"
#include "platform/user_config.h"

namespace cverify {

namespace {

// The application constructed last, not owned here; null when there is none.
CheckerApp* g_app = nullptr;

constexpr std::string_view kStartUp = "StartUp";
// Same order as the lists in LoadFindHistories and SaveFindHistories, which pair them by index.
constexpr std::string_view kFindSections[3] = {"Editor\\Find\\String", "Editor\\Find\\Directory",
                                               "Editor\\Find\\FileType"};

// Lets "/opt/m/" compare equal to a stored "/opt/m"; the size test keeps a lone "/" whole.
std::string without_final_separator(std::string s) {
  while (s.size() > 1 && plat::ends_with_separator(s)) s.pop_back();
  return s;
}

}  // namespace

// Cuts the path twice, at the program's name and at its folder's name. A path without a separator
// gives an empty string.
std::string install_folder_of(const std::string& program_path) {
  const size_t at = plat::last_separator(program_path);
  if (at == std::string::npos) return {};
  const std::string folder = at == 0 ? std::string("/") : program_path.substr(0, at);
  const size_t up = plat::last_separator(folder);
  // "/bin/cverify" has the folder "/bin", whose only separator is at 0; cutting there would leave
  // nothing, so "/bin" is the answer.
  if (up == std::string::npos || up == 0) return folder;
  return folder.substr(0, up);
}

std::string caret_pane_text(std::string_view position) {
  auto part = [&](size_t from) {
    // The start is clamped because substr throws when it lies past the end; a short position gives
    // an empty part instead.
    std::string_view s = position.substr(std::min(from, position.size()), 10);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\0')) s.remove_suffix(1);
    return std::string(s);
  };
  std::string text(ui::text(ids::kCaretText));
  const std::string line = part(0), column = part(10);
  // Each placeholder is searched for by itself, so a translation may put them in either order or
  // leave one out.
  if (const size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, line);
  if (const size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, column);
  return text;
}

std::string caret_position_text(long line, long column) {
  char text[48];
  std::snprintf(text, sizeof text, "%-10ld%-10ld", line, column);
  return text;
}

bool japanese_interface(std::string_view lumlang, bool force_english) {
  return msg::language_of(lumlang) != plat::kAscii && !force_english;
}

// The initialisers rely on the members' declaration order: own_store_, then store_, then profile_,
// which uses store_. A store passed in is not owned and must outlive this object.
CheckerApp::CheckerApp(plat::RegistryStore* store)
    : own_store_(store ? nullptr : std::make_unique<plat::RegistryStore>(kRegistryRoot)),
      store_(store ? store : own_store_.get()),
      profile_(store_),
      settings_folder_(plat::user_config_dir() + "cverify/") {
  g_app = this;
  ui::set_no_help_notice(ids::kNoHelp);
}

// The test keeps an older object's end from clearing the pointer to a newer one.
CheckerApp::~CheckerApp() {
  if (g_app == this) g_app = nullptr;
}

CheckerApp* CheckerApp::instance() { return g_app; }

void CheckerApp::step_install_folder(const ProgramPlace& place) {
  // The folder other programs of the suite read while the checker runs.
  m_strInstallDir = install_folder_of(place.program_path);
  profile_.write_string(kStartUp, "InstallDir", m_strInstallDir);
}

// With nothing stored, the root goes to StartUp and to every family's section; with a different
// folder stored, only StartUp changes; with the same one, nothing is written.
void CheckerApp::step_compiler_folder(const ProgramPlace& place) {
  m_strCompInsDir = profile_.get_string(kStartUp, "CompInsDir", "");
  std::string root = without_final_separator(place.lumtra);
  // Without $LUMTRA this reads the entry step_install_folder has just written, so that step must
  // come first.
  if (root.empty()) root = profile_.get_string(kStartUp, "InstallDir", "");
  if (m_strCompInsDir.empty()) {
    profile_.write_string(kStartUp, "CompInsDir", root);
    for (const char* s : kCompOptSections) profile_.write_string(s, "CompInsDir", root);
    m_strCompInsDir = root;
  } else if (root != m_strCompInsDir) {
    // The per-family folders stay: the user may have pointed them elsewhere.
    profile_.write_string(kStartUp, "CompInsDir", root);
    m_strCompInsDir = root;
  }
}

void CheckerApp::step_command_line(const std::vector<std::string>& args) {
  // Starts from defaults, so switches of an earlier call do not linger.
  command_line = {};
  command_line.parse(args);
  m_bForceEnglish = command_line.english ? 1 : 0;
}

void CheckerApp::step_language(const ProgramPlace& place) {
  // The same rule as the console tools' messages.
  const bool japanese_system = msg::language_of(place.lumlang) != plat::kAscii;
  // Follows the system alone: with the English switch on a Japanese system this is 1041 while
  // m_bJapanese is 0.
  m_wUiLanguage = japanese_system ? 1041 : 1033;
  m_bJapanese = japanese_interface(place.lumlang, m_bForceEnglish != 0) ? 1 : 0;
  m_strHelpFile = m_strInstallDir + (m_bJapanese ? "/lib/cverify.hlp" : "/lib/cverifye.hlp");
  // Every help button and command asks it, and says so while it is not there.
  ui::set_help_file(m_strHelpFile);
}

// Called by both step_option_files and step_target, so either can run without the other.
void CheckerApp::option_paths() {
  for (int i = 0; i < kFamilyCount; ++i) {
    m_strCheckOptFiles[i] = settings_folder_ + kCheckOptNames[i];
    m_strCompileOptFiles[i] = settings_folder_ + kCompileOptNames[i];
  }
}

// O_TRUNC empties a file that exists, which is why step_option_files looks for the file first.
bool CheckerApp::CreateEmptyFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (on_file_error) on_file_error(path, errno);
    return false;
  }
  ::close(fd);
  return true;
}

bool CheckerApp::step_option_files() {
  option_paths();
  if (!plat::make_directories(settings_folder_)) {
    if (on_file_error) on_file_error(settings_folder_, errno);
    return false;
  }
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& p : pass == 0 ? m_strCheckOptFiles : m_strCompileOptFiles) {
      struct stat st{};
      if (::stat(p.c_str(), &st) == 0) continue;  // an existing file, even empty, is the user's
      // The result is not used: one file that fails does not keep the others from being made.
      CreateEmptyFile(p);
    }
  return true;
}

// A stored target of 7 gives family 1 and QCC513CHK.opt; the stored value itself is not rewritten.
void CheckerApp::step_target() {
  option_paths();
  const int t = family_or_default(profile_.get_int("Options", "Target", kDefaultFamily));
  m_strCheckOptFile = m_strCheckOptFiles[t];
  m_strCompileOptFile = m_strCompileOptFiles[t];
  m_nTarget = t;
}

void CheckerApp::set_target(int target) {
  // Unlike step_target, an out-of-range family changes nothing here. The path arrays must already
  // be filled by option_paths.
  if (target < 0 || target >= kFamilyCount) return;
  m_nTarget = target;
  m_strCheckOptFile = m_strCheckOptFiles[target];
  m_strCompileOptFile = m_strCompileOptFiles[target];
  profile_.write_int("Options", "Target", target);
}

bool CheckerApp::step_temp_folder() {
  // Two checkers at once must not share their scratch files; the folders
  // of checkers a signal ended go now.
  const bool settings_made = plat::make_directories(settings_folder_);
  if (!settings_made || !scratch_.make(settings_folder_)) {
    // Saved before the strings are built and the callback runs, since either may change errno.
    const int error = errno;
    if (on_folder_error) on_folder_error(settings_made ? settings_folder_ + "tmpXXXXXX" : settings_folder_, error);
    return false;
  }
  m_strTempDir = scratch_.path();
  m_strCheckListFile = m_strTempDir + "/~checkRep";
  return true;
}

bool CheckerApp::start(const ProgramPlace& place, const std::vector<std::string>& args) {
  step_install_folder(place);
  step_compiler_folder(place);
  step_command_line(args);
  step_language(place);
  LoadFindHistories();
  LoadRecentFiles();
  LoadEditorSettings();
  step_option_files();
  step_target();
  if (!step_temp_folder()) return false;
  // The switch can only turn detailed output on; without it the flag keeps its value.
  if (command_line.detail) m_bDetailedOutput = 1;
  return true;
}

void CheckerApp::ExitInstance() {
  if (!m_strTempDir.empty()) {
    // Only the files directly inside: a folder there is not ours to remove.
    if (DIR* d = ::opendir(m_strTempDir.c_str())) {
      while (const dirent* e = ::readdir(d)) {
        const std::string p = m_strTempDir + "/" + e->d_name;
        struct stat st{};
        // lstat does not follow links, so a link to a folder is itself removed and its target left
        // alone; "." and ".." are skipped as folders.
        if (::lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(p.c_str());
      }
      ::closedir(d);
    }
    scratch_.release();
    // Makes a second call skip the clean-up.
    m_strTempDir.clear();
  }
  SaveFindHistories();
  m_pEditorSettings.reset();
  profile_.remove_entry(kStartUp, "InstallDir");
  // Last, so that the saved histories and the removed entry are included.
  profile_.flush();
}

void CheckerApp::LoadEditorSettings() {
  m_pEditorSettings = std::make_unique<srcgui::CExtEditorSettings>("", "CurrentDir");
  m_pEditorSettings->Load(*store_);
}

void CheckerApp::LoadRecentFiles() {
  m_recentFiles.load([this](const std::string& name) { return profile_.get_string(ui::kRecentFileSection, name, ""); });
}

void CheckerApp::AddRecentFile(const std::string& path) {
  m_recentFiles.add(path);
  save_recent_files();
}

void CheckerApp::RemoveRecentFile(size_t index) {
  m_recentFiles.remove(index);
  save_recent_files();
}

void CheckerApp::save_recent_files() {
  // A null value means the list has no text for that name; removing the entry keeps old ones from
  // returning at the next load.
  m_recentFiles.save([this](const std::string& name, const std::string* value) {
    if (value) profile_.write_string(ui::kRecentFileSection, name, *value);
    else profile_.remove_entry(ui::kRecentFileSection, name);
  });
}

void CheckerApp::LoadFindHistories() {
  ui::FindHistory* lists[3] = {&m_findTexts, &m_findFolders, &m_findTypes};
  for (int l = 0; l < 3; ++l)
    lists[l]->load([&](const std::string& name) { return profile_.get_string(kFindSections[l], name, ""); });
}

// The AddFind methods change only the lists in memory; ExitInstance stores them through this.
void CheckerApp::SaveFindHistories() {
  const ui::FindHistory* lists[3] = {&m_findTexts, &m_findFolders, &m_findTypes};
  for (int l = 0; l < 3; ++l)
    lists[l]->save([&](const std::string& name, const std::string* value) {
      if (value) profile_.write_string(kFindSections[l], name, *value);
      else profile_.remove_entry(kFindSections[l], name);
    });
}

}  // namespace cverify
