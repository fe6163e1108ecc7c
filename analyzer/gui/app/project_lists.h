// The lists of files an analysis project file names (its sources with
// their kinds, its stack files of both calling forms and its headers),
// with the few project values the bars need: the output folder, the
// family, the stack-tool flag and the calling form. Read when a project
// opens and written back when its lists change; the file's other
// sections are left as they are.
#pragma once

#include <string>
#include <vector>

#include "analyzer/gui/app/ana_project.h"
#include "analyzer/gui/app/list_utils.h"

namespace cinspect {

// The project's values and lists into the project object and the
// application's file list (sources, headers and the stack files of the
// calling form in use). False when the file cannot be read.
bool read_project_lists(const std::string& path, CAnaProject& project, ProjectFiles& files);
// The lists back into the file; false when it cannot be written.
bool write_project_lists(const std::string& path, const CAnaProject& project, const ProjectFiles& files);

}  // namespace cinspect
