// The direct placement view's and the include dependency view's commands
// that read or write files or ask the user: the direct header and option
// file, the reserve file and its mode, and the include lines added to the
// sources with their log. The views show what these decide.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/reports/globals/direct_candidates.h"
#include "analyzer/cinspect/reports/globals/include_dependency.h"
#include "analyzer/cinspect/reports/report_saving.h"
#include "platform/registry_store.h"

namespace cinspect {

// What the direct view reads and changes of the project.
struct DirectProject {
  std::string header;                   // the last written direct header
  std::vector<std::string> optionFiles; // the first one is written
  std::string reserveFile;
  std::vector<std::string> projectHeaders;
  std::function<void()> changed;        // the project's modified mark
};

// The direct view's columns as the profile keeps them (1: shown; a
// column never saved takes its default).
std::array<bool, kDirectColumnCount> ReadDirectColumns(const plat::AppProfile& profile);
void WriteDirectColumns(plat::AppProfile& profile, const std::array<bool, kDirectColumnCount>& shown);

// The direct header into the chosen file (".h" when it has no
// extension): an existing one asked over first, none made when a marked
// variable has no declaration. The project remembers the path once the
// header is made, even when the write then fails.
bool WriteDirectHeader(const std::string& chosen, const DirectCandidates& model, std::string_view projectTitle,
                       DirectProject& project, const EditorHolds& held);
// The option file into the chosen file, which goes first in the
// project's list.
bool WriteDirectOptionFile(const std::string& chosen, const DirectCandidates& model, DirectProject& project);

// The reserve file's marks, when the settings read it and reserve mode is
// on; a file that cannot be read is named, and every mark cleared.
void ApplyReserveFile(DirectCandidates& model, const std::string& reserveFile);
// Shift+Ctrl+F2: reserve mode on or off, asked first when it goes on and
// the reserve file is read. False when the user declined.
bool SwitchReserveMode(DirectCandidates& model, const std::string& reserveFile);
// The reserve settings: a chosen reserve file is read from now on; true
// when its marks were applied (the user agreed), so the list is filled
// afresh.
bool ChooseReserveFile(DirectCandidates& model, DirectProject& project);
// The sources that must include the direct header; none is said.
std::vector<std::string> IncludeSourcesOrSay(const DirectCandidates& model);

struct IncludeAddContext {
  std::string header;         // the direct header's path
  std::string projectFolder;  // where the log goes (the current folder when empty)
  EditorHolds held;
  std::function<std::tm()> now;  // the log's time
  // Called once the sources were changed, before anything is said, so
  // the view shows their marks.
  std::function<void(const IncludeOutcome&)> changed;
};

// The add command of the include dependency view: refused without a
// direct header or while the editor holds a chosen source, asked first,
// then the include line appended; a failure is named, and the log is
// written (asked over when it exists) when anything changed. The
// outcome is empty when nothing was tried.
IncludeOutcome AddIncludeLines(DependencyList& list, const std::vector<size_t>& rows, const IncludeAddContext& c);

}  // namespace cinspect
