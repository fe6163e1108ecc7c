// The analysis project file (.anp): the project object written over the
// file's own keys under a work name, and read back with the corrections
// older and moved projects need.
#pragma once

#include <string>
#include <vector>

#include "analyzer/cinspect/app/ana_project.h"
#include "analyzer/cinspect/app/list_utils.h"

namespace plat {
class ProfileFile;
}

namespace cinspect {

// The version the file records ("V%ld.%ld.%ld.%ld" of the program's own
// file version); a file of another major version is an older project.
inline constexpr std::array<long, 4> kProgramFileVersion = {3, 0, 0, 0};
std::string project_version_text();

// Every key of the project into the profile, over what it holds: a key
// is never deleted, so the sections of other programs or versions and the
// entries past a shortened list stay (the reader reads lists by count).
void compose_project_file(plat::ProfileFile& f, const CAnaProject& p);
// Composed and written; false after a reported file error (the old file
// as it was).
bool save_project_file(const std::string& path, const CAnaProject& p);

struct ProjectReadContext {
  bool japanese_interface = true;
  int chip_sub_kind = 0;  // the application's, kept when a name gives none
};
struct ProjectReadResult {
  int answer = -1;  // -1 not readable or not a project, 1 read
  bool other_version = false;  // the file is of another program version
  bool rewritten = false;      // CPU keys or a moved project written back
  int chip_sub_kind = 0;
};
// The .anp at path into the project object and the application's file
// entries; the selected family's record becomes current.
ProjectReadResult read_project_file(const std::string& path, CAnaProject& p, ProjectFiles& files,
                                    const ProjectReadContext& context);

// The folder and name of a project's file: folder + "/" + name + ".anp".
std::string project_file_path(const std::string& folder, const std::string& name);

}  // namespace cinspect
