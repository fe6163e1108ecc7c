// What decides, before a result opens, whether the databases still say
// what the sources say: each C source's database against the source and
// the headers its dependency record lists, its dependency file against
// the database, and the headers a database's macro section names
// against the record.
#pragma once

#include <string>
#include <vector>

#include "analyzer/cinspect/app/dependency_scan.h"

namespace cinspect {

class CInspectApp;
class CProjectFile;

// A source to analyse (or scan) again; database empty when it has none.
struct StaleEntry {
  std::string database;
  const CProjectFile* file = nullptr;
};

// The dependency records of the open project; they last until it closes.
struct DependencyState {
  std::vector<DependencyRecord> records;
  std::vector<std::string> included;
  bool read = false;
  const DependencyRecord* find(const std::string& source) const;
};

// True when every C source has its database. The project's database list
// gets the ones found (none when some are missing); missing and stale
// ones go into `stale`.
bool CheckDatabaseFiles(CInspectApp& app, const DependencyState& deps, std::vector<StaleEntry>& stale);
// True when every C source's dependency file is there and not older than
// its database; the others go into `stale`.
bool CheckDependencyFiles(const CInspectApp& app, std::vector<StaleEntry>& stale);
// True when the macro section of every recorded source's database names
// only headers that source includes. A database that cannot be read
// fails, its path in `missing`.
bool CheckMacroSections(const std::string& outputFolder, const DependencyState& deps, std::string* missing);
// The same check over one database's bytes.
bool MacroSectionConsistent(const std::string& bytes, const DependencyRecord& record);

// Reads the dependency file of every C source into `deps`, makes every
// included file that is not a project file a header of the project, and
// drops the project headers no file includes any more. `shown` gets the
// headings and lines the message bar shows. False, with the file's path
// in `failed`, when a dependency file cannot be opened.
struct DependencyChanges {
  std::vector<CProjectFile*> added;
  std::vector<std::string> removed;
};
bool ReadDependencyFiles(CInspectApp& app, DependencyState& deps, std::string& shown, DependencyChanges& changes,
                         std::string* failed);

}  // namespace cinspect
