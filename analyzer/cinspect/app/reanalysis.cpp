/*
 * Finds out which analysis results no longer fit the project's sources, and brings the header list
 * in line with the dependency files. The checks compare write times and look into the macro
 * section of each database. ReadDependencyFiles fills the records that CheckDatabaseFiles and
 * CheckMacroSections go by, so their answers are only as fresh as its last run.
 */
#include "analyzer/cinspect/app/reanalysis.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "analyzer/cinspect/app/analyzer_run.h"
#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/whole_file.h"

namespace cinspect {

namespace {

// Copies the bytes because at need not be aligned; the caller makes sure that four bytes are
// there.
uint32_t word_at(const std::string& b, size_t at) {
  uint32_t w;
  std::memcpy(&w, b.data() + at, 4);
  return w;
}

std::string normalised(std::string p) {
  NormalizePath(p);
  return p;
}

template <typename F>
void each_source(const CInspectApp& app, F&& f) {
  for (const std::unique_ptr<CProjectFile>& e : app.project_files)
    if (e && e->kind == kKindSource) f(*e);
}

}  // namespace

const DependencyRecord* DependencyState::find(const std::string& source) const {
  for (const DependencyRecord& r : records)
    if (same_path(r.source, source)) return &r;
  return nullptr;
}

// False means that a database is missing; one that is merely out of date is listed in stale and
// leaves the answer true. A missing one is listed with an empty path.
bool CheckDatabaseFiles(CInspectApp& app, const DependencyState& deps, std::vector<StaleEntry>& stale) {
  bool all = true;
  app.project.database_files.clear();
  each_source(app, [&](const CProjectFile& f) {
    const std::string q = BuildDatabasePath(app.project.output_folder, f.path());
    FileTime made;
    if (!GetFileWriteTime(q, made)) {
      all = false;
      stale.push_back({"", &f});
      return;
    }
    app.project.database_files.push_back(q);
    FileTime t;
    // A database made at 10:00 is stale if its source or an included header was written at 10:05.
    // Equal times count as current, and a file whose time cannot be read does not count as newer.
    bool older = GetFileWriteTime(f.path(), t) && made < t;
    if (const DependencyRecord* r = deps.find(f.path())) {
      for (size_t i = 0; !older && i < r->included.size(); ++i)
        older = GetFileWriteTime(r->included[i], t) && made < t;
    }
    if (older) stale.push_back({q, &f});
  });
  // The list is all or nothing: one missing database empties it.
  if (!all) app.project.database_files.clear();
  return all;
}

bool CheckDependencyFiles(const CInspectApp& app, std::vector<StaleEntry>& stale) {
  bool all = true;
  each_source(app, [&](const CProjectFile& f) {
    const std::string q = BuildDatabasePath(app.project.output_folder, f.path());
    const std::string dea = DependencyFilePath(app.project.output_folder, f.path());
    FileTime made, scanned;
    bool ok = IsRegularFile(dea) && GetFileWriteTime(dea, scanned);
    // A dependency file older than the database fails; with no database there is nothing to
    // compare and it passes.
    if (ok && GetFileWriteTime(q, made) && scanned < made) ok = false;
    if (!ok) {
      all = false;
      stale.push_back({q, &f});
    }
  });
  return all;
}

bool MacroSectionConsistent(const std::string& b, const DependencyRecord& record) {
  if (b.size() < 8 || std::memcmp(b.data() + 4, "####", 4) == 0) return false;
  size_t at = 0;
  for (;;) {
    if (b.size() - at < 8) return false;
    const uint32_t size = word_at(b, at);
    if (std::memcmp(b.data() + at + 4, "####", 4) == 0) return false;
    // The size counts its own 8-byte head, so a smaller one is refused; a size of 0 would keep the
    // walk on the same spot.
    if (size < 8 || size > b.size() - at) return false;
    if (std::memcmp(b.data() + at + 4, "#mac", 4) == 0) break;
    at += size;
  }
  const std::string_view sec(b.data() + at, word_at(b, at));
  if (sec.size() < 12) return false;
  if (word_at(b, at + 8) == 0) return true;
  if (sec.size() < 20) return false;
  std::unordered_set<std::string> included;
  for (const std::string& h : record.included) included.insert(normalised(h));
  // The sum is made in 64 bits: in 32 bits an offset of 0xFFFFFFFF would wrap to 15 and pass the
  // range test below.
  uint64_t item = 16 + uint64_t{word_at(b, at + 16)};
  for (;;) {
    if (item + 4 > sec.size()) return false;
    const uint32_t size = word_at(b, at + item);
    if (size == 0) return true;
    // An item is 12 bytes of head and a name with its closing zero, hence at least 13. A size of
    // 20 leaves an 8-byte body, where "a.h" ends at its zero byte.
    if (size < 13 || size > sec.size() - item) return false;
    const std::string_view body = sec.substr(item + 12, size - 12);
    const size_t end = body.find('\0');
    if (end == std::string_view::npos) return false;
    if (!included.count(normalised(std::string(body.substr(0, end))))) return false;
    item += size;
  }
}

// missing is set only when a database cannot be read, which tells that case from a section that
// does not fit its record.
bool CheckMacroSections(const std::string& outputFolder, const DependencyState& deps, std::string* missing) {
  for (const DependencyRecord& r : deps.records) {
    const std::string q = BuildDatabasePath(outputFolder, r.source);
    std::string bytes;
    if (!read_whole_file(q, bytes, kLargestReadFile)) {
      if (missing) *missing = q;
      return false;
    }
    if (!MacroSectionConsistent(bytes, r)) return false;
  }
  return true;
}

// On a failure the project is still untouched, but deps and shown keep what the earlier files
// gave.
bool ReadDependencyFiles(CInspectApp& app, DependencyState& deps, std::string& shown, DependencyChanges& changes,
                         std::string* failed) {
  deps.included.clear();
  std::unordered_set<std::string> included;
  shown += format_text(3584, "") + "\n";
  std::vector<std::string> paths;
  each_source(app, [&](const CProjectFile& f) { paths.push_back(DependencyFilePath(app.project.output_folder, f.path())); });
  for (const std::string& dea : paths) {
    DependencyRecord record;
    std::string lines;
    if (!ReadDependencyFile(dea, record, &lines)) {
      if (failed) *failed = dea;
      return false;
    }
    for (std::string& h : record.included) {
      NormalizePath(h);
      if (included.insert(h).second) deps.included.push_back(h);
    }
    shown += DependencyHeading(format_text(3585, record.source)) + lines;
    // The old record has to go first, since find() returns the first one that matches the source.
    std::erase_if(deps.records, [&](const DependencyRecord& r) { return same_path(r.source, record.source); });
    deps.records.push_back(std::move(record));
  }
  CAnaProject& p = app.project;
  for (const std::string& h : deps.included) {
    if (FindProjectFile(app.project_files, h, nullptr)) continue;
    app.project_files.push_back(std::make_unique<CProjectFile>(h, kKindHeader));
    p.headers.push_back(h);
    // The pointer stays good when the vector grows, because the entry itself is held by a
    // unique_ptr.
    changes.added.push_back(app.project_files.back().get());
  }
  std::vector<std::string> kept;
  for (const std::string& h : p.headers) {
    if (included.count(normalised(h))) kept.push_back(h);
    else changes.removed.push_back(h);
  }
  // Only the project's header list shrinks here; the entries in project_files stay, and
  // changes.removed tells the caller which headers went.
  if (!changes.removed.empty()) {
    p.headers = std::move(kept);
    p.modified = true;
  }
  if (!changes.added.empty()) p.modified = true;
  p.header_count = static_cast<int>(p.headers.size());
  return true;
}

}  // namespace cinspect
