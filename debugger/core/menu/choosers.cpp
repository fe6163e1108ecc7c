#include "debugger/core/menu/choosers.h"

#include <strings.h>
#include <sys/stat.h>

#include "debugger/core/object/core.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/text/paths.h"
#include "ide/shared/host_link.h"

namespace {

bool is_directory(const std::string& dir) {
  struct stat st {};
  return !dir.empty() && ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string directory_part(const std::string& path) {
  std::string out(path.size() + 1, '\0');
  path_dir_copy(path.c_str(), out.data());
  out.resize(std::char_traits<char>::length(out.c_str()));
  return out;
}

}  // namespace

std::string DebChooseFile(const FileKind& kind, bool save, ChooserExtras* extras) {
  ide::HostServicesLink* host = ide::host();
  CDebCore* core = DebGetCore();
  if (!host || !core) return {};
  CDebSetup& setup = core->setup();
  ide::FileChooserRequest request;
  request.file_kind = kind.kind;
  request.save = save;
  request.filter = DebMessageText(kind.filter, "");
  if (kind.extension) request.default_extension = kind.extension + 1;
  request.directory = setup.initial_dir(kind.dir);
  if (!is_directory(request.directory)) request.directory = setup.GetProjectDirCopy();
  if (extras) {
    request.checks = extras->checks;
    request.fields = extras->fields;
  }
  if (host->choose_file(request) != ide::kAnswerOk || request.path.empty()) return {};
  if (extras) {
    extras->checks = request.checks;
    extras->fields = request.fields;
  }
  setup.set_initial_dir(kind.dir, directory_part(request.path));
  return request.path;
}

std::string DebWithDefaultExtension(const std::string& name, const char* extension) {
  return extension ? load_path_with_ext(name.c_str(), extension) : name;
}

bool DebHasExtension(const std::string& name, const char* extension) {
  const char* ext = path_find_ext(name.c_str());
  return ext && ::strcasecmp(ext, extension) == 0;
}

bool DebFileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

namespace {

inline constexpr uint32_t kCoverageFilter = 8418, kHelpCoverageLoad = 2108, kHelpCoverageSave = 2103;

int choose_coverage(std::string& path, bool save) {
  path.clear();
  ide::HostServicesLink* host = ide::host();
  CDebCore* core = DebGetCore();
  if (!host || !core) return 0;
  // The folder last used for coverage files, the project's before.
  std::string dir = core->emulator_environment().GetCoverageFolder();
  if (!is_directory(dir)) dir = core->setup().GetProjectDirCopy();
  ide::FileChooserRequest request;
  request.file_kind = 9;
  request.save = save;
  request.filter = DebMessageText(kCoverageFilter, "");
  request.default_extension = "COV";
  request.directory = dir;
  request.help_id = save ? kHelpCoverageSave : kHelpCoverageLoad;
  const bool chosen = host->choose_file(request) == ide::kAnswerOk && !request.path.empty();
  if (chosen) {
    path = request.path;
    dir = directory_part(request.path);
  }
  // A load remembers where its dialog started even when cancelled; a save
  // only the folder of a name chosen.
  if (chosen || !save) core->emulator_environment().SetCoverageFolder(dir);
  return 0;
}

}  // namespace

int DebChooseCoverageFileToLoad(std::string& path) { return choose_coverage(path, false); }
int DebChooseCoverageFileToSave(std::string& path) { return choose_coverage(path, true); }
