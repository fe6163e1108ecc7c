// A rule checker project (.cpj) taken over as an analysis project: its
// family, CPU, sources and headers, the 742 family's other options and
// the include folders and macros of the checker's option file beside it.
// The checker's files are read, never written.
#pragma once

#include <string>

#include "analyzer/cinspect/app/ana_project.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/options/ide_import.h"

namespace cinspect {

// The checker's option file of a family: with the leading "P" when the
// project's version text does not hold "V3".
std::string checker_option_file(int family, bool current_version);

// -1 not readable, 0 the option file missing or unreadable (what was read
// before stays), 1 read.
ImportResult ImportCheckerProject(const std::string& path, CAnaProject& p, ProjectFiles& files,
                                  const ImportContext& context);

}  // namespace cinspect
