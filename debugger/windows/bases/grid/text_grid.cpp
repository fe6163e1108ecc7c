// The grid's memory, its writers, scrolling up and paging.
#include "debugger/windows/bases/grid/text_grid.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "platform/kanji.h"

namespace {

// Set by tests alone; the windows' own rule is the code of the program's
// texts.
std::optional<CCmnView::DoubleByte> g_double_byte;
size_t g_allocation_limit = std::numeric_limits<size_t>::max();

// The text colours slots 0-7 start with, as COLORREF values.
constexpr ui::Colorref kSlotTextColors[8] = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

}  // namespace

void CCmnView::set_double_byte(DoubleByte code) { g_double_byte = code; }
void CCmnView::reset_double_byte() { g_double_byte.reset(); }

CCmnView::DoubleByte CCmnView::double_byte() { return g_double_byte.value_or(DoubleByte::kSjis); }

bool CCmnView::is_lead_byte(unsigned char c) { return double_byte() == DoubleByte::kSjis && plat::is_sjis_lead(c); }

void CCmnView::set_allocation_limit(size_t bytes) { g_allocation_limit = bytes; }

CCmnView::CCmnView(int margin) : margin_(std::max(margin, 0)) {
  // Slots 0-7 take their text colour from the table, 8-15 the default one. A COLORREF keeps red in
  // its low byte, so slot 1, 0xFF0000, is blue.
  for (int i = 0; i < kColorSlots; ++i) {
    slots_[i].text = i < 8 ? kSlotTextColors[i] : default_text_;
    slots_[i].back = default_back_;
  }
}

CCmnView::~CCmnView() = default;

void DebNormalizeRange(GridRange& out, const GridPos& a, const GridPos& b) {
  bool a_first = a.line < b.line || (a.line == b.line && a.column <= b.column);
  const GridPos& s = a_first ? a : b;
  const GridPos& e = a_first ? b : a;
  out = {s.column, s.line, e.column, e.line};
}

int CCmnView::SetGridSize(int columns, int lines) { return AllocGrid(columns, lines, lines); }

// The old grid goes first, so its text is not carried over and a failed call leaves no grid at
// all. Returns the lines allocated, after clamping, or 0.
int CCmnView::AllocGrid(int columns, int line_limit, int lines) {
  grid_.reset();
  columns = std::clamp(columns, 0, kGridMaxColumns);
  lines = std::clamp(lines, 0, kGridMaxLineLimit);
  // A limit set earlier can only grow here: 500 stays 500 when 100 is asked for. SetLineLimit is
  // the way to lower it.
  line_limit_ = std::clamp(std::max(line_limit_, line_limit), 0, kGridMaxLineLimit);
  top_line_ = 0;
  // SetCaret checks the sizes alone, not the grid pointer, so they must drop to zero together with
  // the memory.
  auto none = [this] {
    columns_ = lines_ = used_lines_ = line_limit_ = 0;
    h_pos_ = v_pos_ = visible_columns_ = visible_lines_ = 0;
    selection_ = false;
    write_ = {};
    UpdateVScrollBar();
    UpdateHScrollBar();
    surface_->invalidate(nullptr);
    return 0;
  };
  if (columns == 0 || lines == 0) return none();
  // One block holds the characters, then the attributes, then columns + 1 scratch bytes: 80 by 25
  // takes 2 * 2000 + 81 = 4081. chars(), attrs() and scratch() depend on this order.
  size_t bytes = 2 * static_cast<size_t>(columns) * static_cast<size_t>(lines) + static_cast<size_t>(columns) + 1;
  if (bytes > g_allocation_limit) return none();
  grid_.reset(new (std::nothrow) char[bytes]);
  if (!grid_) return none();
  columns_ = columns;
  lines_ = lines;
  used_lines_ = std::min(line_limit_, lines_);
  selection_ = false;
  // The new memory is uninitialised until this fills it, which needs columns_ and lines_ to be set
  // already.
  ClearGrid();
  // The sizes changed under the window: fit the visible part again.
  RecalcLayout(client_width_, client_height_);
  return lines_;
}

// Lines past the limit stay allocated but unused: 100 lines with a limit of 40 use 40. A limit of
// 300 uses all 100, and because it lies above them the writers stop at the last line instead of
// scrolling.
int CCmnView::SetLineLimit(int limit) {
  line_limit_ = std::clamp(limit, 0, kGridMaxLineLimit);
  used_lines_ = std::min(line_limit_, lines_);
  UpdateVScrollBar();
  return line_limit_;
}

// Lines lie one after another, so a single fill covers them all. The attribute is the bare slot
// number, which means a plain cell without the selected mark. The caller keeps first and count
// inside the grid.
void CCmnView::blank_lines(int first, int count) {
  if (!grid_ || count <= 0) return;
  size_t from = at(0, first), n = static_cast<size_t>(count) * static_cast<size_t>(columns_);
  std::memset(chars() + from, ' ', n);
  std::memset(attrs() + from, current_slot_, n);
}

void CCmnView::ClearGrid() {
  blank_lines(0, lines_);
  write_ = {};
  surface_->invalidate(nullptr);
}

// Tabs became spaces when they were written, so a new width shows only after the lines are fetched
// and written again.
void CCmnView::SetTabWidth(int width) {
  tab_width_ = width > 0 ? width : 8;
  RefillLines();
  surface_->invalidate(nullptr);
}

int CCmnView::SetCaret(int column, int grid_line) {
  if (column < 0 || grid_line < 0 || column >= columns_ || grid_line >= used_lines_) return 0;
  write_ = {column, grid_line};
  return 1;
}

void CCmnView::ShowCaretLine() {
  // The line being written is the last one shown, not the first one hidden.
  v_pos_ = write_.line >= visible_lines_ ? write_.line - visible_lines_ + 1 : 0;
  UpdateVScrollBar();
  surface_->invalidate(nullptr);
  UpdateCaret();
}

// The slot must stay within 0-15, since blank_lines stores it as a whole attribute byte and higher
// bits would read as a cell kind.
void CCmnView::SetCurrentColor(int slot) { current_slot_ = slot >= 0 && slot < kColorSlots ? slot : 0; }

// Cells store slot numbers, not colours, so text already written changes colour at the next paint.
int CCmnView::SetColor(int slot, ui::Colorref text, ui::Colorref back) {
  if (slot < 0 || slot >= kColorSlots) return 0;
  slots_[slot] = {text, back};
  surface_->invalidate(nullptr);
  return 1;
}

GridColors CCmnView::GetColor(int slot) const {
  return slot >= 0 && slot < kColorSlots ? slots_[slot] : GridColors{default_text_, default_back_};
}

int CCmnView::ShiftGridDown(int n) {
  if (!grid_ || n <= 0) return 0;
  if (n >= used_lines_) {
    ClearGrid();
    return used_lines_;
  }
  size_t moved = at(0, used_lines_ - n), by = at(0, n);
  // Source and target overlap, hence memmove. Characters and attributes must move by the same
  // distance, or colours and kinds would belong to the wrong text.
  std::memmove(chars() + by, chars(), moved);
  std::memmove(attrs() + by, attrs(), moved);
  blank_lines(0, n);
  surface_->invalidate(nullptr);
  return n;
}

int CCmnView::ShiftGridUp(int n) {
  if (!grid_ || n <= 0) return 0;
  if (n >= used_lines_) {
    ClearGrid();
    return used_lines_;
  }
  size_t moved = at(0, used_lines_ - n), by = at(0, n);
  std::memmove(chars(), chars() + by, moved);
  std::memmove(attrs(), attrs() + by, moved);
  blank_lines(used_lines_ - n, n);
  surface_->invalidate(nullptr);
  return n;
}

// The text is cut to the bytes that fit in the line: column 70 of 80 leaves room for 10. The
// append position is restored afterwards, so this can be mixed with AppendText.
void CCmnView::WriteText(int column, int grid_line, std::string_view text, int slot) {
  if (column < 0 || column >= columns_) return;
  GridPos saved = write_;
  positioned_write_ = true;
  PutText(column, grid_line, text.substr(0, static_cast<size_t>(columns_ - column)), slot);
  positioned_write_ = false;
  write_ = saved;
}

void CCmnView::WriteAttrText(int column, int grid_line, std::string_view text, const uint8_t* attr) {
  if (column < 0 || column >= columns_) return;
  GridPos saved = write_;
  positioned_write_ = true;
  PutAttrText(column, grid_line, text.substr(0, static_cast<size_t>(columns_ - column)), attr);
  positioned_write_ = false;
  write_ = saved;
}

void CCmnView::AppendText(std::string_view text) { PutText(write_.column, write_.line, text, current_slot_); }

// Overwriting a cell inside the selection must keep its mark. The flag is tested first, so without
// a selection the virtual IsInSelection is not called for every cell.
uint8_t CCmnView::write_attr(int column, int grid_line, uint8_t attr) const {
  if (selection_ && IsInSelection(column, grid_line)) attr |= kCellSelected;
  return attr;
}

// Writes from the given cell, wrapping at the right edge, and leaves write_ behind the last cell
// for the next AppendText. A slot out of range, such as WriteText's default -1, means the current
// one.
void CCmnView::PutText(int column, int grid_line, std::string_view text, int slot) {
  if (!grid_) return;
  // A position one line past the end becomes the last line once the grid has scrolled up to make
  // room.
  if (grid_line >= used_lines_ && used_lines_ >= line_limit_ && ScrollUp()) --grid_line;
  if (column < 0 || grid_line < 0 || column >= columns_ || grid_line >= used_lines_ || text.empty()) return;
  if (slot < 0 || slot >= kColorSlots) slot = current_slot_;
  int col = column, line = grid_line, first_dirty = line, last_dirty = line;
  char* ch = chars();
  uint8_t* at_mem = attrs();
  for (size_t k = 0; k < text.size(); ++k) {
    unsigned char c = static_cast<unsigned char>(text[k]);
    size_t i = at(col, line);
    if (c == '\t') {
      // With width 8, a tab at column 5 fills 3 cells, up to column 8; the right edge cuts it
      // short. The first cell gets its own kind, so a tab can be told from typed spaces.
      int n = std::min(tab_width_ - col % tab_width_, columns_ - col);
      for (int j = 0; j < n; ++j) {
        ch[i + j] = ' ';
        at_mem[i + j] = write_attr(col + j, line, make_attr(slot, j == 0 ? kCellTabStart : kCellTabFill));
      }
      col += n;
    } else if (c == '\n' || c == '\r') {
      for (int j = col; j < columns_; ++j) {
        ch[at(j, line)] = ' ';
        at_mem[at(j, line)] = write_attr(j, line, make_attr(slot, kCellLineEnd));
      }
      // A carriage return stays on this line at column 0; a newline sets the column to the edge,
      // so the wrap below moves to the next line.
      col = c == '\r' ? 0 : columns_;
    } else if (c == 0) {
      ch[i] = ' ';
      at_mem[i] = write_attr(col, line, make_attr(slot, kCellPlain));
      ++col;
    } else {
      ch[i] = static_cast<char>(c);
      CellKind kind = is_lead_byte(c) ? kCellLeadByte : kCellPlain;
      // A byte after a lead byte is its trail even when its value could be a lead itself: 0x83
      // 0x83 is one pair. The kind is read from the cell to the left, so a pair may be split
      // between two writes, but not between two lines.
      if (col >= 1 && cell_kind(at_mem[i - 1]) == kCellLeadByte) kind = kCellTrailByte;
      at_mem[i] = write_attr(col, line, make_attr(slot, kind));
      ++col;
    }
    if (col >= columns_) {
      col = 0;
      ++line;
      if (line >= used_lines_) {
        // On a break the position stays at column 0 of line used_lines_, one past the end, which
        // is why the last dirty line is clamped below.
        if (used_lines_ < line_limit_ || positioned_write_ || !ScrollUp()) break;
        line = used_lines_ - 1;
        // The lines written so far have moved up by one, so the dirty range has to follow them.
        first_dirty = std::max(first_dirty - 1, 0);
      }
    }
    last_dirty = std::max(last_dirty, line);
  }
  write_ = {col, line};
  invalidate_lines(first_dirty, std::min(last_dirty, used_lines_ - 1));
}

// Works like PutText, but slot and kind come from the caller's byte for each character. Tabs are
// not expanded and lead bytes not looked for; with no attributes, cells are plain in the current
// slot.
void CCmnView::PutAttrText(int column, int grid_line, std::string_view text, const uint8_t* attr) {
  if (!grid_) return;
  if (grid_line >= used_lines_ && used_lines_ >= line_limit_ && ScrollUp()) --grid_line;
  if (column < 0 || grid_line < 0 || column >= columns_ || grid_line >= used_lines_ || text.empty()) return;
  int col = column, line = grid_line, first_dirty = line, last_dirty = line;
  for (size_t k = 0; k < text.size(); ++k) {
    unsigned char c = static_cast<unsigned char>(text[k]);
    uint8_t a = attr ? attr[k] : static_cast<uint8_t>(current_slot_);
    if (c == '\n' || c == '\r') {
      uint8_t fill = static_cast<uint8_t>((a & ~kCellKindMask) | (kCellLineEnd << 4));
      for (int j = col; j < columns_; ++j) {
        chars()[at(j, line)] = ' ';
        attrs()[at(j, line)] = write_attr(j, line, fill);
      }
      col = c == '\r' ? 0 : columns_;
    } else {
      chars()[at(col, line)] = c == 0 ? ' ' : static_cast<char>(c);
      // The caller's selected bit is dropped; write_attr sets it from the grid's own selection.
      attrs()[at(col, line)] = write_attr(col, line, static_cast<uint8_t>(a & ~kCellSelected));
      ++col;
    }
    if (col >= columns_) {
      col = 0;
      ++line;
      if (line >= used_lines_) {
        if (used_lines_ < line_limit_ || positioned_write_ || !ScrollUp()) break;
        line = used_lines_ - 1;
        first_dirty = std::max(first_dirty - 1, 0);
      }
    }
    last_dirty = std::max(last_dirty, line);
  }
  write_ = {col, line};
  invalidate_lines(first_dirty, std::min(last_dirty, used_lines_ - 1));
}

// Drops the top line and blanks the last. The writers go on only if this returns nonzero, so an
// override can stop them by returning 0.
int CCmnView::ScrollUp() {
  if (!grid_ || used_lines_ == 0) return 0;
  write_.line = used_lines_ - 1;
  size_t moved = at(0, used_lines_ - 1), by = static_cast<size_t>(columns_);
  std::memmove(chars(), chars() + by, moved);
  std::memmove(attrs(), attrs() + by, moved);
  blank_lines(used_lines_ - 1, 1);
  if (selection_) {
    auto up = [](GridPos& p) { p = p.line >= 1 ? GridPos{p.column, p.line - 1} : GridPos{}; };
    up(anchor_);
    up(sel_end_);
    DebNormalizeRange(sel_range_, anchor_, sel_end_);
    // The selected marks moved along with the attribute bytes, so the painted range is already the
    // new one.
    painted_range_ = sel_range_;
    if (sel_range_.start_column == sel_range_.end_column && sel_range_.start_line == sel_range_.end_line)
      selection_ = false;
    refresh_selected_text();
  }
  surface_->scroll_area(0, -line_height_, text_area());
  surface_->caret_changed();
  return 1;
}

// An override returns nonzero when the line exists. Text without a line end leaves the cells after
// it as they were.
int CCmnView::GetLine(int line, char* buffer) {
  (void)line;
  if (buffer) buffer[0] = '\0';
  return 0;
}

// Grid lines from first on, from the subclass's lines; once one is
// missing the rest are written empty.
int CCmnView::fill_from(int first_grid_line, int count) {
  std::vector<char> buffer(static_cast<size_t>(columns_) + 1);
  bool missing = false;
  int result = 0;
  for (int g = first_grid_line; g < first_grid_line + count && g < used_lines_; ++g) {
    buffer[0] = '\0';
    if (!missing) {
      result = GetLine(top_line_ + g, buffer.data());
      missing = !result;
    }
    if (!missing) buffer[static_cast<size_t>(columns_)] = '\0';
    // A lone newline blanks the whole line; an empty string would write nothing.
    WriteText(0, g, missing ? std::string_view("\n") : std::string_view(buffer.data()));
  }
  return result;
}

int CCmnView::ScrollLines(int count) {
  if (!grid_) return 0;
  std::vector<char> buffer(static_cast<size_t>(columns_) + 1);
  int result = 0;
  if (count > 0) {
    for (int k = 0; k < count; ++k) {
      buffer[0] = '\0';
      result = GetLine(top_line_ + used_lines_, buffer.data());
      if (!result) break;
      buffer[static_cast<size_t>(columns_)] = '\0';
      ++top_line_;
      ShiftGridUp(1);
      WriteText(0, used_lines_ - 1, buffer.data());
    }
  } else if (count < 0) {
    int n = std::min(-count, top_line_);
    if (n == 0) return 0;
    top_line_ -= n;
    ShiftGridDown(n);
    result = fill_from(0, n);
  }
  return result;
}

int CCmnView::GotoLine(int line) {
  if (!grid_) return 0;
  top_line_ = std::max(line, 0);
  v_pos_ = 0;
  int result = fill_from(0, used_lines_);
  UpdateVScrollBar();
  surface_->invalidate(nullptr);
  return result;
}

void CCmnView::RefillLines() {
  if (!grid_) return;
  std::vector<char> buffer(static_cast<size_t>(columns_) + 1);
  // Unlike fill_from, this asks for each line even after one was missing.
  for (int g = 0; g < used_lines_; ++g) {
    buffer[0] = '\0';
    bool found = GetLine(top_line_ + g, buffer.data());
    buffer[static_cast<size_t>(columns_)] = '\0';
    WriteText(0, g, found ? std::string_view(buffer.data()) : std::string_view("\n"));
  }
}

// Reads any allocated line, even past used_lines_. Outside the grid the result is 0, the same as a
// plain cell of slot 0.
uint8_t CCmnView::GetCellAttr(int column, int grid_line) const {
  if (!grid_ || column < 0 || grid_line < 0 || column >= columns_ || grid_line >= lines_) return 0;
  return attrs()[at(column, grid_line)];
}

char CCmnView::GetCellChar(int column, int grid_line) const {
  if (!grid_ || column < 0 || grid_line < 0 || column >= columns_ || grid_line >= lines_) return 0;
  return chars()[at(column, grid_line)];
}

std::string CCmnView::GetGridText(int column, int grid_line, int count) const {
  if (!grid_ || column < 0 || grid_line < 0 || column >= columns_ || grid_line >= lines_ || count <= 0) return {};
  size_t from = at(column, grid_line), n = std::min(static_cast<size_t>(count), cells() - from);
  // A count ending on a lead byte takes one byte more, so the pair stays whole. GetGridAttrs does
  // not, so its result can be one shorter for the same arguments.
  if (from + n < cells() && n > 0 && cell_kind(attrs()[from + n - 1]) == kCellLeadByte) ++n;
  return std::string(chars() + from, n);
}

std::string CCmnView::GetGridAttrs(int column, int grid_line, int count) const {
  if (!grid_ || column < 0 || grid_line < 0 || column >= columns_ || grid_line >= lines_ || count <= 0) return {};
  size_t from = at(column, grid_line), n = std::min(static_cast<size_t>(count), cells() - from);
  return std::string(reinterpret_cast<const char*>(attrs()) + from, n);
}
