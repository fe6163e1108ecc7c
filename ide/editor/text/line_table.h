// Logical lines beside the text: one record per logical line in text
// order, each saying on which display line it starts, over how many more
// display lines it runs, and which of its bytes lie in comments.
//
// Invariants, which every edit keeps: the records follow one another
// without gaps (a record's first display line is the previous one's plus
// its extra display lines plus 1, its id the previous id plus 1); there is
// always at least one record (the empty text has {0, 0, 0}); a text that
// ends with a line break has a record for the empty line after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ide/editor/text/gap_vector.h"
#include "ide/editor/text/owned_list.h"
#include "ide/editor/text/text_store.h"

namespace uxo {

// Bytes of a logical line inside a comment.
struct CommentRange : ListNode<CommentRange> {
  enum Flags : uint8_t {
    kContinued = 1,  // goes on with a block comment of the line before (starts at 0)
    kOpenAtEnd = 2,  // the block comment is still open at the line's end
    kLineComment = 4,  // "//" to the line's end
  };
  CommentRange() = default;
  CommentRange(int32_t s, int32_t e, uint8_t f) : start(s), end(e), flags(f) {}
  int32_t start = 0;  // offset in the logical line
  int32_t end = 0;    // one past the last byte
  uint8_t flags = 0;
};
using CommentList = OwnedList<CommentRange>;

// A logical line as the table describes it.
struct LineRecord {
  int32_t id = 0;
  int32_t firstDisplayLine = 0;
  int32_t extraDisplayLines = 0;
  const CommentList* comments = nullptr;  // none when empty
  bool commentsValid = false;
};

// One display line as the store describes it.
struct LineInfo {
  int32_t start = 0;  // -1 when there is no such display line
  int32_t length = 0;  // its break excluded
  Position position;   // the row and column of its first byte
  int32_t continued = 0;
};

// Fills info (start -1 beyond the last display line); with text, the
// line's bytes replace text's content. False beyond the last line.
bool GetLineInfo(const TextStore& store, int32_t line, LineInfo& info, std::string* text = nullptr);

class LineTable {
 public:
  LineTable() { reset(); }

  // One record {0, 0, 0}.
  void reset();
  // No record at all, for a loader about to append them.
  void clear();
  int32_t count() const { return static_cast<int32_t>(first_.size()); }
  int32_t last_id() const { return count() - 1; }
  bool has(int32_t id) const { return id >= 0 && id < count(); }

  LineRecord at(int32_t id) const;
  int32_t first_display_line(int32_t id) const { return first_.get(static_cast<size_t>(id)); }
  int32_t extra_display_lines(int32_t id) const { return payload_[static_cast<size_t>(id)].extra; }
  // The record whose display lines hold line, or -1.
  int32_t find_by_display_line(int32_t line) const;

  void append(int32_t first_display_line, int32_t extra);
  // Room for count records in all.
  void reserve(int32_t count);
  void insert(int32_t id, int32_t first_display_line, int32_t extra);
  // Removes the records first through last.
  void erase(int32_t first, int32_t last);
  // Adds delta to the first display line of every record from id on.
  void shift_from(int32_t id, int32_t delta) { first_.add_from(static_cast<size_t>(id), delta); }

  CommentList& comments(int32_t id) { return payload_[static_cast<size_t>(id)].comments; }
  const CommentList& comments(int32_t id) const { return payload_[static_cast<size_t>(id)].comments; }
  bool comments_valid(int32_t id) const { return payload_[static_cast<size_t>(id)].valid; }
  void set_comments_valid(int32_t id, bool valid) { payload_[static_cast<size_t>(id)].valid = valid; }

 private:
  struct Payload {
    int32_t extra = 0;
    bool valid = false;
    CommentList comments;
  };
  StepPositions first_;
  GapVector<Payload> payload_;
};

// The bytes of a logical line: its display lines joined, without a
// separator.
void LogicalLineText(const TextStore& store, const LineTable& table, int32_t id, std::string& out);
// The range [start, end) of the logical line's bytes in the text.
void LogicalLineRange(const TextStore& store, const LineTable& table, int32_t id, int32_t& start, int32_t& end);

// True when the table describes the store's text exactly: the check the
// tests make after every edit.
bool TableMatchesStore(const LineTable& table, const TextStore& store);

}  // namespace uxo
