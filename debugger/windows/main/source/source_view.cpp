#include "debugger/windows/main/source/source_view.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/ui/model/text_code.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/bases/services/window_output.h"
#include "debugger/windows/main/source/source_bookmarks.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"

int SrcTextColumn(int line) {
  int digits = 1;
  for (unsigned n = static_cast<unsigned>(line) + 1; n >= 10; n /= 10) ++digits;
  return std::max(kTextColumn, digits + 2);
}

CSrcView::CSrcView(CSrcDoc& doc) : doc_(doc) {
  LoadColours();
  CDebCore* core = DebGetCore();
  SetTabWidth(core ? core->setup().environment().tab_size : 8);
}

void CSrcView::LoadColours() {
  CDebCore* core = DebGetCore();
  const SetupColours marks = core ? core->setup().colours() : SetupColours{};
  SrcColours source, code;
  if (core) {
    const CDebSetup& setup = core->setup();
    source = {setup.GetWindowColor(kKindSource, 0), setup.GetWindowColor(kKindSource, 1)};
    code = {setup.GetWindowColor(kKindAssembly, 0), setup.GetWindowColor(kKindAssembly, 1)};
  }
  colours_[kSlotSource] = source;
  colours_[kSlotInstruction] = code;
  colours_[kSlotPc] = {source.text, marks.source_pc};
  colours_[kSlotScope] = {source.text, marks.source_scope};
  colours_[kSlotBackTrace] = {source.text, marks.source_back_trace};
  colours_[kSlotExecuted] = {marks.source_executed, source.back};
  colours_[kSlotNotExecuted] = {marks.source_unexecuted, source.back};
}

const SrcColours& CSrcView::colours(int slot) const {
  return colours_[static_cast<size_t>(slot >= 0 && slot < kSlotCount ? slot : kSlotSource)];
}

void CSrcView::SetTabWidth(int width) { tab_width_ = width > 0 ? width : 8; }

void CSrcView::SetVisible(int rows, int columns) {
  visible_rows_ = std::max(1, rows);
  visible_columns_ = std::max(0, columns);
}

int CSrcView::SetMode(int mode) {
  if (mode == -1) mode = mode_ == kModeSource ? kModeMixed : kModeSource;
  mode_ = mode == kModeSource ? kModeSource : kModeMixed;
  if (mode_ == kModeSource) {
    top_.row = 0;
    caret_.row = 0;
    sel_end_.row = 0;
  }
  DropSelection();
  ScrollToPosition(caret_, caret_column_);
  return mode_;
}

void CSrcView::SetTop(SrcPos top) { top_ = top; }

void CSrcView::SetCaret(SrcPos pos, int column) {
  caret_ = sel_end_ = pos;
  caret_column_ = sel_end_column_ = column;
}

void CSrcView::DropSelection() {
  selected_ = false;
  sel_end_ = caret_;
  sel_end_column_ = caret_column_;
}

int CSrcView::LastRow(int line) const { return mode_ == kModeSource ? 0 : doc_.GetInstructionCount(line); }

bool CSrcView::StepForward(SrcPos& pos) const {
  if (mode_ == kModeSource || pos.row >= LastRow(pos.line)) {
    if (pos.line + 1 >= doc_.line_count()) return false;
    pos = {pos.line + 1, 0};
    return true;
  }
  ++pos.row;
  return true;
}

bool CSrcView::StepBack(SrcPos& pos) {
  if (mode_ == kModeMixed && pos.row > 0) {
    --pos.row;
    return true;
  }
  if (pos.line == 0) return false;
  const int line = pos.line - 1;
  if (mode_ == kModeMixed && !doc_.IsLineCached(line)) doc_.LoadDisasmCache(line, visible_rows_);
  pos = {line, LastRow(line)};
  return true;
}

std::string CSrcView::instruction_text(uint32_t address) {
  char head[16];
  std::snprintf(head, sizeof head, "%06X: ", address & 0xFFFFFF);
  std::string text = head;
  uint8_t bytes[7] = {};
  const int n = doc_.ReadMemory(bytes, address, 7);
  std::string decoded = "???";
  int length = 0;
  if (n > 0) {
    std::string t;
    if (DebSourceServices().Decode(address, bytes, n, t, length) && length > 0)
      decoded = t.substr(0, 1999);
    else
      length = n;
  } else {
    DebSourceServices().ClearErrors();
  }
  for (int i = 0; i < 8; ++i) {
    char cell[4] = "  ";
    if (i < length && i < n) std::snprintf(cell, sizeof cell, "%02X", bytes[i]);
    text += cell;
  }
  return text + " " + decoded + "\n";
}

bool CSrcView::fill_row(size_t index, SrcPos pos) {
  SrcRow& r = rows_[index];
  r.pos = pos;
  r.filled = true;
  if (pos.row == 0) {
    char head[16];
    std::snprintf(head, sizeof head, "%6u: ", static_cast<unsigned>(pos.line + 1));
    r.text = head + doc_.GetLine(pos.line) + "\n";
  } else {
    uint32_t address = 0;
    if (!doc_.GetRowAddress(pos.line, pos.row, address)) return false;
    r.text = instruction_text(address);
  }
  r.flags = doc_.GetRowFlags(pos.line, pos.row, mode_);
  if (r.flags & kRowPc) pc_row_ = true;
  r.slot = r.flags & kRowPc              ? kSlotPc
           : r.flags & kRowScope         ? kSlotScope
           : r.flags & kRowBackTrace     ? kSlotBackTrace
           : r.flags & kRowExecuted      ? kSlotExecuted
           : r.flags & kRowNotExecuted   ? kSlotNotExecuted
           : pos.row == 0                ? kSlotSource
                                         : kSlotInstruction;
  return true;
}

bool CSrcView::Refill() {
  pc_row_ = false;
  rows_.assign(static_cast<size_t>(visible_rows_), SrcRow{});
  bool whole = true;
  doc_.LoadDisasmCache(top_.line, visible_rows_);
  bottom_ = top_;
  size_t i = 0;
  bool more = doc_.line_count() > 0;
  for (; i < rows_.size() && more; ++i) {
    if (mode_ == kModeMixed && !doc_.IsLineCached(bottom_.line)) {
      doc_.LoadDisasmCache(bottom_.line, visible_rows_);
    }
    if (!fill_row(i, bottom_)) {
      rows_[i] = SrcRow{};
      whole = false;
      break;
    }
    more = StepForward(bottom_);
    if (!more) bottom_ = {doc_.line_count(), 0};
  }
  const int lines = doc_.line_count();
  const bool at_end = top_.line == lines - 1 && top_.row >= LastRow(top_.line);
  if (lines <= 1 || top_ == SrcPos{})
    scroll_ = 0;
  else if (at_end)
    scroll_ = kScrollRange;
  else
    scroll_ = static_cast<int>(std::clamp<int64_t>(int64_t{top_.line} * kScrollRange / (lines - 1), 1, kScrollRange - 1));
  return whole;
}

int CSrcView::row_of(SrcPos pos) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].filled && rows_[i].pos == pos) return static_cast<int>(i);
  return -1;
}

SrcPos CSrcView::pos_of_row(int grid_row) const {
  SrcPos p = top_;
  for (int i = 0; i < grid_row && StepForward(p); ++i) {
  }
  return p;
}

void CSrcView::ScrollToPosition(SrcPos pos, int column) {
  if (pos < top_) {
    top_ = pos;
  } else if (!(pos < bottom_) || row_of(pos) < 0) {
    if (!(pos < top_) && row_of(pos) < 0) {
      SrcPos t = pos;
      for (int i = 1; i < visible_rows_ && StepBack(t); ++i) {
      }
      top_ = t;
    }
  }
  const int text_column = column - kMarginColumns;
  if (text_column < horizontal_) horizontal_ = std::max(0, text_column);
  else if (visible_columns_ > 0 && text_column >= horizontal_ + visible_columns_)
    horizontal_ = text_column - visible_columns_ + 1;
  Refill();
}

void CSrcView::VScroll(SrcScroll code, int thumb) {
  if (rows_.empty() || !rows_.front().filled) return;
  const SrcPos was = top_;
  const int lines = doc_.line_count();
  switch (code) {
    case SrcScroll::LineUp: StepBack(top_); break;
    case SrcScroll::LineDown: {
      SrcPos p = top_;
      if (StepForward(p)) top_ = p;
      break;
    }
    case SrcScroll::PageUp:
      for (int i = 0; i < visible_rows_ && StepBack(top_); ++i) {
      }
      break;
    case SrcScroll::PageDown:
      for (int i = 0; i < visible_rows_; ++i) {
        SrcPos p = top_;
        if (!StepForward(p)) break;
        top_ = p;
        // The rows ahead must be cached before their count is read.
        if (mode_ == kModeMixed && !doc_.IsLineCached(top_.line)) doc_.LoadDisasmCache(top_.line, visible_rows_);
      }
      break;
    case SrcScroll::Thumb:
      top_ = {static_cast<int>(int64_t{thumb} * std::max(0, lines - 1) / kScrollRange), 0};
      break;
    case SrcScroll::Top: top_ = {}; break;
    case SrcScroll::Bottom:
      doc_.LoadDisasmCache(std::max(0, lines - 1), visible_rows_);
      top_ = {std::max(0, lines - 1), LastRow(std::max(0, lines - 1))};
      break;
    case SrcScroll::ThumbTrack: break;
  }
  if (top_ != was) Refill();
}

SrcPos CSrcView::moving_end_default(bool forward) const {
  if (!selected_) return caret_;
  return forward ? std::max(caret_, sel_end_) : std::min(caret_, sel_end_);
}

void CSrcView::KeyDown(SrcKey key, bool shift) {
  const bool forward = key == SrcKey::Down || key == SrcKey::PageDown || key == SrcKey::Right;
  SrcPos pos;
  int column;
  if (shift) {
    pos = selected_ ? sel_end_ : caret_;
    column = selected_ ? sel_end_column_ : caret_column_;
  } else {
    pos = moving_end_default(forward);
    column = pos == sel_end_ ? sel_end_column_ : caret_column_;
  }
  const int steps = key == SrcKey::PageUp || key == SrcKey::PageDown ? visible_rows_ : 1;
  switch (key) {
    case SrcKey::Up:
    case SrcKey::PageUp:
      for (int i = 0; i < steps && StepBack(pos); ++i) {
      }
      break;
    case SrcKey::Down:
    case SrcKey::PageDown:
      for (int i = 0; i < steps && StepForward(pos); ++i) {
      }
      break;
    case SrcKey::Left:
      if (column > 0) {
        --column;
      } else {
        SrcPos p = pos;
        if (StepBack(p)) {
          pos = p;
          column = kSourceLineLimit + kTextColumn - 1;
        }
      }
      break;
    case SrcKey::Right: {
      const int width = static_cast<int>(kSourceLineLimit) + kTextColumn;
      if (column + 1 < width) {
        ++column;
      } else {
        SrcPos p = pos;
        if (StepForward(p)) {
          pos = p;
          column = 0;
        }
      }
      break;
    }
  }
  if (shift) {
    sel_end_ = pos;
    sel_end_column_ = column;
    selected_ = !(sel_end_ == caret_ && sel_end_column_ == caret_column_);
  } else {
    caret_ = sel_end_ = pos;
    caret_column_ = sel_end_column_ = column;
    selected_ = false;
  }
  ScrollToPosition(pos, column);
}

int CSrcView::CursorAt(int column) {
  if (column >= 0 && column < 2) return 2;
  if (column >= 2 && column < kMarginColumns) return 1;
  return 0;
}

bool CSrcView::IsInSelection(int column, int grid_row) const {
  if (!selected_ || grid_row < 0 || grid_row >= static_cast<int>(rows_.size()) ||
      !rows_[static_cast<size_t>(grid_row)].filled)
    return false;
  const SrcPos p = rows_[static_cast<size_t>(grid_row)].pos;
  const int cell = column - kMarginColumns + horizontal_;
  std::pair<SrcPos, int> a{caret_, caret_column_}, b{sel_end_, sel_end_column_}, at{p, cell};
  if (b < a) std::swap(a, b);
  return !(at < a) && at < b;
}

void CSrcView::ButtonDown(int column, int grid_row, bool shift) {
  if (column >= 0 && column < kMarginColumns) {
    press_ = column < 2 ? SrcMargin::Execution : SrcMargin::Break;
    press_row_ = grid_row;
    return;
  }
  press_ = SrcMargin::None;
  const SrcPos at = pos_of_row(grid_row);
  const int cell = column - kMarginColumns + horizontal_;
  if (shift) {
    sel_end_ = at;
    sel_end_column_ = cell;
    selected_ = !(sel_end_ == caret_ && sel_end_column_ == caret_column_);
  } else {
    SetCaret(at, cell);
    selected_ = false;
  }
  Refill();
}

void CSrcView::ButtonUp(int column, int grid_row) {
  const SrcMargin press = press_;
  const int pressed_row = press_row_;
  press_ = SrcMargin::None;
  press_row_ = -1;
  if (press == SrcMargin::None || grid_row != pressed_row) return;
  const SrcMargin released = column >= 0 && column < 2                ? SrcMargin::Execution
                             : column >= 2 && column < kMarginColumns ? SrcMargin::Break
                                                                      : SrcMargin::None;
  if (released != press || grid_row < 0 || grid_row >= static_cast<int>(rows_.size())) return;
  SourceServices& s = DebSourceServices();
  const SrcRow& row = rows_[static_cast<size_t>(grid_row)];
  uint32_t address = 0;
  int count = 0;
  if (press == SrcMargin::Execution) {
    if (!s.CommandEnabled(kCommandGo)) return;
    if (!(row.flags & kRowCode)) return;
    if (s.TargetRunning()) {
      s.ShowMessage(kMsgTargetRunning, "");
      return;
    }
    if (row.flags & kRowPc) {
      s.StepFromPc();
      return;
    }
    if (!GetRowAddress(grid_row, address, count)) return;
    SourceLineEntry entry;
    const bool flagged = s.EntryAt(address, entry) && entry.flagged;
    if (flagged || s.IsInstructionStart(address)) s.RunToAddress(address);
    return;
  }
  if (!s.CommandEnabled(kCommandToggleBreak) || !GetRowAddress(grid_row, address, count)) return;
  if (s.TargetRunning()) {
    s.ShowMessage(kMsgTargetRunning, "");
    return;
  }
  SourceLineEntry entry;
  const bool flagged = s.EntryAt(address, entry) && entry.flagged;
  s.ToggleBreak(address, flagged ? &entry : nullptr);
  doc_.RefreshViews();
}

void CSrcView::SetPlacement(int left, int top, int width, int height, int cell_width, int cell_height) {
  placement_ = {left, top, width, height, std::max(1, cell_width), std::max(1, cell_height)};
}

bool CSrcView::CellAt(int x, int y, int& column, int& grid_row) const {
  const auto& p = placement_;
  if (x < p.left || y < p.top || x >= p.left + p.width || y >= p.top + p.height) return false;
  column = (x - p.left) / p.cell_width;
  grid_row = (y - p.top) / p.cell_height;
  return true;
}

std::string CSrcView::DisplayText(int grid_row) const {
  if (grid_row < 0 || grid_row >= static_cast<int>(rows_.size())) return {};
  return expand_tabs(rows_[static_cast<size_t>(grid_row)].text);
}

std::string CSrcView::expand_tabs(std::string_view raw) const {
  const size_t tab = static_cast<size_t>(tab_width_);
  std::string shown;
  for (char ch : raw) {
    if (ch == '\n') break;
    if (ch == '\t')
      shown.append(tab - shown.size() % tab, ' ');
    else
      shown += ch;
  }
  return shown;
}

namespace {

// What ends a symbol-like word under the caret or the mouse.
constexpr std::string_view kWordDelimiters = " []{}()<>+-*=/:;!\"#$%&'\\~|,.?^@\t\n";

bool in_word(const std::string& text, size_t i) { return kWordDelimiters.find(text[i]) == std::string_view::npos; }

// The word around a character of the text; empty when it is no word's.
std::string word_at(const std::string& text, size_t at) {
  if (at >= text.size() || !in_word(text, at)) return {};
  size_t from = at, to = at + 1;
  while (from > 0 && in_word(text, from - 1)) --from;
  while (to < text.size() && in_word(text, to)) ++to;
  return text.substr(from, to - from);
}

}  // namespace

std::string CSrcView::GetTipText(int column, int grid_row) const {
  if (column < kMarginColumns) return {};
  if (IsInSelection(column, grid_row)) {
    const std::string text = SelectedText();
    return text.find('\n') == std::string::npos ? text : std::string();
  }
  return word_at(DisplayText(grid_row), static_cast<size_t>(column - kMarginColumns + horizontal_));
}

std::string CSrcView::CaretWord() const {
  if (caret_.row != 0 || caret_column_ < SrcTextColumn(caret_.line)) return {};
  // The caret's columns are those of the row as shown: number, then text.
  char head[16];
  std::snprintf(head, sizeof head, "%6u: ", static_cast<unsigned>(caret_.line + 1));
  const std::string text = expand_tabs(head + doc_.GetLine(caret_.line));
  const size_t at = static_cast<size_t>(caret_column_);
  std::string word = word_at(text, at);
  if (word.empty() && at > static_cast<size_t>(SrcTextColumn(caret_.line))) word = word_at(text, at - 1);
  return word;
}

bool CSrcView::GetRowAddress(int grid_row, uint32_t& address, int& count) {
  if (grid_row < 0 || grid_row >= static_cast<int>(rows_.size()) || !rows_[static_cast<size_t>(grid_row)].filled)
    return false;
  const SrcPos p = rows_[static_cast<size_t>(grid_row)].pos;
  SourceServices& s = DebSourceServices();
  if (mode_ == kModeMixed) {
    if (!doc_.GetRowAddress(p.line, p.row, address)) return false;
    SourceLineEntry e;
    count = s.EntryAt(address, e) ? e.count : 0;
    return true;
  }
  SourceLineEntry e;
  if (!doc_.GetLineEntry(p.line, e) || !(e.flagged || e.count == 0)) return false;
  address = e.address;
  count = e.count;
  return true;
}

bool CSrcView::IsLineVisible(int line) const { return line - 1 >= top_.line && line - 1 < bottom_.line; }

bool CSrcView::IsAddressVisible(uint32_t address) const {
  for (const SrcRow& r : rows_) {
    uint32_t a = 0;
    if (r.filled && r.pos.row > 0 && doc_.GetRowAddress(r.pos.line, r.pos.row, a) && a == address) return true;
  }
  return false;
}

std::string CSrcView::SelectedText() const {
  if (!selected_) return {};
  SrcPos from = caret_, to = sel_end_;
  int fc = caret_column_, tc = sel_end_column_;
  if (to < from || (to == from && tc < fc)) {
    std::swap(from, to);
    std::swap(fc, tc);
  }
  // Columns count from the row's start, as the row shows: a source row's
  // text starts after its number, its tabs expanded.
  auto row_text = [this](SrcPos p) {
    if (p.row == 0) {
      char head[16];
      std::snprintf(head, sizeof head, "%6u: ", static_cast<unsigned>(p.line + 1));
      return expand_tabs(head + doc_.GetLine(p.line));
    }
    return std::string();
  };
  std::string out;
  for (SrcPos p = from;;) {
    const std::string t = row_text(p);
    const size_t a = p == from ? std::min(t.size(), static_cast<size_t>(std::max(0, fc))) : 0;
    const size_t b = p == to ? std::min(t.size(), static_cast<size_t>(std::max(0, tc))) : t.size();
    if (b > a) out += t.substr(a, b - a);
    if (p == to) break;
    out += "\n";
    if (!StepForward(p)) break;
  }
  return out;
}

// Find.

namespace {

bool bytes_equal(const char* a, const char* b, size_t n, bool match_case) {
  return match_case ? std::equal(a, a + n, b)
                    : ::strncasecmp(a, b, n) == 0;
}

// A line's display column of a byte offset: tabs expanded from the text's
// column, a double-byte character two columns.
int display_column(std::string_view line, int start, size_t offset, int tab) {
  int column = start;
  for (size_t i = 0; i < offset && i < line.size(); ++i) {
    if (line[i] == '\t')
      column += tab - column % tab;
    else
      ++column;
  }
  return column;
}

}  // namespace

bool CSrcView::selection_equals(const std::string& text, bool match_case) const {
  if (!selected_) return false;
  const std::string s = SelectedText();
  return s.size() == text.size() && !text.empty() && bytes_equal(s.data(), text.data(), s.size(), match_case);
}

void CSrcView::select_offsets(size_t from, size_t to) {
  const SourceText& t = doc_.text();
  const int a = t.LineOfOffset(from), b = t.LineOfOffset(to > from ? to - 1 : to);
  SetCaret({a, 0}, display_column(t.line(a), SrcTextColumn(a), from - t.line_start(a), tab_width_));
  sel_end_ = {b, 0};
  sel_end_column_ = display_column(t.line(b), SrcTextColumn(b), to - t.line_start(b), tab_width_);
  selected_ = true;
  ScrollToPosition(caret_, caret_column_);
}

bool CSrcView::search(int direction, bool report) {
  SourceServices& s = DebSourceServices();
  if (!doc_.text_loaded() || find_text_.empty()) return false;
  const SourceText& t = doc_.text();
  const std::string& buf = t.buffer();
  const int tab = tab_width_;
  auto offset_of = [&t, tab](SrcPos p, int column) {
    const std::string_view line = t.line(p.line);
    size_t i = 0;
    int col = SrcTextColumn(p.line);
    while (i < line.size() && col < column) {
      col = line[i] == '\t' ? col + tab - col % tab : col + 1;
      ++i;
    }
    return t.line_start(p.line) + i;
  };
  SrcPos start_pos = caret_;
  int start_col = caret_column_;
  if (selected_ && (sel_end_ < caret_ || (sel_end_ == caret_ && sel_end_column_ < caret_column_))) {
    start_pos = sel_end_;
    start_col = sel_end_column_;
  }
  size_t start = doc_.line_count() ? offset_of(start_pos, start_col) : 0;
  const size_t n = find_text_.size();
  bool found = false;
  size_t at = 0;
  if (direction == 1) {
    if (selection_equals(find_text_, match_case_)) ++start;
    for (size_t i = start; i + n <= buf.size(); ++i) {
      if (bytes_equal(buf.data() + i, find_text_.data(), n, match_case_)) {
        found = true;
        at = i;
        break;
      }
      if (CCmnView::is_lead_byte(static_cast<unsigned char>(buf[i])) && i + 1 < buf.size()) ++i;
    }
  } else {
    for (size_t i = 0; i < start && i + n <= buf.size(); ++i) {
      if (bytes_equal(buf.data() + i, find_text_.data(), n, match_case_)) {
        found = true;
        at = i;
      }
      if (CCmnView::is_lead_byte(static_cast<unsigned char>(buf[i])) && i + 1 < buf.size()) ++i;
    }
  }
  if (found) {
    select_offsets(at, at + n);
    s.SetStatus(kStringFound);
    return true;
  }
  if (report) {
    s.SetStatus(kStringNotFound);
    s.Beep();
  }
  return false;
}

// The source is Shift-JIS; the text to find comes in the interface's code.
int CSrcView::Find(const std::string& text, int direction, bool match_case) {
  find_text_ = ui::program_code(text);
  direction_ = direction;
  match_case_ = match_case;
  return search(direction_, true) ? 1 : 0;
}

int CSrcView::FindAgain(const std::string& text, int direction, bool match_case, const std::string& replacement) {
  find_text_ = ui::program_code(text);
  direction_ = direction;
  match_case_ = match_case;
  replacement_ = replacement;
  if (selection_equals(find_text_, match_case)) return search(direction_, false) ? 1 : 0;
  return search(direction_, true) ? 1 : 0;
}

int CSrcView::FindAll(const std::string& text, const std::string& replacement, bool match_case) {
  find_text_ = ui::program_code(text);
  replacement_ = replacement;
  match_case_ = match_case;
  direction_ = 1;
  if (!selection_equals(find_text_, match_case) && !search(1, true)) return 0;
  int found = 1;
  while (search(1, false)) ++found;
  return found;
}

std::vector<std::string> CSrcView::DumpLines() const {
  std::vector<std::string> out;
  for (size_t i = 0; i + 1 < rows_.size(); ++i) {
    const SrcRow& r = rows_[i];
    std::string line;
    if (r.flags & kRowCode) {
      line += r.flags & kRowPc ? '*' : ' ';
      line += r.flags & (kRowBreakOn | kRowBreakOther) ? 'E' : r.flags & kRowBreakOff ? 'D' : ' ';
      line += r.flags & kRowScope ? '=' : ':';
    } else {
      line += "   ";
    }
    if (r.flags & kRowBookmark) line += 'B';
    std::string text = r.text;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (static_cast<size_t>(horizontal_) < text.size())
      line += text.substr(static_cast<size_t>(horizontal_), static_cast<size_t>(visible_columns_));
    out.push_back(line);
  }
  return out;
}

void CSrcView::CopyFrom(const CSrcView& other) {
  mode_ = other.mode_;
  tab_width_ = other.tab_width_;
  visible_rows_ = other.visible_rows_;
  visible_columns_ = other.visible_columns_;
  horizontal_ = other.horizontal_;
  top_ = other.top_;
  bottom_ = other.bottom_;
  caret_ = other.caret_;
  caret_column_ = other.caret_column_;
  sel_end_ = other.sel_end_;
  sel_end_column_ = other.sel_end_column_;
}

void CSrcView::SetBookmark() {
  DebToggleSourceBookmark(doc_.full_path(), caret_.line + 1);
  doc_.RefreshViews();
}

int CSrcView::HasBookmarks() const { return static_cast<int>(DebSourceBookmarks(doc_.full_path()).size()); }

int CSrcView::JumpToBookmark(bool from_end, bool forward) {
  std::vector<int> marks = DebSourceBookmarks(doc_.full_path());
  std::sort(marks.begin(), marks.end());
  const int from = from_end ? (forward ? 0 : doc_.line_count() + 1) : caret_.line + 1;
  int line = 0;
  if (forward) {
    auto it = std::upper_bound(marks.begin(), marks.end(), from);
    if (it != marks.end()) line = *it;
  } else {
    auto it = std::lower_bound(marks.begin(), marks.end(), from);
    if (it != marks.begin()) line = *std::prev(it);
  }
  if (line <= 0 || line > doc_.line_count()) return 0;
  return doc_.GotoLine(line, true) ? 1 : 0;
}

void CSrcView::DumpView() const {
  char text[96];
  std::snprintf(text, sizeof text, "Width:%d,Column:%d", visible_columns_, visible_rows_);
  DebCmdWndRequest18(text);
  std::snprintf(text, sizeof text, "Caret(%d:%d)", caret_column_, row_of(caret_));
  DebCmdWndRequest17(text);
  if (selected_) {
    std::snprintf(text, sizeof text, "Select(%d:%d)-(%d:%d)", caret_column_, row_of(caret_), sel_end_column_,
                  row_of(sel_end_));
    DebCmdWndRequest18(text);
  } else {
    DebCmdWndRequest18("");
  }
  for (const std::string& line : DumpLines()) DebCmdWndRequest18(line);
}
