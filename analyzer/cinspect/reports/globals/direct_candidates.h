// The direct-placement candidates: every defined global variable tested
// against the project's conditions, ranked by references per byte, the
// leading rows that fit the family's direct area marked, and the user's
// setup and reserve marks that the direct header and option file take.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/reports/global_table.h"
#include "analyzer/cinspect/reports/selection_dialogs.h"

namespace cinspect {

struct DirectOptionEntry;

inline constexpr int kTextDirectTitle = 3639, kTextAlreadyDirect = 3896, kTextIsCandidate = 3912,
                     kTextFits = 3890, kTextDuplicate = 3891, kTextSetupTotal = 33631, kTextReserveTotal = 33645,
                     kTextSelectedTotal = 33632, kTextUseReserve = 3903, kTextNoIncludeSource = 3916,
                     kTextDirectHelp = 3918;

namespace direct_cmd {
inline constexpr int kOpen = 33574, kSetup = 33621, kUnsetup = 33622, kReserve = 33633, kUnreserve = 33634,
                     kReferences = 33639, kWriteOption = 33623, kWriteHeader = 33624, kEditOption = 33625,
                     kEditHeader = 33626, kReserveSettings = 33636, kIncludes = 33635, kFitMarking = 33629,
                     kColumns = 33628, kCsv = 33627;
}  // namespace direct_cmd

struct DirectColumnInfo {
  const char* key;
  int title, width;
  int align;  // 0 left, 1 centre, 2 right
  bool shownByDefault;
};
inline constexpr int kDirectColumnCount = 13;
inline constexpr std::array<DirectColumnInfo, kDirectColumnCount> kDirectColumns = {{
    {"Reserve", 3889, 60, 1, false},
    {"Setup", 3901, 60, 1, true},
    {"Candidate", 3880, 75, 1, true},
    {"Static", 3884, 75, 1, true},
    {"Type", 3018, 95, 0, true},
    {"VarName", 3888, 95, 0, true},
    {"FileName", 3076, 95, 0, true},
    {"PathName", 3881, 110, 0, true},
    {"Line", 3031, 80, 2, true},
    {"Caller", 3882, 80, 2, true},
    {"Size", 3013, 80, 2, true},
    {"CSize", 3883, 105, 2, true},
    {"Default", 3850, 95, 1, true},
}};
inline constexpr const char* kDirectColumnSection = "Customize\\DirectView\\Column";

struct DirectCandidate {
  int state = 0;  // 0 no candidate, 1 candidate, 2 already __direct
  int reserve = 0, setup = 0, staticKind = 0;
  std::string_view type, name, declaration;
  std::string path, fileName, folder;
  uint32_t line = 0, size = 0, refCount = 0;
  float refsPerByte = 0;
  int initialised = 0, fits = 0, duplicate = 0, ioVariable = 0, typedefType = 0, alreadyDirect = 0;
  const std::vector<GlobalVarRef>* references = nullptr;
};

struct DirectSettings {
  uint64_t maxSize = 256;
  bool invalidity = false;  // existing __direct qualifiers are ignored
  CSelectCandidateDlg conditions;
  bool directRead = false;
};

// Defaults of the direct area by family: the 513 family 256 bytes, the
// 318 family 128.
uint64_t DefaultDirectSize(int family);

class DirectCandidates {
 public:
  DirectCandidates();
  DirectSettings settings;

  // Rebuilds the rows from the table (every mark back to its start).
  void Build(const GlobalVarTable& table);
  static bool IsCandidate(const GlobalVarRecord& r, const DirectSettings& s);
  // The reserve file's marks: every mark cleared, then set from entries.
  void ApplyReserve(const std::vector<DirectOptionEntry>& entries);
  // Display order: sorted Reserve- or Setup-descending, then fits marked.
  void Fill();

  const std::vector<DirectCandidate>& candidates() const { return list_; }
  std::vector<DirectCandidate>& candidates() { return list_; }
  const std::vector<size_t>& rows() const { return rows_; }  // indices into candidates, display order
  const DirectCandidate& row(size_t display) const { return list_[rows_[display]]; }

  // Columns: shown flags by key, and the keys in display order.
  std::array<bool, kDirectColumnCount> shown{};
  std::vector<int> DisplayedKeys() const;
  void ResetDirections();
  // A click on the column at display position `position`.
  void ColumnClick(int position);
  void SortBy(int parameter);
  int sortParameter() const { return sort_; }
  static int Compare(const DirectCandidate& a, const DirectCandidate& b, int parameter, bool reserveMode);

  bool reserveMode() const { return reserveMode_; }
  // Shift+Ctrl+F2: the Reserve column follows the mode.
  void SetReserveMode(bool on);
  bool fitMarking() const { return fitMarking_; }
  void SetFitMarking(bool on);
  void MarkFitting();

  bool selectedForOutput(const DirectCandidate& c) const { return c.setup || (reserveMode_ && c.reserve); }
  // The mark commands on display rows; a row of an __io variable never
  // takes a mark.
  void SetSetup(const std::vector<size_t>& displayRows, bool on);
  void SetReserve(const std::vector<size_t>& displayRows, bool on);
  bool CanSet(const std::vector<size_t>& displayRows, bool reserve) const;
  bool CanClear(const std::vector<size_t>& displayRows, bool reserve) const;

  static std::string CellText(const DirectCandidate& c, int key);
  // The status panes: the marked rows' sizes, and the selected rows'.
  std::string MarkedPane() const;
  std::string SelectedPane(const std::vector<size_t>& displayRows) const;
  uint64_t MarkedSize() const;

  std::string CsvText(std::string_view title) const;
  // The sources that must include the direct header, each once.
  std::vector<std::string> IncludeSources() const;

 private:
  std::vector<DirectCandidate> list_;
  std::vector<size_t> rows_;
  std::array<int, kDirectColumnCount> direction_{};
  int sort_ = 0x11;
  bool reserveMode_ = false, fitMarking_ = false;
};

}  // namespace cinspect
