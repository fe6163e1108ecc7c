/*
 * Runs one chooser per purpose and hands back the path together with any options. The fixed kinds
 * go through run, which takes the starting folder from the setup and stores the new one there; the
 * generic choosers go through run_generic, where the caller owns the folder. Coverage files build
 * on the generic pair but keep their folder in the emulator environment. Many runners return 0 on
 * Cancel too, so there an empty path is the sign that nothing was chosen.
 */
#include "debugger/core/dialogs/files/file_runners.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>

#include "debugger/core/dialogs/files/file_dialog.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/project_dir.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/trace/trace_access.h"

namespace {

// When a runner writes the chosen folder back to the one its kind keeps.
enum class Store { kOnOk, kAlways };

inline constexpr int kHelpSource = 2106, kHelpAlias = 2109, kHelpSetup = 2111, kHelpAliasSave = 2101,
                     kHelpSetupSave = 2102, kHelpCoverageLoad = 2108, kHelpCoverageSave = 2103;
inline constexpr uint32_t kFilterSetup = 8402, kFilterAlias = 8404, kFilterProcedure = 8406, kFilterLogging = 8422,
                          kFilterRamLog = 8423, kFilterRamCsv = 8424, kFilterSource = 8425, kFilterTrace = 8427,
                          kFilterCoverage = 8418;
inline constexpr int32_t kFileKindSetup = 0, kFileKindAlias = 1, kFileKindProcedure = 2, kFileKindLogging = 11,
                         kFileKindRamLog = 12, kFileKindRamCsv = 13, kFileKindTrace = 14, kFileKindSource = 15;
// A host's chooser is told of a folder choice by this kind.
inline constexpr int32_t kFileKindFolder = -1;

// An empty name is refused before stat, and a path that exists but is a file counts as no
// directory.
bool is_directory(const std::string& dir) {
  struct stat st {};
  return !dir.empty() && ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Null while there is no core; callers then do without remembered folders instead of failing.
CDebSetup* setup() {
  CDebCore* core = DebGetCore();
  return core ? &core->setup() : nullptr;
}

// Where a chooser falls back to: the engine's current directory, else the
// project's folder.
std::string default_directory() {
  if (const char* cwd = cwd_get(); cwd && *cwd) return cwd;
  CDebSetup* s = setup();
  return s ? s->GetProjectDirCopy() : std::string();
}

// The folder a kind's chooser starts in: the one it keeps, unless that is
// gone (names are taken in the project's folder).
std::string start_folder(DialogDir which, bool test) {
  CDebSetup* s = setup();
  std::string dir = s ? s->initial_dir(which) : std::string();
  if (test) {
    // The change of directory must come before the test, because stat resolves a relative folder
    // against the current directory.
    DebChdirToProject();
    if (!is_directory(dir)) dir = default_directory();
  }
  return dir;
}

// Runs the chooser from the kind's folder; the path chosen, empty on Cancel.
bool run(CDebFileDialog& d, DialogDir which, Store store, bool test, std::string& path) {
  // d.directory is kept as the starting point because a cancelled kAlways run stores it. That may
  // be the fallback folder, which then replaces a remembered one that no longer exists.
  d.directory = start_folder(which, test);
  const bool chosen = d.DoModal() == 1;
  // The path is overwritten even on Cancel, so whatever the caller passed in is lost.
  path = chosen ? d.path() : std::string();
  // A Cancel that stores keeps what the chooser started from.
  if (CDebSetup* s = setup(); s && (chosen || store == Store::kAlways))
    s->set_initial_dir(which, chosen ? DebDirectoryPart(d.path()) : d.directory);
  return chosen;
}

// The directory goes in as the starting folder and comes out as the folder of the chosen file;
// Cancel leaves it as it was. The setup is not touched.
bool run_generic(CDebFileDialog& d, std::string& path, std::string& directory) {
  d.directory = directory;
  const bool chosen = d.DoModal() == 1;
  path = chosen ? d.path() : std::string();
  if (chosen) directory = DebDirectoryPart(d.path());
  return chosen;
}

// The kind whose filter the string is (for a host's chooser), -1 for none.
int32_t kind_of_filter(uint32_t filter_id) {
  // The last kind, kFileOther, is included, and the first kind with this filter wins.
  for (int32_t k = 0; k <= kFileOther; ++k)
    if (DebFileKindFilter(k) == filter_id) return k;
  return -1;
}

// A chooser whose caller asks itself about a file that exists.
CFileWriteDlg asking_caller(int32_t kind, uint32_t filter, const char* extension) {
  CFileWriteDlg d(kind, filter, extension, 0);
  // Has to be set after construction, since the base constructor turns the prompt on for each save
  // chooser.
  d.overwrite_prompt = false;
  return d;
}

}  // namespace

std::string DebDirectoryPart(const std::string& path) {
  // One byte more than the path leaves room for a copy of the whole path and its terminating null.
  std::string out(path.size() + 1, '\0');
  path_dir_copy(path.c_str(), out.data());
  // Cuts the string back to the text written; otherwise the padding nulls would count towards its
  // size and spoil comparisons and appends.
  out.resize(std::char_traits<char>::length(out.c_str()));
  return out;
}

bool DebHasExtension(const std::string& name, const char* extension) {
  const char* ext = path_find_ext(name.c_str());
  // Case is ignored, and a name for which no extension is found gives false.
  return ext && ::strcasecmp(ext, extension) == 0;
}

// Tests by opening for reading, so a file that exists but may not be read is reported as missing.
bool DebFileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// The three options are written only on OK. After a Cancel they keep the caller's values, and the
// empty path tells the caller, as the result is 0 either way.
int DebChooseLoadModuleFile(std::string& path, int& debug_info_only, int& automatic_map, int& on_demand) {
  CFileLoadAbsDlg d;
  if (run(d, DialogDir::kAbsolute, Store::kOnOk, true, path)) {
    debug_info_only = d.debug_info_only;
    automatic_map = d.automatic_map;
    on_demand = d.on_demand;
  }
  return 0;
}

int DebChooseLoadBinaryFile(std::string& path, deb_addr& start) {
  CFileLoadBinDlg d;
  if (run(d, DialogDir::kBinary, Store::kOnOk, true, path)) start = d.start.address();
  return 0;
}

int DebChooseProcedureFile(std::string& path, int& run_minimised) {
  CFileLoadPrcDlg d;
  if (run(d, DialogDir::kProcedure, Store::kOnOk, true, path)) run_minimised = d.run_minimised;
  return 0;
}

int DebChooseSaveBinaryFile(std::string& path, deb_addr& start, uint32_t& end) {
  CFileSaveBinDlg d;
  if (run(d, DialogDir::kBinary, Store::kOnOk, true, path)) {
    start = d.start.address();
    // Only the numeric address of the end is passed back, while the start keeps its full deb_addr.
    end = d.end.address().address;
  }
  return 0;
}

int DebChooseTraceSaveFile(std::string& path, int32_t& start_frame, int32_t& end_frame) {
  // With time stamps the dialog offers a frame range; otherwise a plain write chooser is used and
  // both frame arguments stay as they came.
  if (trc_has_time_stamp()) {
    CFileSaveTrcDlg d;
    // The range must be seeded before run, because the dialog's SetUp takes these two values as
    // the limits of what may be entered.
    d.start_frame.SetInt(static_cast<uint32_t>(start_frame));
    d.end_frame.SetInt(static_cast<uint32_t>(end_frame));
    if (!run(d, DialogDir::kTrace, Store::kOnOk, true, path)) return -1;
    start_frame = static_cast<int32_t>(d.start_frame.GetInt());
    end_frame = static_cast<int32_t>(d.end_frame.GetInt());
    return 0;
  }
  CFileWriteDlg d = asking_caller(kFileKindTrace, kFilterTrace, ".LOG");
  return run(d, DialogDir::kTrace, Store::kOnOk, true, path) ? 0 : -1;
}

int DebChooseSourceFile(std::string& path) {
  CFileReferDlg d(kFileKindSource, kFilterSource, nullptr, kHelpSource);
  // kAlways writes the folder back even on Cancel, unlike the alias and setup save choosers, which
  // store it only on OK.
  run(d, DialogDir::kSource, Store::kAlways, true, path);
  return 0;
}

int DebChooseAliasFile(std::string& path) {
  CFileReferDlg d(kFileKindAlias, kFilterAlias, ".LST", kHelpAlias);
  run(d, DialogDir::kAlias, Store::kAlways, true, path);
  return 0;
}

int DebChooseSetupFile(std::string& path) {
  CFileReferDlg d(kFileKindSetup, kFilterSetup, ".SUP", kHelpSetup);
  run(d, DialogDir::kSetup, Store::kAlways, true, path);
  return 0;
}

int DebReferProcedureFile(std::string& path) {
  CFileReferDlg d(kFileKindProcedure, kFilterProcedure, nullptr, 0);
  // Shares its remembered folder with DebChooseProcedureFile, so a choice in one moves the
  // starting point of the other.
  run(d, DialogDir::kProcedure, Store::kOnOk, true, path);
  return 0;
}

int DebChooseAliasSaveFile(std::string& path) {
  CFileWriteDlg d(kFileKindAlias, kFilterAlias, ".LST", kHelpAliasSave);
  run(d, DialogDir::kAlias, Store::kOnOk, true, path);
  return 0;
}

int DebChooseSetupSaveFile(std::string& path) {
  CFileWriteDlg d(kFileKindSetup, kFilterSetup, ".SUP", kHelpSetupSave);
  run(d, DialogDir::kSetup, Store::kOnOk, true, path);
  return 0;
}

int DebChooseFileOfKind11(std::string& path) {
  CFileWriteDlg d = asking_caller(kFileKindLogging, kFilterLogging, ".LOG");
  return run(d, DialogDir::kLogging, Store::kOnOk, true, path) ? 0 : -1;
}

int DebChooseFileOfKind12(std::string& path) {
  CFileWriteDlg d = asking_caller(kFileKindRamLog, kFilterRamLog, ".SRL");
  // False skips both the change to the project's folder and the directory test, so the remembered
  // folder is used as it is. Kind 13 does the same and shares the kRefer folder.
  return run(d, DialogDir::kRefer, Store::kOnOk, false, path) ? 0 : -1;
}

int DebChooseFileOfKind13(std::string& path) {
  CFileWriteDlg d = asking_caller(kFileKindRamCsv, kFilterRamCsv, ".CSV");
  return run(d, DialogDir::kRefer, Store::kOnOk, false, path) ? 0 : -1;
}

// The path is a file name on entry and a folder on return. Given "main.c", the chooser lists files
// of that name and the result is the folder of the one picked, not the file itself; Cancel empties
// it.
int DebResolvePath(std::string& path, const std::string* start) {
  const std::string name = path;
  CDebSetup* s = setup();
  // An empty start counts as none given, so the remembered folder is used instead.
  std::string directory = start && !start->empty() ? *start : s ? s->initial_dir(DialogDir::kRefer) : std::string();
  std::string chosen;
  DebChooseReferFileByPattern(name, chosen, directory, nullptr, kHelpSource);
  if (chosen.empty()) {
    path.clear();
    return 0;
  }
  path = directory;
  // Stored even when the caller supplied the start, in contrast to DebChooseFolder.
  if (s) s->set_initial_dir(DialogDir::kRefer, directory);
  return 0;
}

int DebChooseFolder(std::string& path, const std::string* folder) {
  // The title arrives in path, which the browse overwrites, so it is copied first.
  const std::string title = path;
  CDebSetup* s = setup();
  // Here only a null pointer means no folder; an empty string is taken as given and also prevents
  // the result from being remembered.
  const std::string start = folder ? *folder : s ? s->initial_dir(DialogDir::kRefer) : std::string();
  DebBrowseForFolder(title, start, path);
  // A cancelled browse keeps the folder used last.
  if (!folder && !path.empty() && s) s->set_initial_dir(DialogDir::kRefer, path);
  return 0;
}

int DebChooseReferFile(uint32_t filter_id, std::string& path, std::string& directory, const char* extension,
                       int help_id) {
  CFileReferDlg d(kind_of_filter(filter_id), filter_id, extension, help_id);
  run_generic(d, path, directory);
  return 0;
}

int DebChooseReferFileByPattern(const std::string& pattern, std::string& path, std::string& directory,
                                const char* extension, int help_id) {
  // Filter id 0 leaves the filter empty, and it stays so for an empty pattern. A pattern of
  // "main.c" gives "main.c|main.c|", the text shown followed by the pattern to match.
  CFileReferDlg d(-1, 0, extension, help_id);
  // One filter that lists only files of that name.
  if (!pattern.empty()) d.filter = pattern + "|" + pattern + "|";
  run_generic(d, path, directory);
  return 0;
}

int DebChooseWriteFile(uint32_t filter_id, std::string& path, std::string& directory, const char* extension,
                       int help_id) {
  CFileWriteDlg d(kind_of_filter(filter_id), filter_id, extension, help_id);
  run_generic(d, path, directory);
  return 0;
}

int DebBrowseForFolder(const std::string& title, const std::string& start, std::string& out) {
  CFileReferDlg d(kFileKindFolder, 0, nullptr, 0);
  // The constructor can only choose between open and save, so folder mode is set afterwards and
  // must be in place before DoModal.
  d.mode = CDebFileDialog::Mode::kFolder;
  d.title = title;
  d.directory = start;
  out = d.DoModal() == 1 ? d.path() : std::string();
  return 0;
}

namespace {

int choose_coverage(std::string& path, bool save) {
  // Cleared before the early return, so a missing setup or core looks like a Cancel to the caller.
  path.clear();
  CDebSetup* s = setup();
  CDebCore* core = DebGetCore();
  if (!s || !core) return 0;
  // The folder last used for coverage files, the project's before; the
  // emulator environment keeps it with the session's other settings.
  std::string dir = core->emulator_environment().GetCoverageFolder();
  // A remembered folder that is empty or gone is replaced by the project's folder, without a
  // further test.
  if (!is_directory(dir)) dir = s->GetProjectDirCopy();
  const std::string started = dir;
  if (save) DebChooseWriteFile(kFilterCoverage, path, dir, ".COV", kHelpCoverageSave);
  else DebChooseReferFile(kFilterCoverage, path, dir, ".COV", kHelpCoverageLoad);
  // A load remembers where its dialog started even when cancelled; a save
  // only the folder of a name chosen.
  if (!path.empty() || !save) core->emulator_environment().SetCoverageFolder(path.empty() ? started : dir);
  return 0;
}

}  // namespace

int DebChooseCoverageFileToLoad(std::string& path) { return choose_coverage(path, false); }
int DebChooseCoverageFileToSave(std::string& path) { return choose_coverage(path, true); }
