// The include dependency list: the sources that use the variables chosen
// for direct placement, and the hidden add mode that appends the direct
// header's include line to chosen sources, each backed up first, with a
// log of the sources it changed.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cinspect {

inline constexpr int kTextDependencyTitle = 3892, kTextIncludeConfirm = 3905, kTextLogExists = 3906,
                     kTextNoDirectHeader = 3915, kTextFileOpen = 3914, kTextSourceError = 3913;
inline constexpr std::array<int, 2> kDependencyColumnTitles = {3076, 3881};
inline constexpr std::array<int, 2> kDependencyColumnWidths = {95, 180};
inline constexpr const char* kDirectLogName = "~direct.log";

namespace dependency_cmd {
inline constexpr int kOpen = 33574, kAddInclude = 33637, kCsv = 33638;
}  // namespace dependency_cmd

struct DependencyEntry {
  std::string path, fileName, folder;
  int added = 0;
};

// What one add command did: the sources changed (in order) with their
// backups, and the path and cause of the first failure, if any.
struct IncludeOutcome {
  std::vector<std::string> changed, backups;
  std::string failedPath;
  bool ok = true;
};

class DependencyList {
 public:
  void SetFileList(const std::vector<std::string>& paths);
  const std::vector<DependencyEntry>& entries() const { return entries_; }
  const std::vector<size_t>& rows() const { return rows_; }  // display order
  const DependencyEntry& row(size_t display) const { return entries_[rows_[display]]; }
  std::string logName;
  bool addMode = false;

  // Ascending on a column's first click; the other column starts afresh.
  void ColumnClick(int column);
  bool CanAdd(const std::vector<size_t>& displayRows) const;
  // The first selected row not yet changed that the editor holds; empty
  // when none.
  std::string OpenInEditor(const std::vector<size_t>& displayRows,
                           const std::function<bool(const std::string&)>& isOpen) const;
  // Appends `#include "<header>"` to every selected row not yet changed,
  // in list order; stops at the first failure (the sources changed so far
  // stay changed and marked).
  IncludeOutcome AddInclude(const std::vector<size_t>& displayRows, std::string_view headerName);

  std::string CsvText(std::string_view title, const std::array<std::string, 2>& titles) const;

 private:
  std::vector<DependencyEntry> entries_;
  std::vector<size_t> rows_;
  std::array<int, 2> direction_{};
};

// The file-name part of a path ("/" or "\" ends the folder).
std::string FileNamePart(std::string_view path);
std::string FolderPart(std::string_view path);
// The source with the include line appended in the file's own line end.
std::string WithInclude(std::string_view source, std::string_view headerName);
// "[yyyy.mm.dd hh:mm header]", an empty line, each changed source, then
// an empty line and the backup of each, in the same order.
std::string DirectLogText(const std::tm& when, std::string_view headerName, const IncludeOutcome& done);

}  // namespace cinspect
