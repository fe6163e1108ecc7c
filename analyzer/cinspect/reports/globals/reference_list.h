// The reference list: the places another view hands over (a variable's
// uses), sorted by a column click and written out as CSV. The places are
// the caller's; the list only orders pointers to them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/reports/global_table.h"

namespace cinspect {

inline constexpr int kTextReferenceTitle = 3856;
inline constexpr std::array<int, 3> kReferenceColumnTitles = {3076, 3031, 3021};
inline constexpr std::array<int, 3> kReferenceColumnWidths = {200, 50, 100};
inline constexpr int kCmdReferenceCsv = 33654;

class ReferenceList {
 public:
  // Title "<3856>[name]"; rows in the given order, then sorted by the key.
  void SetReferenceList(std::string_view name, const std::vector<GlobalVarRef>* refs, std::string_view titleText);
  const std::string& title() const { return title_; }
  const std::vector<GlobalVarRef>* source() const { return source_; }
  const std::vector<const GlobalVarRef*>& rows() const { return rows_; }
  int sortCode() const { return code_; }

  // Column 0 starts descending, columns 1 and 2 ascending; each then
  // alternates on its own.
  void ColumnClick(int column);
  void Sort();
  static int CompareRows(const GlobalVarRef* a, const GlobalVarRef* b, int code);
  static std::string CellText(const GlobalVarRef& r, int column);

  // Title, the column titles, one line per row; the path always in double
  // quotes, a text with a comma in them, nothing doubled.
  std::string CsvText(const std::array<std::string, 3>& columnTitles) const;

 private:
  std::string title_;
  const std::vector<GlobalVarRef>* source_ = nullptr;
  std::vector<const GlobalVarRef*> rows_;
  int code_ = 0;
  std::array<bool, 3> toggle_ = {false, true, true};
};

// A CSV cell: in double quotes when it holds a comma.
std::string CsvCell(std::string_view text);

}  // namespace cinspect
