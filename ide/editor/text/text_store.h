// The editor's text: code page 932 bytes with CR LF line breaks, held in a
// gap buffer so that edits near the caret are cheap, and divided into
// display lines. A logical line (text ended by CR LF or by the end of the
// text) longer than kDisplayLineBytes is held as several display lines
// of at most that many bytes, never cutting a double-byte character; all
// but the last of them are "continued". The operations are named after
// the questions the editor puts to its text: display lines are numbered
// from 0, positions are byte offsets (CR LF counts two bytes).
//
// The table of display-line starts is brought up to date by every
// replacement, re-dividing only from the display line before the change
// to the first old start the new division meets again after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ide/editor/text/gap_vector.h"

namespace uxo {

inline constexpr int32_t kDisplayLineBytes = 1024;

// Where a position shows: its display line and its byte column there.
struct Position {
  int32_t row = 0;
  int32_t column = 0;
};

class TextStore {
 public:
  // The largest text the store takes; SetText of more fails.
  static constexpr size_t kMaxText = size_t{1} << 30;

  TextStore();

  // Replaces the whole text; the selection becomes 0, 0. False, nothing
  // changed, when the text passes kMaxText.
  bool SetText(std::string_view text);
  // The same, taking the bytes over; expected_lines, when known, sizes the
  // table of display lines at once.
  bool AdoptText(std::string&& text, size_t expected_lines = 0);

  int32_t TextLength() const { return static_cast<int32_t>(text_len()); }
  std::string GetText() const { return GetRange(0, TextLength()); }
  // Bytes [from, to), clamped to the text.
  std::string GetRange(int32_t from, int32_t to) const;
  void AppendRange(int32_t from, int32_t to, std::string& out) const;
  unsigned char ByteAt(int32_t pos) const;

  // Display lines: at least one (the empty text has one), and one more
  // after a text that ends with CR LF, empty at the end of the text.
  int32_t LineCount() const { return static_cast<int32_t>(starts_.size()); }
  // The start of a display line, -1 beyond the last.
  int32_t LineIndex(int32_t line) const;
  // The length of the display line that holds pos, its break excluded.
  int32_t LineLength(int32_t pos) const;
  // The display line that holds pos: a position at a wrap belongs to the
  // line it starts, CR and LF to the line they end.
  int32_t LineFromChar(int32_t pos) const;
  std::string GetLine(int32_t line) const;
  // True when the display line wraps onto the next without a break.
  bool IsContinued(int32_t line) const;
  // The length of a display line by its number, its break excluded.
  int32_t DisplayLineLength(int32_t line) const;
  Position PosFromChar(int32_t pos) const;

  // The first position at or after from where literal may stand: its
  // bytes equal, or with fold equal once folded to lower case (a loose
  // test that lets through more than folding would, never less); -1 when
  // there is none. A search uses it to pass over lines that cannot match.
  int32_t FindLiteral(int32_t from, std::string_view literal, bool fold) const;

  // Whether pos starts a character (the end of the text does). The bytes
  // before a run of lead bytes end a character, so only that run is read.
  bool IsCharStart(int32_t pos) const;

  // Counts the changes of the text, for a reader that keeps a copy.
  uint64_t revision() const { return revision_; }

  // Logical lines: CR LF breaks plus one.
  int32_t LogicalLineCount() const { return logical_lines_; }

  void GetSel(int32_t& start, int32_t& end) const {
    start = sel_start_;
    end = sel_end_;
  }
  // Clamped to the text and put in order.
  void SetSel(int32_t start, int32_t end);
  // Replaces the selection with text and leaves the caret after it. The
  // store keeps no undo of its own.
  void ReplaceSel(std::string_view text);

  // The first display line a view shows; the view sets it.
  int32_t FirstVisibleLine() const { return first_visible_; }
  void SetFirstVisibleLine(int32_t line) { first_visible_ = line < 0 ? 0 : line; }

  // The number of display lines of a logical line's bytes (no break in
  // them): the rule the store divides by, for the loader's table.
  static int32_t DisplayLinesOf(std::string_view line);

 private:
  size_t text_len() const { return buf_.size() - (gap_end_ - gap_start_); }
  char raw(size_t i) const { return i < gap_start_ ? buf_[i] : buf_[i + (gap_end_ - gap_start_)]; }
  void move_gap(size_t pos);
  void make_room(size_t n);
  bool ends_with_break(int32_t line) const;
  // The table of display lines and the counts for the text in buf_.
  void divide();
  // CR LF pairs whose CR lies in [from, to].
  int32_t count_breaks(size_t from, size_t to) const;

  std::string buf_;
  size_t gap_start_ = 0;
  size_t gap_end_ = 0;
  StepPositions starts_;
  int32_t logical_lines_ = 1;
  int32_t sel_start_ = 0;
  int32_t sel_end_ = 0;
  int32_t first_visible_ = 0;
  uint64_t revision_ = 0;
};

}  // namespace uxo
