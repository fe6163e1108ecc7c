// The flow chart of an analysed source: one row per statement of the
// database's "#log" groups, its text read from the source at the byte
// offsets the entry gives, with the rows of the shown function in bold,
// and the text and symbol searches whose marked rows form a ring the view
// steps through. One document per database file; another function of the
// same file repoints it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/format/log_section.h"
#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

inline constexpr int kTextFlowTitle = 3037;
inline constexpr int kTextFlowNotDefined = 3082;
inline constexpr int kTextFlowNoLog = 3083;
inline constexpr int kTextFlowSourceMissing = 3084;
inline constexpr int kTextFlowNoSearchText = 3085;
inline constexpr int kTextFlowFound = 3086;
inline constexpr int kTextFlowNotFound = 3087;
inline constexpr int kTextFlowTitleSource = 3716;

// The first row's index: 0 and 1 are the heading and the start terminal.
inline constexpr int kFirstFlowRow = 2;

struct FlowRow {
  int index = 0;
  std::string text;
  uint8_t kind = 0;
  int level = 0;  // the nesting level + 1; kinds 6 and 255 the nesting level
  uint8_t includeDepth = 0;
  uint8_t flags = 0;
  uint32_t file = 0;
  uint32_t line = 0;
  uint16_t extra = 0;
  bool found = false, bold = false, openFailed = false;

  // A call row: drawn with an arrow after its text.
  bool call() const { return (flags & ana::kLogFlagCall) != 0; }
};

struct SourceFileNode {
  std::string name;
  uint32_t number = 0;
  int64_t crossRef = -1;  // none until a symbol search sets it
  int handle = 0;         // a descriptor; 0 closed, -1 opening failed
};

struct FoundMark {
  int row = 0;  // index into rows()
  bool continuation = false;
};

// What the document reaches of the program.
struct LogicDocHost {
  // A numbered box: the text id with its one insert (may be empty).
  std::function<void(int text_id, const std::string& insert)> message;
  std::string output_folder;
};

class CLogicDoc {
 public:
  explicit CLogicDoc(LogicDocHost host);
  ~CLogicDoc();
  CLogicDoc(const CLogicDoc&) = delete;
  CLogicDoc& operator=(const CLogicDoc&) = delete;

  // Opens the document of f's database file (key_path, read again from
  // the disk) for f: false (3082 for a function without a body; nothing
  // for an external) when no document can show it. in_project: f's
  // source is one of the project's.
  bool Open(const DbFunction& f, const std::string& key_path, bool in_project);
  // Another function of the same file.
  bool ShowFunction(const DbFunction& f, bool in_project);
  // The rows again from the section, with the current options.
  void BuildRows();

  // The window title: 3037, "  [", 3716, the project source named as the
  // database file, "]".
  std::string Title(const std::vector<std::string>& project_sources) const;

  const std::vector<FlowRow>& rows() const { return rows_; }
  int rowCount() const { return rowCount_; }  // rows + 2
  int widest() const { return widest_; }
  int scrollShift() const { return scrollShift_; }
  const FlowRow* focusRow() const { return focus_ < 0 ? nullptr : &rows_[static_cast<size_t>(focus_)]; }
  const FlowRow* row(int index) const;
  const DbFunction* function() const { return function_; }
  const std::string& keyPath() const { return keyPath_; }
  const std::string& sourcePath() const { return sourcePath_; }
  const std::string& functionName() const { return name_; }
  uint32_t definitionLine() const { return definitionLine_; }
  const std::vector<SourceFileNode>& files() const { return files_; }

  // The display options; each change rebuilds the rows.
  bool showSmall = true;
  int hideMask = 3;
  void ToggleSmall();
  void ToggleHide(int bit);

  // The last search's settings.
  std::string searchText, lastFound;
  bool symbolSearch = false, matchCase = false;
  // The language of the source: for "C" the find dialog takes the case of
  // a symbol as it is written (its case box only for a text search). No
  // database names its language yet, so it stays empty.
  std::string languageMark;
  int foundCount = 0;

  void SearchText(std::string_view text, bool match_case);
  void SearchSymbol(std::string_view text, bool match_case);
  bool MarkLine(uint32_t file, uint32_t line);
  void BuildFoundRing(bool text_mode);
  void ClearFoundRing();
  // The whole search of the find dialog from the row under the right
  // click: the count found (0: nothing marked; 3085, 3086 or 3087 told).
  int Find(int from_row_index);
  // The row index of the ring's head, or -1 without a ring.
  int ringHead() const;
  bool hasRing() const { return !ring_.empty(); }
  void NextPlace();
  void PreviousPlace();
  const std::vector<FoundMark>& ring() const { return ring_; }

  // Called on each rebuild (hint 1) and each search (hint 2).
  std::function<void(int hint)> update;

 private:
  void setFunction(const DbFunction& f, bool in_project);
  int openFlowSource(const std::string& path);
  void closeFiles(int64_t above);  // those numbered above
  SourceFileNode* node(uint32_t number);
  void positionRing(int from_row_index);
  void tell(int id, const std::string& insert = {}) const {
    if (host_.message) host_.message(id, insert);
  }

  LogicDocHost host_;
  const DbFunction* function_ = nullptr;
  const DbFile* file_ = nullptr;
  // The database file as it is now (a flow-data run may have written it
  // since the load): its sections are read from this copy.
  std::vector<uint8_t> bytes_;
  ana::Bytes log_, xre_, mac_;
  std::string keyPath_, sourcePath_, name_;
  uint32_t definitionLine_ = 0;
  std::vector<SourceFileNode> files_;
  bool filesRead_ = false;
  size_t lineBlock_ = 0;
  std::vector<FlowRow> rows_;
  int rowCount_ = 0;
  int widest_ = 4;
  int scrollShift_ = 0;
  int focus_ = -1;
  std::vector<FoundMark> ring_;
  size_t head_ = 0;
};

// Matching as the searches do: every byte of a equal to b's at the same
// place, lower-cased when no_case.
bool MatchPrefix(std::string_view a, std::string_view b, bool no_case);
bool ContainsText(std::string_view text, std::string_view row_text, bool no_case);

// The word of a row text at column c (0 <= c < length), as a double
// click or right click takes it; empty when none.
std::string WordAt(std::string_view text, int c);

// Whether a database still lacks the flow data of a function: its file
// has no "#log" group holding a statement at the function's definition.
bool NeedsFlowData(const DbFunction& f);

}  // namespace cinspect
