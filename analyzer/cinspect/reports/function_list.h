// The function list: every function the loaded database defines with its
// call figures, sorted by any column, optionally only the functions no
// loaded function calls, its CSV text and its boxed print layout.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

inline constexpr int kTextFunctionListTitle = 3036;
inline constexpr int kTextNoFunctions = 3575;
inline constexpr int kTextCsvHead = 3878;
inline constexpr int kFunctionListColumns = 7;
inline constexpr std::array<int, kFunctionListColumns> kFunctionListTitles = {3021, 3199, 3573, 3574, 3871, 3872, 3873};

struct FunctionListItem {
  const DbFunction* function = nullptr;
  int noCallers = 0;
  int calleeCount = 0, callDepth = 0, callerCount = 0, reachedCount = 0, definitionCount = 0;
};

// A path of 100 bytes or more as its first and last 45 bytes around
// "...", never splitting a double-byte character.
std::string ShortenListPath(std::string_view path);

struct PrintCell {
  std::string text;
  int lineCount = 0;  // on the first print line of a row: the row's line count
  int icon = 1;
};
using PrintLine = std::array<PrintCell, kFunctionListColumns>;

class FunctionList {
 public:
  // The rows of every function that is not external, in list order; false
  // when there is none.
  bool BuildItems(AnalysisDatabase& db);
  const std::vector<FunctionListItem>& items() const { return items_; }

  // The rows as shown, in display order.
  const std::vector<const FunctionListItem*>& rows() const { return rows_; }
  void Fill();
  void Sort();
  // A header click: ascending on the first click, then alternating.
  void ColumnClick(int column);
  void ShowAll();
  void ShowUncalledOnly();
  bool uncalledOnly() const { return uncalledOnly_; }
  int sortKey() const { return sortKey_; }

  static std::string CellText(const FunctionListItem& item, int column);
  // Negative, 0 or positive as a goes before, with or after b for the key.
  static int CompareItems(const FunctionListItem* a, const FunctionListItem* b, int key);

  // The export's text: title, head line, one line per shown row.
  std::string CsvText(std::string_view title, std::string_view headText,
                      const std::array<std::string, kFunctionListColumns>& columnTitles) const;
  // The header line and each row's lines, columns padded to their widths.
  std::vector<PrintLine> BuildPrintLines(const std::array<std::string, kFunctionListColumns>& columnTitles) const;

 private:
  std::vector<FunctionListItem> items_;
  std::vector<const FunctionListItem*> rows_;
  bool uncalledOnly_ = false;
  int sortKey_ = 0;
  std::array<int, kFunctionListColumns> direction_{};
};

// ASCII case folding, then the bytes: the same order on every machine.
int CompareFolded(std::string_view a, std::string_view b);

}  // namespace cinspect
