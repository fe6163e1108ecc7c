/*
 * Turns the argument list into two switch flags, one remembered file for each special kind, and a
 * list of sources. parse tests the exact switch words first, then drops empty or '-' words, and
 * lets kind_of sort what is left by extension.
 */
#include "checker/cverify/model/command_line.h"

namespace cverify {

FileKind kind_of(std::string_view path) {
  const size_t dot = path.rfind('.');
  // Without a dot the whole path serves as extension, so a file named just "cpj" is a project.
  const std::string_view ext = dot == std::string_view::npos ? path : path.substr(dot + 1);
  if (ext == "cpj" || ext == "CPJ") return FileKind::kProject;
  if (ext == "cmg" || ext == "CMG") return FileKind::kMessages;
  if (ext == "prj" || ext == "PRJ") return FileKind::kIdeProject;
  return FileKind::kSource;
}

void CVerifyCommandLineInfo::parse(const std::vector<std::string>& args) {
  // Fields are added to, not reset, so a second call builds on the first one's results.
  for (const std::string& a : args) {
    if (a == "-@E" || a == "/@E") {
      english = true;
      continue;
    }
    if (a == "-D" || a == "/D" || a == "-d" || a == "/d") {
      detail = true;
      continue;
    }
    // Other switches (Qt's own have gone already) mean nothing here.
    if (a.empty() || a[0] == '-') continue;
    // The '/' switches were matched above, so "/home/a.cpj" arrives here as a path.
    switch (kind_of(a)) {
      case FileKind::kProject:
        project_given = true;
        project_file = a;
        break;
      case FileKind::kMessages:
        message_given = true;
        message_file = a;
        break;
      case FileKind::kIdeProject:
        ide_project_given = true;
        ide_project_file = a;
        break;
      case FileKind::kSource:
        files.push_back(a);
        break;
    }
  }
}

}  // namespace cverify
