// Marks colour whole logical lines: the user's tags, the lines a find-all
// hit and the error lines a host marks. One record per marked line, kept
// sorted by line; marks stay on their line numbers when lines are added
// or removed above them (a host numbers its errors by line).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace uxo {

enum MarkKind : uint8_t { kMarkTag = 1, kMarkReserved = 2, kMarkFindHit = 4, kMarkError = 8 };

struct MarkRecord {
  uint32_t kinds = 0;  // low byte used
  uint32_t line = 0;   // logical line id, from 0
  uint32_t shown = 0;  // error kind only: 1 shown, 0 only recorded
};

// What the tag-list dialog is told of every change of the list.
enum class MarkNotice : int { kAdded = 1, kRemoved = 2, kCleared = 3 };
class MarkListener {
 public:
  virtual ~MarkListener() = default;
  // line is the 0-based line of the record (0 for kCleared).
  virtual void MarkListChanged(MarkNotice notice, uint32_t line) = 0;
};

class MarkList {
 public:
  void set_listener(MarkListener* listener) { listener_ = listener; }
  const std::vector<MarkRecord>& records() const { return records_; }
  // Counts the changes of the records, for a reader that keeps what it made of them.
  uint64_t revision() const { return revision_; }
  bool empty() const { return records_.empty(); }
  // The record of a line, or nullptr.
  const MarkRecord* find(uint32_t line) const;

  // kind 1, 2, 4 or 8 (else false): ORed into the line's record, or a new
  // record with the added notice.
  bool AddMark(uint8_t kind, uint32_t line, uint32_t shown);
  // kind 0 removes every record (the cleared notice first); a single kind
  // is taken off every record, and records left with none are removed.
  void ClearMarks(uint8_t kind);
  // Removes the record of line whatever it holds; false when there is none.
  bool RemoveLine(uint32_t line);
  // Takes the tag off line, or puts one on it.
  void ToggleTag(uint32_t line);
  // Records past the last line of a text that shrank, from the tail.
  void RemoveBeyond(uint32_t last_line);

  // The first tagged line above from (direction 1) or below it (any other
  // direction, from the tail), or -1.
  int64_t NextTag(int direction, uint32_t from) const;

  // The count of records, then each line + 1, in fields of 10 characters
  // padded on the right: every record counts, whatever its kinds.
  std::string DispTagAll() const;

  // Which kind a line shows: the error kind when shown (an error only
  // recorded shows nothing at all), else a find hit, else the reserved
  // kind, else a tag; 0 for none.
  static uint8_t ShownKind(const MarkRecord& record);

 private:
  void notify(MarkNotice notice, uint32_t line) {
    if (listener_) listener_->MarkListChanged(notice, line);
  }
  std::vector<MarkRecord> records_;
  MarkListener* listener_ = nullptr;
  uint64_t revision_ = 0;
};

}  // namespace uxo
