// The checker's application state: what every window of cverify reads
// (the folders, the language, the target family, the run flags) and its
// start-up as a list of steps, each of which a test can run alone.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/cverify/model/command_line.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/scratch_folder.h"
#include "common/srcgui/editor/ext_editor_settings.h"
#include "common/ui/model/find_history.h"
#include "common/ui/model/recent_files.h"
#include "platform/registry_store.h"

namespace cverify {

inline constexpr const char* kRegistryRoot = "Software\\Kelvora\\Meridax\\C Verifier";
inline constexpr int kFamilyCount = 4;
inline constexpr std::array<const char*, kFamilyCount> kFamilyNames = {"742", "513", "318", "ANSI32"};
// The family a user who chose none gets: 513, whose compiler the suite has.
inline constexpr int kDefaultFamily = 1;
// A stored target as a family: one outside 0 to 3 gives kDefaultFamily.
inline constexpr int family_or_default(int32_t target) {
  return target >= 0 && target < kFamilyCount ? target : kDefaultFamily;
}
inline constexpr std::array<const char*, kFamilyCount> kCheckOptNames = {"QCC742CHK.opt", "QCC513CHK.opt",
                                                                         "QCC318CHK.opt", "ANSI32CHK.opt"};
// An option file is one line of switches; one of many megabytes is none.
inline constexpr size_t kLargestOptionFile = size_t{16} << 20;
inline constexpr std::array<const char*, kFamilyCount> kCompileOptNames = {"QCC742CMP.opt", "QCC513CMP.opt",
                                                                           "QCC318CMP.opt", "ANSI32CMP.opt"};
inline constexpr std::array<const char*, kFamilyCount> kCompOptSections = {
    "Options\\CompOptQcc742", "Options\\CompOptQcc513", "Options\\CompOptQcc318", "Options\\CompOptAnsi32"};

// Where the program is and what the environment says.
struct ProgramPlace {
  std::string program_path;  // absolute
  std::string lumtra;        // $LUMTRA, "" when unset
  std::string lumlang;       // $LUMLANG, "" when unset
};

// The folder above the program's folder ("/opt/m/bin/cverify" gives
// "/opt/m"); a program in a top-level folder keeps that folder.
std::string install_folder_of(const std::string& program_path);

// The caret pane's text from a source editor's caret position: 20
// characters, the line in the first ten and the column in the others,
// each padded with blanks.
std::string caret_pane_text(std::string_view position);
// A source editor's caret position as the pane reads it: the line in the
// first ten characters, the column in the next ten, each padded with
// blanks.
std::string caret_position_text(long line, long column);

// Whether the interface is Japanese: a Japanese system ($LUMLANG, as the
// console tools read it) without the English switch.
bool japanese_interface(std::string_view lumlang, bool force_english);

class CheckerApp {
 public:
  // The user's store unless a test names one.
  explicit CheckerApp(plat::RegistryStore* store = nullptr);
  ~CheckerApp();
  CheckerApp(const CheckerApp&) = delete;
  CheckerApp& operator=(const CheckerApp&) = delete;

  static CheckerApp* instance();

  // The steps of start-up before the main window, in order.
  void step_install_folder(const ProgramPlace& place);
  void step_compiler_folder(const ProgramPlace& place);
  void step_command_line(const std::vector<std::string>& args);
  void step_language(const ProgramPlace& place);
  // Makes each missing option file of the settings folder (empty until
  // the option writers fill them); a file that cannot be made is
  // reported through on_file_error and stays missing. False when the
  // settings folder itself cannot be made.
  bool step_option_files();
  void step_target();
  // A private scratch folder for this run; false (on_folder_error) when
  // it cannot be made.
  bool step_temp_folder();
  // All of the above.
  bool start(const ProgramPlace& place, const std::vector<std::string>& args);

  // The tidying at exit: the scratch folder and its files go, and so does
  // StartUp\InstallDir.
  void ExitInstance();

  // The target family chosen in the target bar: the option files follow
  // and Options\Target keeps it.
  void set_target(int target);

  // Truncates or makes the file; false (reported) when it cannot.
  bool CreateEmptyFile(const std::string& path);

  void AddFindText(std::string_view t) { m_findTexts.add(t); }
  void AddFindFolder(std::string_view t) { m_findFolders.add(t); }
  void AddFindType(std::string_view t) { m_findTypes.add(t); }
  int GetFindText(int i, char* b, size_t n) const { return m_findTexts.get_at(i, b, n); }
  int GetFindFolder(int i, char* b, size_t n) const { return m_findFolders.get_at(i, b, n); }
  int GetFindType(int i, char* b, size_t n) const { return m_findTypes.get_at(i, b, n); }
  void LoadFindHistories();
  void SaveFindHistories();

  plat::RegistryStore& store() { return *store_; }
  plat::AppProfile& profile() { return profile_; }
  // Folder of the user's own files of the checker (settings folder).
  const std::string& settings_folder() const { return settings_folder_; }
  // A run may touch the target only while nothing runs.
  bool running() const { return m_bCheckRunning || m_bCompileRunning; }
  // The tips of the interface's language, installed under lib/.
  std::string tips_file() const { return m_strInstallDir + (m_bJapanese ? "/lib/cvftips.txt" : "/lib/cvftipse.txt"); }

  std::function<void(const std::string& path, int error)> on_file_error;
  // A folder that could not be made, with the errno value of why.
  std::function<void(const std::string& folder, int error)> on_folder_error;

  CVerifyCommandLineInfo command_line;

  std::string m_strCompInsDir;
  int32_t m_bStartedCheckCurrent = 0, m_bStartedCheckMarked = 0, m_bStartedCheckAll = 0;
  int32_t m_bStartedCompileCurrent = 0, m_bStartedCompileMarked = 0, m_bStartedCompileAll = 0;
  int32_t m_bAbortCheck = 0, m_bAbortCompile = 0;
  // Read by the check run's worker between files.
  std::atomic<int32_t> m_bContinueRun{0};
  int32_t m_bShowSplash = 1;
  int32_t m_bJapanese = 0;
  int32_t m_bForceEnglish = 0;
  int32_t m_bDetailedOutput = 0;
  int32_t m_bSourceViewActive = 0;
  std::string m_strInstallDir;
  std::string m_strTempDir;
  uint16_t m_wUiLanguage = 1033;
  int m_nTarget = kDefaultFamily;
  int m_nSavedTarget = kDefaultFamily;
  std::atomic<int32_t> m_bCheckRunning{0}, m_bCompileRunning{0};
  int32_t m_bLogHasLines = 0;
  std::string m_strCheckListFile;
  std::string m_strCurrentSource;
  std::string m_strCheckOptFile, m_strCompileOptFile;
  std::array<std::string, kFamilyCount> m_strCheckOptFiles, m_strCompileOptFiles;
  int32_t m_bProjectOpen = 0;
  std::string m_strProjectFile;
  std::string m_strHelpFile;
  int m_nLogExtent = 0;
  // The external editors (section ExtEditor), loaded at start.
  std::unique_ptr<srcgui::CExtEditorSettings> m_pEditorSettings;
  void LoadEditorSettings();
  ui::FindHistory m_findTexts, m_findFolders{ui::FindHistory::Compare::kNoCase},
      m_findTypes{ui::FindHistory::Compare::kNoCase};
  // The File menu's recent sources (section "Recent File List"); each
  // change is saved at once.
  ui::RecentFileList m_recentFiles{ids::kRecentFileCount};
  void LoadRecentFiles();
  void AddRecentFile(const std::string& path);
  void RemoveRecentFile(size_t index);

 private:
  void option_paths();
  void save_recent_files();
  std::unique_ptr<plat::RegistryStore> own_store_;
  plat::RegistryStore* store_;
  plat::AppProfile profile_;
  std::string settings_folder_;
  ScratchFolder scratch_;
};

}  // namespace cverify
