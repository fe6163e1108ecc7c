/*
 * Checks what the user typed into the project dialogs and prepares the texts they show. A check
 * stops at its first finding and returns it as a Refusal, whose zero message means passed; the
 * new-project check also rewrites its input, so the caller goes on with the trimmed and completed
 * data.
 */
#include "checker/cverify/model/project/project_dialogs.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>

#include "checker/cverify/model/file_error_texts.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/paths.h"

namespace cverify::project {

namespace {

std::string trimmed(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

// The size test leaves out a file named just ".cpj", and is_file leaves out a folder with such a
// name. A folder that cannot be listed, such as one not made yet, counts as holding none.
bool holds_project_file(const std::string& folder) {
  DIR* d = ::opendir(folder.c_str());
  if (d == nullptr) return false;
  bool found = false;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".cpj") == 0 && is_file(with_slash(folder) + n)) {
      found = true;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

bool folder_text_ok(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') return false;
  if (folder.find("//") != std::string::npos) return false;
  return folder.find_first_of("*?\"<>|\\") == std::string::npos;
}

// Name "demo" with folder "/w/demo/" passes as folder "/w/demo" and project file
// "/w/demo/demo.cpj". The trimming stays in the data even when a check refuses; the project file
// is formed near the end.
Refusal check_new_project(NewProjectData& d, bool convert) {
  d.name = trimmed(d.name);
  d.folder = trimmed(d.folder);
  const int name_field = convert ? kConvertNameEdit : kNameEdit;
  // The order matters: the empty tests come first, since the test for a leading '/' reads the
  // folder's first character.
  if (d.name.empty()) return {ids::kNameEmpty, name_field, {}};
  if (d.name.find_first_of("/*?\"<>|\\:") != std::string::npos) return {ids::kNameBad, name_field, {}};
  if (d.folder.empty()) return {ids::kFolderEmpty, kFolderEdit, {}};
  if (d.folder.find_first_of("*?\"<>|\\") != std::string::npos || d.folder.find("//") != std::string::npos)
    return {ids::kFolderBad, kFolderEdit, {}};
  if (d.folder[0] != '/') return {ids::kFolderNotAbsolute, kFolderEdit, {}};
  const std::string folder = with_slash(d.folder);
  if (holds_project_file(folder)) return {ids::kFolderHoldsProject, kFolderEdit, {}};
  if (!convert && d.import) {
    if (d.ide_project.empty()) return {ids::kImportEmpty, kImportEdit, {}};
    if (!is_file(d.ide_project)) return {ids::kFileMissing, 0, d.ide_project};
    // Compared folded, so ".PRJ" passes as well.
    if (lower_ascii(extension_of(file_name_of(d.ide_project))) != ".prj") return {ids::kImportNotPrj, kImportEdit, {}};
  }
  // The folder keeps no trailing '/' (but the root stays "/").
  if (d.folder.size() > 1 && d.folder.back() == '/') d.folder.pop_back();
  d.project_file = folder + d.name + ".cpj";
  // Still finds the file in a folder that may be searched but not listed, where the scan above
  // finds nothing.
  if (!convert && is_file(d.project_file)) return {ids::kProjectExists, name_field, {}};
  return {};
}

// Stricter than the check for a new project: '.' is refused too, and the name is not trimmed.
Refusal check_rename(const std::string& name) {
  if (name.empty()) return {ids::kNameEmpty, 0, {}};
  if (name.find_first_of("\\/:*?\"<>|.") != std::string::npos) return {ids::kNameBad, kNameEdit, {}};
  return {};
}

// The first match wins even when a later entry is equal in full: active "Debug" selects "Debug2"
// if that stands first. An empty active name selects entry 0 of a list that is not empty.
int active_entry(const std::vector<std::string>& entries, const std::string& active) {
  const std::string a = lower_ascii(active);
  for (size_t i = 0; i < entries.size(); ++i)
    if (lower_ascii(entries[i]).compare(0, a.size(), a) == 0) return static_cast<int>(i);
  return -1;
}

std::pair<std::string, std::string> file_info_texts(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return {path, file_error_cause(errno)};
  std::tm tm{};
  const time_t t = st.st_mtime;
  ::localtime_r(&t, &tm);
  char buf[128];
  std::strftime(buf, sizeof buf, "%H:%M %Y/%m/%d %A", &tm);
  return {path, buf};
}

}  // namespace cverify::project
