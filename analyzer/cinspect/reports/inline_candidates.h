// The inline candidates: every function the database defines, judged by
// the rules and the family's two limits, with the letters of the reasons
// that rule it out, the marks the user changes, the columns the user
// shows, and the option file, header and CSV written from the marks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

// Reasons a function is no candidate.
inline constexpr uint8_t kReasonAssembly = 0x01;   // A
inline constexpr uint8_t kReasonCalls = 0x02;      // C
inline constexpr uint8_t kReasonFlags = 0x04;      // F
inline constexpr uint8_t kReasonRefused = 0x08;    // G
inline constexpr uint8_t kReasonSetjmp = 0x10;     // J
inline constexpr uint8_t kReasonRecursive = 0x20;  // R
inline constexpr uint8_t kReasonSize = 0x40;       // S
inline constexpr uint8_t kReasonsLocking = kReasonAssembly | kReasonSetjmp | kReasonRecursive;

inline constexpr int kTextInlineTitle = 3050;
inline constexpr int kTextInlineBuilding = 3069;
inline constexpr int kTextInlineBuilt = 3070;
inline constexpr int kTextFileInEditor = 3914;
inline constexpr int kTextOverwrite = 3647;

struct InlineColumnInfo {
  const char* profileName;
  int title;
  int width;
  int align;  // 0 left, 1 centre, 2 right
};
inline constexpr int kInlineColumns = 11;
inline constexpr int kInlineFixedColumns = 5;
inline constexpr InlineColumnInfo kInlineColumnTable[kInlineColumns] = {
    {"Candidate", 3880, 70, 1}, {"Info", 3885, 100, 0},     {"Static", 3884, 70, 1},  {"Type", 3018, 95, 0},
    {"FuncName", 3021, 95, 0},  {"FileName", 3076, 95, 0},  {"PathName", 3881, 110, 0}, {"Line", 3031, 80, 2},
    {"Caller", 3882, 80, 2},    {"Size", 3919, 80, 2},      {"CSize", 3920, 145, 2},
};
inline constexpr std::string_view kInlineColumnSection = "Customize\\InlineView\\Column";

struct InlineCandidate {
  const DbFunction* function = nullptr;
  int candidate = 0;
  int isStatic = 0;
  std::string_view type, name;
  std::string fileName, folder;
  uint32_t line = 0, referenceCount = 0, size = 0;
  float refsPerSize = 0;
  uint8_t reasons = 0;
  int locked = 0;
  int autoCandidate = 0;
  std::string info;
};

struct InlineLimits {
  uint32_t sentence = 3;  // size limit
  uint32_t called = 1;    // reference limit
};

// 1 when the call from caller to callee can be expanded.
using InlineChecker = std::function<int(const DbFunction& caller, const DbFunction& callee)>;

// The reason letters in the order A C F G J R S, joined by ':'.
std::string ReasonLetters(uint8_t reasons);

class InlineCandidates {
 public:
  // The shown flags of the eleven columns; the first five always shown.
  std::array<bool, kInlineColumns> shown{true, true, true, true, true, true, true, true, true, true, true};

  // The shown flags from the profile's column section (absent: shown),
  // and back; the fixed columns are written as shown.
  void ReadColumns(const std::function<int(std::string_view name, int def)>& get);
  void WriteColumns(const std::function<void(std::string_view name, int value)>& put) const;

  void Build(const AnalysisDatabase& db, const InlineLimits& limits, const InlineChecker& check);
  const std::vector<InlineCandidate>& rows() const { return rows_; }
  // The rows in display order.
  const std::vector<size_t>& order() const { return order_; }

  // Shown columns in display order, by key.
  std::vector<int> ShownKeys() const;
  static std::string CellText(const InlineCandidate& row, int key);

  // A fill after a build: candidates first.
  void SortByParameter(int parameter);
  // A header click on a display position.
  void HeaderClick(int position);
  static int Compare(const InlineCandidate& a, const InlineCandidate& b, int parameter);

  // Marks of rows (indices into rows()): only rows without A, J or R
  // become candidates.
  bool CanMark(const std::vector<size_t>& selected) const;
  bool CanUnmark(const std::vector<size_t>& selected) const;
  void Mark(const std::vector<size_t>& selected);
  void Unmark(const std::vector<size_t>& selected);

  // The texts, each line ended by a line feed: candidates in build order.
  std::string OptionFileText() const;
  std::string HeaderText() const;
  std::string CsvText(std::string_view title, const std::vector<std::string>& columnTitles) const;

 private:
  std::vector<InlineCandidate> rows_;
  std::vector<size_t> order_;
  std::array<int, kInlineColumns> direction_{1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
};

}  // namespace cinspect
