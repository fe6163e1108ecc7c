// What the manager reads of CPU-information files: whether a file is
// recent enough for the series, the row of one chip, the families a file
// describes and the chips of one family. A row whose family is not one of
// the series' is invisible to all of them. Nothing here shows a message;
// the callers turn the answers into theirs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CCpuSeriesBase;

// CheckCpuInfoFileVersion's answers.
enum ManCpuInfoVersion : int {
  kManCpuInfoUsable = 0,
  kManCpuInfoTooOld = 1,
  kManCpuInfoNoHeader = 2,
  kManCpuInfoUnreadable = 3,
};

class ManCpuInfoAccess {
 public:
  // Over series' families and required version; null: the manager's
  // series at the time of each call.
  explicit ManCpuInfoAccess(CCpuSeriesBase* series = nullptr) : series_(series) {}

  int CheckCpuInfoFileVersion(const std::string& path) const;
  // The version in a file's header (kManCpuInfoUsable), or why the file
  // has none (kManCpuInfoNoHeader, kManCpuInfoUnreadable).
  static int ReadCpuInfoFileVersion(const std::string& path, int32_t& version);
  // Field n (from 0) of a line without its trailing white space, its
  // blanks kept; empty past the last.
  static std::string SplitCsvLine(std::string_view line, int n);
  // The same with ":" between the fields.
  static std::string SplitColonField(std::string_view text, int n);
  // The whole row of chip without its trailing white space: the first row
  // of that name, when its family is the series'; else empty.
  std::string GetCpuInfoRow(const std::string& path, std::string_view chip) const;
  // Appends each family of the file not in list yet.
  void ListCpuInfoFamilies(const std::string& path, std::vector<std::string>& list) const;
  // Appends the chips of family in file order.
  void ListCpuInfoChips(const std::string& path, std::string_view family, std::vector<std::string>& list) const;
  bool IsSeriesFamily(std::string_view family) const;

  // The series' files under the tool-line root: its own file, then the
  // ".csv" files (any case) of its CPU-information folder by name.
  static std::vector<std::string> ListSeriesFiles();

 private:
  CCpuSeriesBase& series() const;
  CCpuSeriesBase* series_;
};

// The access the manager's operations use: the one the manager object
// installed, else one over the manager's series.
ManCpuInfoAccess& ManGetCpuInfoAccess();
// Installs access (null: back to the default); the previous one.
ManCpuInfoAccess* ManSetCpuInfoAccess(ManCpuInfoAccess* access);
