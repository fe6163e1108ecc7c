// The global-variable list: one row per defined variable of the global
// table, filtered by memory qualifier and sorted by any column, with the
// size totals by area, three CSV forms and the plain text listing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/reports/global_table.h"
#include "analyzer/cinspect/reports/summary_report.h"

namespace cinspect {

inline constexpr int kGlobalColumns = 9;
inline constexpr std::array<int, kGlobalColumns> kGlobalColumnTitles = {3884, 3018, 3010, 3076, 3031,
                                                                        3013, 3163, 3868, 3850};
inline constexpr std::array<int, kGlobalColumns> kGlobalColumnWidths = {70, 100, 100, 150, 60, 60, 60, 100, 75};
inline constexpr int kTextGlobalTitle = 3045, kTextNoGlobals = 3090, kTextStaticFile = 3893,
                     kTextStaticFunction = 3894, kTextInitialised = 3854, kTextNotInitialised = 3855,
                     kTextUsesTitle = 3930, kTextFunctionsTitle = 3931;

// The filter categories in menu order.
enum GlobalCategory { kCatIo, kCatNear, kCatFar, kCatDirect, kCatNone, kCategoryCount };

namespace global_cmd {
inline constexpr int kAllFilters = 33599, kFilterIo = 33600, kFilterNone = 33604, kReferences = 33605,
                     kTotals = 33606, kCsv = 33652, kCsvUses = 33653, kCsvFunctions = 33656;
}  // namespace global_cmd

bool InCategory(const GlobalVarRecord& r, int category);

class GlobalList {
 public:
  explicit GlobalList(const GlobalVarTable& table) : table_(table) {}

  // Full: every defined record, noting which categories exist. Otherwise
  // only the records of a category whose filter is on.
  void Fill(bool full);
  void Sort();
  void ColumnClick(int column);
  void AllFilters();
  void ToggleFilter(int category);
  // The context menu's view of the filters: absent categories go off.
  void DropAbsentFilters();

  const std::vector<const GlobalVarRecord*>& rows() const { return rows_; }
  bool present(int c) const { return present_[static_cast<size_t>(c)]; }
  bool filter(int c) const { return filter_[static_cast<size_t>(c)]; }
  int sortKey() const { return key_; }
  const TotalSizes& totals() const { return totals_; }
  uint64_t totalAll() const { return all_; }

  static std::string CellText(const GlobalVarRecord& r, int column);
  static int CompareRows(const GlobalVarRecord* a, const GlobalVarRecord* b, int key);

  // The three exports: the plain table, with every use place, and with
  // each using function once per run of equal places.
  std::string CsvText(std::string_view title, const std::array<std::string, kGlobalColumns>& titles) const;
  std::string CsvUsesText(std::string_view title, const std::array<std::string, kGlobalColumns>& titles) const;
  std::string CsvFunctionsText(std::string_view title, const std::array<std::string, kGlobalColumns>& titles) const;

 private:
  std::string rowCells(const GlobalVarRecord& r) const;
  const GlobalVarTable& table_;
  std::vector<const GlobalVarRecord*> rows_;
  std::array<bool, kCategoryCount> present_{}, filter_{true, true, true, true, true};
  int key_ = 16;
  // Every column's first click sorts ascending; column 1 starts sorted so.
  std::array<bool, kGlobalColumns> toggle_{true, false, true, true, true, true, true, true, true};
  TotalSizes totals_;
  uint64_t all_ = 0;
};

// The read-only listing: name, type and the functions that use each
// variable; records without a definition follow with "-" for the size.
std::string GlobalVariableText(const GlobalVarTable& table);

}  // namespace cinspect
