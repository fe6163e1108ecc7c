/*
 * Draws the coverage space as text rows and moves a caret through it. Keys, clicks, scrolling and
 * typed digits change the top address, the caret or the pending edit, and then RedrawFrom rebuilds
 * lines_ from the engine's formatters, works out the scroll position and copies the text to the
 * grid. Rows are counted from top_, not from address 0, so row starts shift with it. The width
 * sets cells_ through recalc_layout, and that with the unit sets the addresses in a row, so the
 * layout must be current before drawing.
 */
#include "debugger/windows/analysis/coverage/coverage_pane.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/windows/bases/services/drop_address.h"

namespace {

// The widest row has room to spare: 8 address columns, 256 cells of 3 characters and 8 rate
// columns make 784.
inline constexpr int kRowRoom = 2048;
// Addresses per scroll position: 0x1000000 / 1024 gives the 0x4000 positions of the range.
inline constexpr uint32_t kScrollUnit = 1024;

void print_errors() {
  if (CDebCore* core = DebGetCore()) core->messages().Output();
}

}  // namespace

CCovView::CCovView() : CCmnView(0) {
  set_word_delimiters("[](){}<>+-*=/:;!\"#$%&'\\~|,.?^@ \t\n");
}

void CCovView::Resize(int width, int height) {
  CCmnView::RecalcLayout(width, height);
  // The divisors are at least 1, so a font size of zero cannot divide by zero. Partly visible
  // characters and lines are rounded away.
  SetShown(std::max(width, 0) / std::max(char_width(), 1), std::max(height, 0) / std::max(line_height(), 1));
}

void CCovView::SetShown(int columns, int lines) {
  shown_columns_ = std::max(columns, 0);
  shown_lines_ = std::max(lines, 0);
  recalc_layout();
  RedrawFrom();
}

void CCovView::recalc_layout() {
  // With 80 columns, 64 remain for cells: 64 cells in unit 0, or 64 / 3 = 21 in unit 1. The lower
  // bound of 1 keeps line_step above zero, which the row arithmetic divides by.
  cells_ = std::clamp((shown_columns_ - kCovAddressColumns - kCovRateColumns) / cell_width(), 1, kCovMostCells);
}

// The unit is set first, because both the layout and the mark column depend on it.
void CCovView::Start(int unit, uint32_t address) {
  unit_ = unit == 1 ? 1 : 0;
  recalc_layout();
  top_ = address & kCovLastAddress;
  caret_ = {1, top_, mark_column()};
  anchor_pos_ = caret_;
  edit_.active = false;
  RedrawFrom();
}

void CCovView::CopyFrom(const CCovView& other) {
  unit_ = other.unit_;
  // The cell count comes from this pane's own width and is not copied, so rows may differ in
  // length from the other pane's.
  recalc_layout();
  top_ = other.top_;
  caret_ = other.caret_;
  anchor_pos_ = caret_;
  RedrawFrom();
}

// Cells are counted from top_: with top 0x1005, a caret at 0x1234 is 0x22F further on, and
// changing to 16-address cells moves it back 15 to 0x1225. A caret above the top stays as it is.
// The caller must redraw.
void CCovView::SetUnit(int unit) {
  if (unit != 0 && unit != 1) return;
  // The caret keeps its cell: it drops to the cell's first address.
  if (caret_.address >= top_) caret_.address -= (caret_.address - top_) % (unit == 1 ? 1u : 16u);
  unit_ = unit;
  if (caret_.area == 1) caret_.column = mark_column();
  recalc_layout();
}

void CCovView::GoTo(uint32_t address) {
  caret_ = {0, address & kCovLastAddress, 0};
  anchor_pos_ = caret_;
  selecting_ = false;
  const uint32_t top = caret_.address;
  RedrawFrom(&top);
}

int CCovView::FormatRow(uint32_t address, std::string& out) const {
  const uint32_t step = line_step();
  // The last row is cut at the end of the space: from 0xFFFE00 with a step of 1024 only 512
  // addresses remain. The address must lie below kCovSpaceEnd, or the subtraction wraps.
  const uint32_t count = std::min(step, kCovSpaceEnd - address);
  const cov_area range{{address, 0, 0}, address + count - 1};
  char text[kRowRoom + 1] = {};
  const int r = unit_ ? cov_format_row1(step, &range, text, kRowRoom) : cov_format_row16(step, &range, text, kRowRoom);
  if (r != 0) return -1;
  out = text;
  // While an address is being typed, the row where typing began shows the typed value in place of
  // its own address.
  if (edit_.active && edit_.area == 0 && address == edit_.began_at && out.size() >= kCovAddressDigits) {
    char typed[16];
    std::snprintf(typed, sizeof typed, "%06lX", static_cast<unsigned long>(edit_.value & kCovLastAddress));
    out.replace(0, kCovAddressDigits, typed);
  }
  return 0;
}

int CCovView::RedrawFrom(const uint32_t* new_top) {
  if (new_top) top_ = *new_top & kCovLastAddress;
  lines_.clear();
  char heads[3][kCovHeaderRoom];
  // The last argument is the index of the last cell, not the count.
  cov_format_header(unit_ ? 0 : 1, heads, cells_ - 1);
  for (auto& h : heads)
    if (h[0]) lines_.emplace_back(h);
  int result = 0;
  uint32_t address = top_;
  for (int line = header_lines(); line <= shown_lines_ && address < kCovSpaceEnd; ++line) {
    std::string row;
    if (FormatRow(address, row) != 0) {
      print_errors();
      // The rows made so far are still written to the grid below.
      result = -1;
      break;
    }
    lines_.push_back(std::move(row));
    address += std::min(line_step(), kCovSpaceEnd - address);
  }
  const uint32_t step = line_step();
  // With a step of 1024, top 0x100000 gives 0x400 and top 0xFFFC00 gives 0x3FFF. A top that leaves
  // less than a full row gives the end of the range.
  scroll_position_ = top_ == 0                       ? 0
                     : top_ <= kCovSpaceEnd - step ? static_cast<int>(top_ / kScrollUnit)
                                                   : kCovScrollRange;
  write_grid();
  if (on_redraw) on_redraw();
  return result;
}

void CCovView::write_grid() {
  if (!has_grid()) return;
  ClearGrid();
  const int lines = std::min(static_cast<int>(lines_.size()), CCmnView::lines());
  for (int i = 0; i < lines; ++i) WriteText(0, i, lines_[static_cast<size_t>(i)] + "\n");
  // The caret shows as its cell marked.
  const uint32_t step = line_step();
  if (!selecting_ && caret_.address >= top_ && step) {
    const int row = header_lines() + static_cast<int>((caret_.address - top_) / step);
    // In unit 1 a caret five addresses past the row start stands at 8 + 5 * 3 + 1 = 24. A column
    // of -1, the blank ahead of a cell, is drawn at the cell's first character.
    const int column = caret_.area == 0 ? std::min(caret_.column, kCovAddressDigits - 1)
                                        : kCovAddressColumns +
                                              static_cast<int>(((caret_.address - top_) % step) / per_cell()) *
                                                  cell_width() +
                                              std::max(caret_.column, 0);
    if (row < lines && column < columns()) {
      const uint8_t attr = static_cast<uint8_t>(make_attr(1, kCellPlain));
      // The character is read back and written again, so only its colours change.
      const char c = GetCellChar(column, row);
      WriteAttrText(column, row, std::string_view(&c, 1), &attr);
      // The grid's own caret stands on the same cell.
      CCmnView::SetSelStart(column, row);
    } else {
      CCmnView::SetSelStart(-1, -1);
    }
  } else {
    CCmnView::SetSelStart(-1, -1);
  }
  UpdateCaret();
  surface().invalidate(nullptr);
}

void CCovView::OnVScrollCode(int code, int position) {
  const uint32_t step = line_step();
  const uint32_t page = step * static_cast<uint32_t>(std::max(shown_lines_, 1));
  uint32_t top = top_;
  switch (code) {
    // Upward steps stop at 0, while downward steps that would pass the last address are not taken
    // at all.
    case kScrollLineUp: top = top_ >= step ? top_ - step : 0; break;
    case kScrollPageUp: top = top_ >= page ? top_ - page : 0; break;
    case kScrollLineDown:
      if (top_ + step <= kCovLastAddress) top = top_ + step;
      break;
    case kScrollPageDown:
      if (top_ + page <= kCovLastAddress) top = top_ + page;
      break;
    case kScrollThumbPosition:
      if (position >= kCovScrollRange) {
        const uint32_t back = step * static_cast<uint32_t>(std::max(shown_lines_ - 1, 0));
        top = back < kCovSpaceEnd ? kCovSpaceEnd - back : 0;
      } else {
        const uint64_t p = static_cast<uint64_t>(std::max(position, 0));
        // The position is rounded down to a multiple of the step, which makes the new top one too:
        // position 100 with a step of 21 becomes 84, so the top is 84 * 1024 = 0x15000.
        top = static_cast<uint32_t>(std::min<uint64_t>(p / step * step * kScrollUnit, kCovLastAddress));
      }
      break;
    case kScrollTop: top = 0; break;
    case kScrollBottom: top = kCovSpaceEnd - step; break;
    default: return;
  }
  if (top != top_) RedrawFrom(&top);
}

uint32_t CCovView::row_start_of(uint32_t address) const {
  const uint32_t step = line_step();
  if (address >= top_) return address - (address - top_) % step;
  // Above the top the distance is rounded up to whole rows: with top 0x1000 and step 0x400,
  // address 0xF00 is one row back and starts at 0xC00. A row that would start below 0 starts at 0.
  const uint32_t back = (top_ - address + step - 1) / step * step;
  return back > top_ ? 0 : top_ - back;
}

// Turns a character cell into a place in the pane. Header lines count as the first data row, and
// lines past the end of the space fall back to the last row inside it.
CovPos CCovView::position_of(int column, int line, bool caret) const {
  line = std::max(line, header_lines());
  const uint32_t step = line_step();
  uint64_t start = top_ + static_cast<uint64_t>(line - header_lines()) * step;
  while (start > kCovLastAddress && start >= step) start -= step;
  CovPos p;
  p.address = static_cast<uint32_t>(start);
  if (column < kCovAddressColumns) {
    p.area = 0;
    // A caret stands on a digit, 0 to 5, while the end of a selection may also stand after the
    // last one.
    p.column = std::min(column, caret ? kCovAddressDigits - 1 : kCovAddressDigits);
    return p;
  }
  column = std::min(column, kCovAddressColumns + cells_ * cell_width() - 1);
  const int cell = (column - kCovAddressColumns) / cell_width();
  p.area = 1;
  p.address = std::min<uint32_t>(p.address + static_cast<uint32_t>(cell) * per_cell(), kCovLastAddress);
  p.column = (column - kCovAddressColumns) % cell_width();
  // In a three-character cell the caret snaps to the mark at 1, except on the leading blank, which
  // becomes -1 so that move_right steps onto the mark first.
  if (caret && unit_ == 1) p.column = p.column == 2 ? 1 : p.column == 0 ? -1 : p.column;
  return p;
}

void CCovView::OnClick(int column, int line, bool shift) {
  if (line > shown_lines_) return;
  if (shift) {
    // With shift, anchor_pos_ is the end that moves and caret_ stays put; OnKey follows the same
    // rule.
    anchor_pos_ = position_of(column, line, false);
    selecting_ = !(anchor_pos_ == caret_);
  } else {
    caret_ = position_of(column, line, true);
    anchor_pos_ = caret_;
    selecting_ = false;
    ensure_visible(caret_);
  }
  // A pending edit is committed last and so decides the final caret and top.
  CommitAddressEdit();
  RedrawFrom();
}

void CCovView::ensure_visible(const CovPos& p) {
  const uint32_t step = line_step();
  const uint32_t rows = static_cast<uint32_t>(std::max(shown_lines_ - header_lines(), 1));
  uint32_t top = top_;
  if (p.address < top_) {
    top = p.area == 0 ? p.address : row_start_of(p.address);
  } else if (p.address - top_ >= step * rows) {
    const uint32_t start = p.area == 0 ? p.address : row_start_of(p.address);
    const uint32_t back = step * (rows - 1);
    // Scrolling down puts the address in the last whole row: with top 0, step 0x400 and 22 rows,
    // address 0x5800 gives top 0x5800 - 0x5400 = 0x400.
    top = start >= back ? start - back : 0;
  }
  if (top != top_) RedrawFrom(&top);
}

void CCovView::move_right(CovPos& p) {
  if (p.area == 0) {
    if (p.column < kCovAddressDigits - 1) {
      ++p.column;
    } else {
      p.area = 1;
      p.column = mark_column();
    }
    return;
  }
  // Before the mark (the blank ahead of a cell) the caret steps onto it.
  if (p.column < mark_column()) {
    p.column = mark_column();
    return;
  }
  // The last cell has no successor, so the caret stays there.
  if (p.address + per_cell() > kCovLastAddress) return;
  const uint32_t next = p.address + per_cell();
  // Past the end of a row the caret enters the next row at its first address digit.
  if (next == row_start_of(next)) p = {0, next, 0};
  else p = {1, next, mark_column()};
}

void CCovView::move_left(CovPos& p) {
  if (p.area == 0) {
    if (p.column > 0) {
      --p.column;
    } else if (p.address > 0) {
      p = {1, p.address - per_cell(), mark_column()};
    }
    return;
  }
  if (p.column > mark_column()) {
    p.column = mark_column();
    return;
  }
  if (p.address == row_start_of(p.address)) {
    // From the first cell the caret goes to the last address digit of the same row.
    p = {0, p.address, kCovAddressDigits - 1};
  } else {
    p.address -= per_cell();
    p.column = mark_column();
  }
}

bool CCovView::OnKey(CovKey key, bool shift) {
  const uint32_t step = line_step();
  const bool arrow = key == CovKey::kLeft || key == CovKey::kRight || key == CovKey::kUp || key == CovKey::kDown;
  // A shifted arrow moves the far end of the selection; other keys work on the caret.
  CovPos& p = arrow && shift ? anchor_pos_ : caret_;
  if (arrow && !shift) anchor_pos_ = caret_;
  const uint32_t advance = p.area == 0 ? step : per_cell();
  switch (key) {
    case CovKey::kTab:
    case CovKey::kReturn: {
      CommitAddressEdit();
      const bool back = key == CovKey::kTab && shift;
      if (back) caret_.address = caret_.address >= advance ? caret_.address - advance : caret_.address;
      else if (caret_.address + advance <= kCovLastAddress) caret_.address += advance;
      caret_.column = caret_.area == 0 ? address_mark() : mark_column();
      break;
    }
    case CovKey::kEscape: DropAddressEdit(); return true;
    case CovKey::kHome:
      CommitAddressEdit();
      caret_.address = top_;
      break;
    case CovKey::kEnd: {
      CommitAddressEdit();
      const uint64_t sum = top_ + static_cast<uint64_t>(step) * static_cast<uint64_t>(std::max(shown_lines_ - header_lines(), 0));
      // End goes to the last cell of the last whole row, or to its start from the address column.
      // With top 0, step 0x400 and 22 rows the sum is 0x5800, giving 0x57F0 or 0x5400. Past the
      // space it takes the start of the last cell.
      if (sum - advance > kCovLastAddress || sum < advance) caret_.address = unit_ ? kCovLastAddress : 0xFFFFF0;
      else caret_.address = static_cast<uint32_t>(sum - advance);
      break;
    }
    case CovKey::kRight:
    case CovKey::kLeft: {
      const bool at_edge = p.area == 0 && (key == CovKey::kRight ? p.column == kCovAddressDigits - 1 : p.column == 0);
      // Leaving the digits at either end finishes the edit, and the caret goes to the first digit
      // of the new top row.
      if (!shift && edit_.active && at_edge) {
        CommitAddressEdit();
        caret_ = {0, top_, 0};
        break;
      }
      if (key == CovKey::kRight) move_right(p);
      else move_left(p);
      break;
    }
    case CovKey::kUp:
    case CovKey::kDown:
      // With an edit pending, the key only commits it and the caret does not move on from there.
      if (!shift && edit_.active) {
        CommitAddressEdit();
        break;
      }
      if (key == CovKey::kUp && p.address >= step) p.address -= step;
      else if (key == CovKey::kDown && p.address + step <= kCovLastAddress) p.address += step;
      break;
    case CovKey::kOther: return false;
  }
  if (!(arrow && shift)) anchor_pos_ = caret_;
  selecting_ = arrow && shift && !(anchor_pos_ == caret_);
  ensure_visible(p);
  RedrawFrom();
  return true;
}

bool CCovView::OnChar(char c) {
  if (caret_.area != 0 || !std::isxdigit(static_cast<unsigned char>(c))) return false;
  // The edit starts from the caret's address, so digits that are not typed over keep their values.
  if (!edit_.active) edit_ = {true, caret_.address, 0, caret_.address};
  const int digit = std::clamp(caret_.column, 0, kCovAddressDigits - 1);
  const uint32_t value = static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
  const int shift = (kCovAddressDigits - 1 - digit) * 4;
  // Digit 2 sits at shift (5 - 2) * 4 = 12, so typing A there turns 0x123456 into 0x12A456.
  edit_.value = (edit_.value & ~(0xFu << shift)) | (value << shift);
  if (digit == kCovAddressDigits - 1) return CommitAddressEdit(), true;
  caret_.column = digit + 1;
  RedrawFrom();
  return true;
}

int CCovView::CommitAddressEdit() {
  if (!edit_.active) return 0;
  // Cleared before the redraw, so that rows show their own addresses again and a nested call
  // returns at once.
  edit_.active = false;
  if (edit_.area != 0) return 0;
  const uint32_t top = edit_.value & kCovLastAddress;
  caret_ = {0, top, 0};
  anchor_pos_ = caret_;
  const int r = RedrawFrom(&top);
  if (on_commit) on_commit();
  else if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return r;
}

void CCovView::DropAddressEdit() {
  if (!edit_.active) return;
  edit_.active = false;
  RedrawFrom();
}

// Copies whole rows as last drawn and ignores the columns of both ends. Rows outside the drawn
// text are left out, and so is the header.
std::string CCovView::SelectionText() const {
  if (!selecting_ || line_step() == 0) return {};
  auto row_of = [this](const CovPos& p) {
    return p.address < top_ ? -1 : header_lines() + static_cast<int>((p.address - top_) / line_step());
  };
  int a = row_of(caret_), b = row_of(anchor_pos_);
  if (a > b) std::swap(a, b);
  std::string out;
  for (int i = std::max(a, header_lines()); i <= b && i < static_cast<int>(lines_.size()); ++i) {
    if (!out.empty()) out += "\r\n";
    out += lines_[static_cast<size_t>(i)];
  }
  return out;
}

bool CCovView::DropText(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  // The search from the end must succeed, because a non-blank character was found above.
  const std::string trimmed = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  const std::optional<DroppedAddress> dropped = DebDropAddress(trimmed);
  if (!dropped) {
    print_errors();
    return false;
  }
  GoTo(dropped->address);
  return true;
}

// Top, caret and a pending edit survive the update; only the selection is dropped.
void CCovView::OnDocUpdate(CCmnDoc&) {
  selecting_ = false;
  recalc_layout();
  RedrawFrom();
}
