#include "debugger/windows/main/memory/memory_view.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A unit's slot by (changed x 8 + bookmark colour index).
constexpr int kRunSlots[16] = {0, 2, 3, 4, 5, 6, 7, 8, 1, 9, 10, 11, 12, 13, 14, 15};
constexpr char kDelimiters[] = "[](){}<>+-*=/:;!\"#$%&'\\~|,.?^@ \t\n";

int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The two ends of memory behave differently: a step back that is too long lands on 0, while a step
// forward that would pass kMemAddressMax does not move at all.
uint32_t step_back(uint32_t a, uint32_t b) { return b < a ? a - b : 0; }
uint32_t step_forward(uint32_t a, uint32_t b) { return kMemAddressMax - a < b ? a : a + b; }

}  // namespace

// The loop takes the value's bytes from the least significant up: 0x1234 in two bytes becomes 34
// 12, or 12 34 when big_endian. The size may be at most 8, the width of value; value bytes beyond
// size are dropped.
void DebMemPutValue(uint64_t value, int size, bool big_endian, uint8_t* out) {
  for (int i = 0; i < size; ++i) {
    const auto b = static_cast<uint8_t>(value >> (8 * i));
    out[big_endian ? size - 1 - i : i] = b;
  }
}

// The inverse of DebMemPutValue for the same size and byte order. Bits above the bytes read stay
// 0.
uint64_t DebMemGetValue(const uint8_t* bytes, int size, bool big_endian) {
  uint64_t v = 0;
  for (int i = 0; i < size; ++i) v |= uint64_t{bytes[big_endian ? size - 1 - i : i]} << (8 * i);
  return v;
}

CMemView::CMemView(MemoryTarget& target) : CCmnView(0), target_(target) {
  set_word_delimiters(std::string(" ") + kDelimiters);
}

void CMemView::Create(int screen_columns, int screen_lines) { SetGridSize(screen_columns + 1, screen_lines + 1); }

void CMemView::Initialise(uint32_t top, int kind, bool ascii, int fixed_bytes) {
  top_ = top & kMemAddressMax;
  // An unknown kind falls back to bytes, because its text width would be 0 and CellToAddress
  // divides by unit_width_.
  kind_ = DebMemKindValid(kind) ? kind : kMemByte;
  ascii_ = ascii;
  fixed_ = fixed_bytes;
  unit_width_ = DebMemUnit(kind_).text_width;
  caret_ = {kMemAreaData, top_, DebMemNormalizeDigit(kind_, 0, false, kMemAreaData)};
  edit_pending_ = false;
  initialised_ = true;
}

// Slots 2 to 8 are plain text on a bookmark's background and 9 to 15 changed text on one.
// kRunSlots relies on this order: a changed unit with bookmark colour 3 looks up entry 1 * 8 + 3 =
// 11, which is slot 11, set here with i = 2.
void CMemView::SetColours(const MemColours& c) {
  SetColor(0, c.text, c.back);
  SetColor(1, c.change, c.back);
  for (int i = 0; i < 7; ++i) {
    SetColor(2 + i, c.text, c.marks[i]);
    SetColor(9 + i, c.change, c.marks[i]);
  }
}

void CMemView::SetUnitKind(int kind) {
  if (!DebMemKindValid(kind)) return;
  // The pending edit goes before kind_ changes, as its digit and value are laid out for the old
  // unit.
  drop_edit();
  kind_ = kind;
  // The caret drops to the start of the new unit that holds its address: 0x1006 with 4-byte units
  // becomes 0x1004.
  caret_ = {kMemAreaData, caret_.address / unit_bytes() * unit_bytes(), DebMemFirstDigit(kind)};
  Refresh();
}

void CMemView::SetAscii(bool on) {
  drop_edit();
  ascii_ = on;
  Refresh();
}

void CMemView::SetFixedBytes(int bytes) {
  // Zero stands for no fixed length: CalcLayout then fits as many units as the width allows.
  fixed_ = std::clamp(bytes, 0, 64);
  Refresh();
  EnsureVisible(1);
}

// The order matters: CalcLayout sets the widths that the scroll range and the redraw are computed
// from.
void CMemView::Refresh() {
  cache_.Reset();
  set_selection(false);
  CalcLayout();
  UpdateHScrollBar();
  Redraw(top_);
}

void CMemView::OnSize() {
  // Before Initialise there is no kind or top address to lay out.
  if (!initialised_) return;
  CalcLayout();
  UpdateHScrollBar();
  Redraw();
}

// Works out units per line and the start of the ASCII column. A negative w means this pane's own
// width; UpdateHScrollBar passes a width when it lays out a partner.
int CMemView::CalcLayout(int w) {
  if (w < 0) w = visible_columns();
  const MemUnitInfo unit = DebMemUnit(kind_);
  unit_width_ = unit.text_width;
  if (fixed_ >= 1 && fixed_ <= 64) {
    // A fixed length is rounded up to whole units: 10 bytes in 4-byte units give 3 units, so the
    // line shows 12 bytes.
    units_ = fixed_ / unit.bytes + (fixed_ % unit.bytes ? 1 : 0);
  } else {
    // With the ASCII column on, a unit costs its text plus one character per byte. With 72 columns
    // after data_start_, byte units take 3 + 1 each, so 18 fit. At least one unit is kept however
    // narrow the pane is.
    const int per = unit_width_ + (ascii_ ? unit.bytes : 0);
    units_ = per > 0 ? std::max((w - data_start_) / per, 1) : 1;
  }
  ascii_width_ = ascii_ ? units_ * unit.bytes : 0;
  ascii_start_ = data_start_ + units_ * unit_width_;
  // The selection's grid cells were computed for the old layout, so it is dropped here and in the
  // base.
  selected_ = false;
  CCmnView::SetSelection(0, nullptr, nullptr);
  return 1;
}

void CMemView::UpdateHScrollBar() {
  CCmnView::UpdateHScrollBar();
  int needed = ascii_start_ + ascii_width_ + 2;
  if (partner_) {
    // The partner is laid out for this pane's width, and the scroll range covers the wider of the
    // two. As CalcLayout drops the selection, the partner loses its own here too.
    partner_->CalcLayout(visible_columns());
    needed = std::max(needed, partner_->ascii_start_ + partner_->ascii_width_ + 2);
  }
  wants_h_scroll_ = visible_columns() < needed - 2;
  h_max_ = visible_columns() < needed ? needed - visible_columns() : 0;
  // Once the whole line fits, a leftover offset would keep the left columns out of view.
  if (h_max_ == 0 && h_pos() != 0) CCmnView::HScroll(kScrollTop, 0);
}

// Without a top address the current one stays, and a negative last_line means the whole pane. The
// result is 0 on every path, which CommitEdit hands on as success.
int CMemView::Redraw(std::optional<uint32_t> top, int last_line) {
  if (top) top_ = *top & kMemAddressMax;
  if (last_line < 0) last_line = visible();
  line_cursor_ = top_;
  sync_selection_to_grid();
  WriteText(0, 0, DebMemHeaderLine(kind_, units_, ascii_, data_start_, target_.BitsLowFirst()) + "\n", -1);
  int line = 1;
  for (; line <= last_line; ++line) {
    if (format_line(line) != 0) {
      WriteText(0, line, "\n", 0);
      target_.ShowMessages();
      break;
    }
    // A cursor of 0 after a line is format_line's sign that the address space has ended; no later
    // line has an address to show.
    if (line_cursor_ == 0) break;
  }
  // Blanks what lies below the line the loop stopped at. The extra increment keeps that line,
  // which is already written.
  for (++line; line <= last_line; ++line) WriteText(0, line, "\n", 0);
  const uint32_t L = static_cast<uint32_t>(std::max(line_bytes(), 1));
  // The thumb counts steps of 1024 bytes, so a top of 0x8000 gives 32. A top within the last
  // line's length of the end snaps to kMemThumbMax, the value VScroll takes as the end of memory.
  thumb_ = top_ == 0 ? 0 : top_ > kMemAddressEnd - L ? kMemThumbMax : static_cast<int>(top_ / 1024);
  UpdateCaret();
  surface().scroll_bars_changed();
  surface().invalidate(nullptr);
  return 0;
}

// Reads one line from line_cursor_ and moves the cursor to the next one. Unreadable bytes do not
// fail the line, they are marked in valid; -1 means that the cache read itself failed and nothing
// was drawn.
int CMemView::format_line(int grid_line) {
  const int L = line_bytes();
  std::vector<uint8_t> bytes(static_cast<size_t>(L)), valid(static_cast<size_t>(L));
  const uint32_t start = line_cursor_;
  int j = 0;
  while (j < L) {
    // n goes in as the count wanted and comes back as the count read, so a line with gaps takes
    // several rounds.
    uint32_t n = static_cast<uint32_t>(L - j);
    if (cache_.Read(target_, &bytes[static_cast<size_t>(j)], line_cursor_, n, unit_bytes()) != 0) return -1;
    for (uint32_t i = 0; i < n; ++i) valid[static_cast<size_t>(j) + i] = cache_.IsValid(line_cursor_ + i) ? 1 : 0;
    // Nothing could be read here: one byte is marked unreadable and skipped. Without this step the
    // loop would not advance.
    if (n == 0) {
      n = 1;
      valid[static_cast<size_t>(j)] = 0;
    }
    j += static_cast<int>(n);
    if (uint64_t{line_cursor_} + n > kMemAddressMax) {
      // The line reaches past the address space: its rest cannot be read.
      target_.ClearMessages();
      line_cursor_ = 0;
      std::fill(valid.begin() + j, valid.end(), 0);
      break;
    }
    line_cursor_ += n;
  }
  render_line(grid_line, start, bytes.data(), valid.data(), L);
  return 0;
}

void CMemView::render_line(int grid_line, uint32_t start, const uint8_t* bytes, const uint8_t* valid, int count) {
  char address[16];
  // While an address is being typed, the line it belongs to shows the typed digits instead of its
  // real start.
  const bool typing_here = edit_pending_ && edit_area_ == kMemAreaAddress && edit_address_ == start;
  std::snprintf(address, sizeof address, "%06lX  ", static_cast<unsigned long>(typing_here ? typed_address_ : start));
  std::string text = address;
  int column = 0, changed = 0, colour = 0;
  // Text is gathered into runs of one colour. emit writes the run at column and moves column past
  // it; switch_to calls it with the old slot before taking over the new colour. Text must
  // therefore be appended after switch_to, or it gets the previous run's colour.
  auto emit = [&](int slot) {
    if (text.empty()) return;
    WriteText(column, grid_line, text, slot);
    column += static_cast<int>(text.size());
    text.clear();
  };
  auto switch_to = [&](int new_changed, int new_colour) {
    if (new_changed == changed && new_colour == colour) return;
    emit(kRunSlots[changed * 8 + colour]);
    changed = new_changed;
    colour = new_colour;
  };
  // The last line can reach past kMemAddressMax. Bytes out there have no address, so they are not
  // looked up as bookmarked or changed.
  auto inside = [&](int offset, int n) { return uint64_t{start} + static_cast<uint32_t>(offset + n - 1) <= kMemAddressMax; };
  const int u = unit_bytes();
  const bool big = target_.BigEndian(), low_first = target_.BitsLowFirst();
  for (int off = 0; off + u <= count; off += u) {
    const uint32_t a = start + static_cast<uint32_t>(off);
    const int mark = inside(off, u) ? target_.BookmarkColour(a, a + static_cast<uint32_t>(u) - 1) : 0;
    bool all_valid = true, any_changed = false;
    for (int i = 0; i < u; ++i) {
      all_valid = all_valid && valid[off + i];
      any_changed = any_changed || (inside(off + i, 1) && cache_.Changed(a + static_cast<uint32_t>(i)));
    }
    // One changed byte colours the whole unit, but a unit with an unreadable byte is not shown as
    // changed. It can still take a bookmark's colour.
    switch_to(all_valid && any_changed ? 1 : 0, mark);
    text += all_valid ? DebMemUnitText(kind_, bytes + off, big, low_first) : DebMemUnreadableText(kind_);
  }
  // The blank after the last unit never takes a bookmark's colour.
  if (colour != 0) {
    // The blank is taken off before the coloured run is written and put back as the start of a
    // plain one, so the columns do not shift.
    text.pop_back();
    emit(kRunSlots[changed * 8 + colour]);
    changed = colour = 0;
    text.push_back(' ');
  }
  if (ascii_) {
    for (int i = 0; i < count; ++i) {
      const uint32_t a = start + static_cast<uint32_t>(i);
      const bool in = inside(i, 1);
      switch_to(valid[i] && in && cache_.Changed(a) ? 1 : 0, in ? target_.BookmarkColour(a, a) : 0);
      text += DebMemAsciiChar(bytes[i], valid[i] != 0);
    }
  }
  if (changed != 0 || colour != 0) emit(kRunSlots[changed * 8 + colour]);
  text += '\n';
  WriteText(column, grid_line, text, 0);
}

void CMemView::VScroll(int code, int thumb) {
  const uint32_t L = static_cast<uint32_t>(std::max(line_bytes(), 1)), t = top_;
  const uint32_t page = L * static_cast<uint32_t>(std::max(visible(), 0));
  uint32_t n = t;
  switch (code) {
    case kScrollLineUp: n = step_back(t, L); break;
    case kScrollLineDown: n = step_forward(t, L); break;
    case kScrollPageUp: n = step_back(t, page); break;
    case kScrollPageDown: n = step_forward(t, page); break;
    case kScrollThumbPosition:
      // The inverse of the thumb that Redraw computes, with the thumb first rounded down to a
      // multiple of L: thumb 100 with 16-byte lines gives 96 * 1024 = 0x18000. At the maximum the
      // top is set so that the last visible() - 1 lines of memory show.
      n = thumb >= kMemThumbMax ? kMemAddressEnd - L * static_cast<uint32_t>(std::max(visible() - 1, 0))
                                : static_cast<uint32_t>(thumb) / L * L * 1024;
      break;
    case kScrollTop: n = 0; break;
    case kScrollBottom: n = kMemAddressEnd - L; break;
    default: return;
  }
  n &= kMemAddressMax;
  // A move that changes nothing, such as a line up at address 0, costs no redraw.
  if (n != t) Redraw(n);
}

// ---- Positions and cells ---------------------------------------------------------------

bool CMemView::CellToAddress(int c, int k, MemPos& out, bool sel_end) const {
  if (k < 1 || k > visible()) return false;
  const uint64_t L = static_cast<uint64_t>(line_bytes());
  // Below the end of the address space the lines are blank, so a cell there counts as one on the
  // last line that has an address.
  while (top_ + (k - 1) * L > kMemAddressMax) {
    if (--k < 1) return false;
  }
  uint64_t a = top_ + (k - 1) * L;
  const int u = unit_bytes();
  if (c < data_start_) {
    // A selection's end may stand one column past the last address digit, so that this digit can
    // be included; the caret may not.
    out = {kMemAreaAddress, static_cast<uint32_t>(a), std::min(c, sel_end ? addr_digits_ : addr_digits_ - 1)};
    return true;
  }
  if (c < ascii_start_) {
    out.area = kMemAreaData;
    // With byte units, three columns wide, a cell 7 columns into the data area is digit 1 of unit
    // 2. The digit may be a separator column here; callers that place the caret normalize it.
    out.digit = (c - data_start_) % unit_width_;
    a += static_cast<uint64_t>((c - data_start_) / unit_width_) * static_cast<uint64_t>(u);
  } else if (!ascii_) {
    // With no ASCII column, a cell right of the data counts as the trailing blank of the line's
    // last unit.
    out.area = kMemAreaData;
    out.digit = unit_width_ - 1;
    a += static_cast<uint64_t>((units_ - 1) * u);
  } else {
    c = std::min(c, ascii_start_ + ascii_width_ - 1);
    out.area = kMemAreaAscii;
    out.digit = 0;
    a += static_cast<uint64_t>(c - ascii_start_);
  }
  out.address = static_cast<uint32_t>(std::min<uint64_t>(a, kMemAddressMax));
  return true;
}

// The way back from CellToAddress, relative to the current top_. On false, out is left untouched.
bool CMemView::AddressToCell(const MemPos& p, GridPos& out, bool sel_end) const {
  const uint64_t L = static_cast<uint64_t>(std::max(line_bytes(), 1));
  if (p.address < top_ || p.address > top_ + L * static_cast<uint64_t>(std::max(visible(), 0))) return false;
  const uint64_t diff = p.address - top_;
  out.line = static_cast<int>(diff / L) + 1;
  switch (p.area) {
    case kMemAreaAddress: out.column = std::min(p.digit, sel_end ? addr_digits_ : addr_digits_ - 1); break;
    case kMemAreaData:
      out.column = data_start_ + unit_width_ * static_cast<int>((diff % L) / static_cast<uint64_t>(unit_bytes())) + p.digit;
      break;
    default: out.column = ascii_start_ + static_cast<int>(diff % static_cast<uint64_t>(std::max(ascii_width_, 1))) + p.digit;
  }
  return true;
}

void CMemView::sync_selection_to_grid() {
  if (!selected_) return;
  const uint64_t L = static_cast<uint64_t>(std::max(line_bytes(), 1));
  const uint64_t end = top_ + L * static_cast<uint64_t>(std::max(visible(), 0));
  const int rows = static_cast<int>((end - top_ + 1) / L);
  auto cell_of = [&](const MemPos& p, bool sel_end) {
    GridPos g;
    if (p.address < top_) return GridPos{0, 1};
    if (p.address < end && AddressToCell(p, g, sel_end)) return g;
    return GridPos{columns() - 1, rows};
  };
  const bool both_above = caret_.address < top_ && sel_end_pos_.address < top_;
  const bool both_below = caret_.address >= end && sel_end_pos_.address >= end;
  GridPos a = cell_of(caret_, false), e = cell_of(sel_end_pos_, true);
  // With both ends off the same side nothing shows; equal cells make the test below clear the
  // base's selection.
  if (both_above || both_below) a = e = {-1, -1};
  // The base marks the cells while the lines are written.
  if (a == e)
    CCmnView::SetSelection(0, nullptr, nullptr);
  else
    CCmnView::SetSelection(1, &a, &e);
}

void CMemView::set_selection(bool on) {
  selected_ = on;
  if (!on) CCmnView::SetSelection(0, nullptr, nullptr);
}

int CMemView::IsInSelection(int column, int grid_line) const {
  // The header line never counts as selected, even when the base's range would cover it.
  if (!selected_ || grid_line == 0) return 0;
  return CCmnView::IsInSelection(column, grid_line);
}

void CMemView::UpdateCaret() {
  if (!surface().has_focus()) return;
  // The ASCII column may have been switched off while the caret was in it; the caret then moves to
  // the same address in the data.
  if (!ascii_ && caret_.area == kMemAreaAscii) caret_ = {kMemAreaData, caret_.address, first_digit(kMemAreaData)};
  // The caret is parked at cell 0, 0 and stays there while a selection exists or its address is
  // off the pane's full lines.
  CCmnView::SetSelStart(0, 0);
  GridPos g;
  const uint64_t L = static_cast<uint64_t>(line_bytes());
  if (!selected_ && caret_.address >= top_ && caret_.address < top_ + L * static_cast<uint64_t>(std::max(visible() - 1, 0)) &&
      AddressToCell(caret_, g, false))
    CCmnView::SetSelStart(g.column, g.line);
  CCmnView::UpdateCaret();
}

// Scrolls the caret into view, or the moving end of the selection when which is 0, and redraws in
// any case.
void CMemView::EnsureVisible(int which) {
  const MemPos& p = which ? caret_ : sel_end_pos_;
  const uint64_t L = static_cast<uint64_t>(std::max(line_bytes(), 1));
  const int V = visible();
  uint64_t t = top_;
  if (p.address < t) {
    // Moves up by whole lines, rounding up, to keep the lines' alignment: with top 0x100, 16-byte
    // lines and address 0xF5, the distance 11 becomes 16 and the new top is 0xF0. A position in
    // the address column becomes the top itself.
    t = p.area == kMemAreaAddress ? p.address : t - (t - p.address + L - 1) / L * L;
  } else if (V >= 1 && p.address >= t + L * static_cast<uint64_t>(V - 1)) {
    const uint64_t line = p.area == kMemAreaAddress ? p.address : t + (p.address - t) / L * L;
    const uint64_t back = L * static_cast<uint64_t>(std::max(V - 2, 0));
    t = line >= back ? line - back : 0;
  }
  GridPos g;
  const MemPos at_top = p;
  const uint32_t saved_top = top_;
  // AddressToCell works from top_, so the new top is lent to it for the column test. The old one
  // is put back before Redraw sets the new one properly.
  top_ = static_cast<uint32_t>(t);
  if (AddressToCell(at_top, g, which == 0)) {
    const int w = visible_columns(), h = h_pos();
    int nh = h;
    // Leaves a fifth of the width as margin, so that the next few moves need no scrolling: with w
    // = 80 and no offset, column 90 asks for 90 - 80 + 1 + 16 = 27, limited by the line's end.
    if (g.column < h) nh = std::max(g.column - w / 5, 0);
    if (g.column > h + w - 1) nh = std::min(g.column - w + 1 + w / 5, ascii_start_ + ascii_width_ + 2 - w);
    nh = std::max(nh, 0);
    if (nh != h) {
      CCmnView::HScroll(kScrollThumbPosition, nh);
      if (partner_) {
        // The partner is scrolled through the base's method directly, and needs its own redraw.
        partner_->CCmnView::HScroll(kScrollThumbPosition, nh);
        partner_->Redraw();
      }
    }
  }
  top_ = saved_top;
  Redraw(static_cast<uint32_t>(t));
}

// ---- Mouse and keys --------------------------------------------------------------------

void CMemView::Click(int column, int line, bool shift) {
  // A click on the header counts as one on the first memory line.
  if (line == 0) line = 1;
  MemPos p;
  if (CellToAddress(column, line, p, shift)) {
    if (shift) {
      sel_end_pos_ = p;
      selected_ = true;
    } else {
      // A plain click on a separator moves back to a digit. A selection's end keeps the column as
      // clicked, since GetSelectedRange reads meaning from separator columns.
      if (p.area == kMemAreaData) p.digit = DebMemNormalizeDigit(kind_, p.digit, true, p.area);
      caret_ = p;
      selected_ = false;
    }
  }
  EnsureVisible(shift ? 0 : 1);
  // The click is resolved before the pending edit is committed, because committing a typed address
  // moves top_, and the cell was picked on the old lines. The edit keeps its own address, so the
  // caret's move does not redirect it.
  commit_or_show();
}

bool CMemView::commit_or_show() {
  if (CommitEdit() == 0) return true;
  target_.ShowMessages();
  return false;
}

// Chooses the position an arrow key starts from. Shift keeps moving the selection's end; without
// Shift, a selection collapses to its later end when moving forward and to its earlier end when
// moving back, whichever way it was dragged.
MemPos& CMemView::pick_moving_end(bool shift, bool forward) {
  if (!selected_) return caret_;
  if (shift) return sel_end_pos_;
  auto earlier = [](const MemPos& a, const MemPos& b) {
    if (a.address != b.address) return a.address < b.address;
    if (a.digit != b.digit) return a.digit < b.digit;
    return a.area < b.area;
  };
  const bool caret_first = earlier(caret_, sel_end_pos_) || caret_ == sel_end_pos_;
  if (forward) return caret_first ? sel_end_pos_ : caret_;
  return caret_first ? caret_ : sel_end_pos_;
}

// Moves by one item of the caret's area: a line in the address column, a unit in the data, a byte
// in ASCII. At the end of memory step_forward leaves the address as it is.
void CMemView::step_caret(bool back) {
  const uint32_t step = caret_.area == kMemAreaAddress ? static_cast<uint32_t>(line_bytes())
                        : caret_.area == kMemAreaData  ? static_cast<uint32_t>(unit_bytes())
                                                       : 1u;
  caret_.address = back ? step_back(caret_.address, step) : step_forward(caret_.address, step);
  caret_.digit = first_digit(caret_.area);
}

bool CMemView::KeyDown(MemKey key, bool shift) {
  // Keys other than Escape and the arrows commit a pending edit before they move the caret;
  // move_arrow decides for itself when to commit.
  const uint32_t L = static_cast<uint32_t>(std::max(line_bytes(), 1)), u = static_cast<uint32_t>(unit_bytes());
  bool arrow = false;
  switch (key) {
    case MemKey::kTab:
      commit_or_show();
      step_caret(shift);
      break;
    case MemKey::kEnter:
      commit_or_show();
      step_caret(false);
      break;
    case MemKey::kEscape:
      drop_edit();
      // Without the reset the cache would still hold the digits that were typed but not committed.
      cache_.Reset();
      break;
    case MemKey::kEnd: {
      commit_or_show();
      // The item just before the pane's last line: with top 0, 16-byte lines and 11 visible lines,
      // a is 0xA0, and a byte unit lands on 0x9F. top_ is read after the commit, which may have
      // moved it.
      const uint64_t a = top_ + uint64_t{L} * static_cast<uint64_t>(std::max(visible() - 1, 0));
      const uint32_t step = caret_.area == kMemAreaAddress ? L : caret_.area == kMemAreaData ? u : 1u;
      uint32_t at = a > kMemAddressMax ? kMemAddressEnd - u : step_back(static_cast<uint32_t>(a), step);
      if (a > kMemAddressMax) target_.ClearMessages();
      caret_.address = at;
      caret_.digit = first_digit(caret_.area);
      break;
    }
    case MemKey::kHome:
      commit_or_show();
      caret_.address = top_;
      caret_.digit = first_digit(caret_.area);
      break;
    default:
      arrow = true;
      move_arrow(key, shift);
  }
  EnsureVisible(arrow && shift ? 0 : 1);
  const bool on = arrow && shift;
  // A selection survives only Shift with an arrow key; any other key drops it.
  selected_ = on;
  if (!on) set_selection(false);
  Redraw();
  return true;
}

void CMemView::move_arrow(MemKey key, bool shift) {
  const bool forward = key == MemKey::kRight || key == MemKey::kDown;
  // A copy is moved and stored at the end, into the selection's end with Shift and into the caret
  // without. The end that was not picked is thus left alone until then.
  MemPos p = pick_moving_end(shift, forward);
  const uint32_t L = static_cast<uint32_t>(std::max(line_bytes(), 1)), u = static_cast<uint32_t>(unit_bytes());
  // The last column a move may rest on: with Shift the trailing blank counts, without it the last
  // digit is the limit.
  const int last = unit_width_ - 1 - (shift ? 0 : 1);
  const bool typing_address = edit_pending_ && edit_area_ == kMemAreaAddress && !shift;
  auto norm = [&](int d, bool back) { return shift ? d : DebMemNormalizeDigit(kind_, d, back, p.area); };
  auto commit = [&] {
    if (!shift) commit_or_show();
  };
  // Lines are counted from top_, not from 0, as top_ need not be a multiple of L: with top 0x105
  // and 16-byte lines, 0x118 belongs to the line at 0x115.
  auto line_start = [&](uint32_t a) { return a >= top_ ? top_ + (a - top_) / L * L : a - (top_ - a + L - 1) / L * L; };
  switch (key) {
    case MemKey::kLeft:
      if (p.area == kMemAreaAddress) {
        if (p.digit > 0) {
          --p.digit;
        } else if (typing_address) {
          commit();
          // Committing a typed address moved top_, so p, copied before that, is rebuilt from it.
          p = {kMemAreaAddress, top_, 0};
        } else if (p.address != 0) {
          const uint32_t prev = step_back(p.address, L);
          p = ascii_ ? MemPos{kMemAreaAscii, prev + L - 1, 0} : MemPos{kMemAreaData, prev + L - u, last};
        }
      } else if (p.area == kMemAreaData) {
        const int d = p.digit - 1;
        const int nd = d < 0 ? -1 : norm(d, true);
        // In the bit picture the first digit is column 1, so a step from there to 0 leaves the
        // unit, while 17 goes over the blank at 16 to 15.
        if (d >= DebMemFirstDigit(kind_) && nd >= DebMemFirstDigit(kind_)) {
          p.digit = nd;
        } else {
          commit();
          // From a line's first unit the caret goes to the last digit of the address, from any
          // other to the end of the unit before.
          if (p.address == line_start(p.address) || p.address == 0)
            p = {kMemAreaAddress, line_start(p.address), addr_digits_ - 1};
          else
            p = {kMemAreaData, p.address - u, last};
        }
      } else {
        commit();
        if (p.address == line_start(p.address)) {
          // From the first ASCII byte the caret goes back to the line's last unit, which at the
          // end of memory is held to the last unit there is.
          const uint64_t a = uint64_t{p.address} + L - u;
          p = {kMemAreaData, a > kMemAddressMax ? kMemAddressEnd - u : static_cast<uint32_t>(a), last};
        } else if (p.address != 0) {
          --p.address;
        }
      }
      break;
    case MemKey::kRight:
      if (p.area == kMemAreaAddress) {
        if (p.digit < addr_digits_ - 1) {
          ++p.digit;
        } else if (typing_address) {
          commit();
          p = {kMemAreaAddress, top_, 0};
        } else {
          p = {kMemAreaData, p.address, DebMemFirstDigit(kind_)};
        }
      } else if (p.area == kMemAreaData) {
        // A digit column past the last one comes back from the normalizing as unit_width_, which
        // sends the caret on to the next unit.
        const int nd = norm(p.digit + 1, false);
        if (nd < unit_width_ && !(!shift && nd > last)) {
          p.digit = nd;
        } else {
          commit();
          const uint32_t first = line_start(p.address);
          const bool last_unit = p.address + u >= first + L || kMemAddressMax - p.address < u;
          if (last_unit) {
            // After the last unit comes the line's first ASCII byte, or without that column the
            // next line's address. If memory ends here, the caret stays on the last digit.
            if (ascii_)
              p = {kMemAreaAscii, first, 0};
            else if (kMemAddressMax - p.address < u || kMemAddressMax - first < L)
              p.digit = last;
            else
              p = {kMemAreaAddress, first + L, 0};
          } else {
            p = {kMemAreaData, p.address + u, DebMemFirstDigit(kind_)};
          }
        }
      } else {
        commit();
        if (p.address != kMemAddressMax) {
          ++p.address;
          // Stepping past a line's last byte makes the address the start of the next line, and the
          // caret goes to its address column.
          if (p.address == line_start(p.address)) p = {kMemAreaAddress, p.address, 0};
        }
      }
      break;
    case MemKey::kUp:
    case MemKey::kDown: {
      if (typing_address) {
        commit();
        if (p.area == kMemAreaAddress) break;
      }
      if (key == MemKey::kUp) {
        // On the first line of memory Up keeps the address rather than jumping to 0, so the caret
        // holds its column.
        if (p.address >= L) p.address -= L;
        p.digit = norm(p.digit, true);
      } else {
        p.address = step_forward(p.address, L);
        p.digit = norm(p.digit, false);
      }
      break;
    }
    default: break;
  }
  if (shift) {
    sel_end_pos_ = p;
  } else {
    caret_ = p;
  }
}

// ---- Typing ----------------------------------------------------------------------------

bool CMemView::set_value_digit(int d, int v) {
  const int u = unit_bytes();
  uint64_t value = typed_value_;
  auto nibble = [&](int n) { value = (value & ~(uint64_t{0xF} << (4 * n))) | (uint64_t(v) << (4 * n)); };
  switch (kind_) {
    case kMemBits:
      // Columns 17 and 18 are the byte's two hexadecimal digits; the odd columns before them are
      // single bits. Column 5 is bit 2 when the low bit comes first and bit 5 otherwise, and just
      // the lowest bit of v is used.
      if (d == 17)
        nibble(1);
      else if (d == 18)
        nibble(0);
      else {
        const int bit = target_.BitsLowFirst() ? d / 2 : 7 - d / 2;
        value = (value & ~(uint64_t{1} << bit)) | (uint64_t(v & 1) << bit);
      }
      break;
    case kMemByte: nibble(1 - d); break;
    case kMemWord: nibble(3 - d); break;
    case kMemLong: nibble(7 - d); break;
    case kMemQuad: nibble(15 - d); break;
    default: return true;
  }
  typed_value_ = value;
  typed_size_ = u;
  uint8_t bytes[8];
  DebMemPutValue(value, u, target_.BigEndian(), bytes);
  // The cache shows the digit at once; the edit's own write to the target comes in CommitEdit.
  return cache_.Write(target_, bytes, edit_address_, static_cast<uint32_t>(u), u) == 0;
}

// Takes one typed character. The first one fixes area, address and digit of the edit and later
// ones continue from there. A character that does not suit the area is ignored and reported as
// handled; false means an error was shown.
bool CMemView::Char(int c) {
  const int v = hex_value(c);
  const int u = unit_bytes();
  // A pending edit elsewhere belongs to the place it started.
  if (!edit_pending_) {
    edit_area_ = caret_.area;
    edit_address_ = caret_.address;
    edit_digit_ = caret_.digit;
  }
  if (!target_.EditingAllowed()) {
    target_.PushError(kErrMemoryRunning);
    target_.ShowMessages();
    return false;
  }
  auto fail = [&] {
    target_.ShowMessages();
    return false;
  };
  if (edit_area_ == kMemAreaAddress && v >= 0) {
    if (!edit_pending_) {
      edit_pending_ = true;
      typed_address_ = edit_address_;
    }
    // Digit 0 is the leftmost of six, so it needs the largest shift: typing A at digit 2 of
    // 0x012345 shifts by 12 and gives 0x01A345.
    const int shift = 4 * (5 - edit_digit_);
    typed_address_ = (typed_address_ & ~(0xFu << shift)) | (static_cast<uint32_t>(v) << shift);
    if (++edit_digit_ >= addr_digits_) {
      if (CommitEdit() != 0) return fail();
      edit_digit_ = 0;
    }
    caret_ = {kMemAreaAddress, edit_address_, edit_digit_};
  } else if (edit_area_ == kMemAreaData && v >= 0) {
    // A 16-byte unit has no digit rule: its digits are not taken.
    if (kind_ == kMemOcta) return true;
    if (!edit_pending_) {
      uint8_t bytes[8];
      // The whole unit is read before its first digit changes, so that digits not typed keep what
      // memory holds: 7 typed at the start of 3C gives 7C.
      if (target_.Read(edit_address_, u, 1, bytes) < 1) return fail();
      typed_value_ = DebMemGetValue(bytes, u, target_.BigEndian());
      edit_pending_ = true;
    }
    if (!set_value_digit(edit_digit_, v)) return fail();
    edit_digit_ = DebMemNormalizeDigit(kind_, edit_digit_ + 1, false, kMemAreaData);
    // After the last digit the unit is written and the edit moves to the next one, so a row of
    // digits can be typed without a break. Before that, the value stays pending.
    if (edit_digit_ >= unit_width_ - 1) {
      if (CommitEdit() != 0) return fail();
      edit_address_ = step_forward(edit_address_, static_cast<uint32_t>(u));
      edit_digit_ = DebMemFirstDigit(kind_);
    }
    caret_ = {kMemAreaData, edit_address_, edit_digit_};
  } else if (edit_area_ == kMemAreaAscii && c >= 0x20 && c <= 0x7E) {
    edit_pending_ = true;
    // One character is a complete byte, so it is committed at once, and ASCII typing leaves
    // nothing pending between characters.
    typed_value_ = static_cast<uint8_t>(c);
    typed_size_ = 1;
    const auto byte = static_cast<uint8_t>(c);
    if (cache_.Write(target_, &byte, edit_address_, 1, 1) != 0) return fail();
    if (CommitEdit() != 0) return fail();
    edit_address_ = step_forward(edit_address_, 1);
    caret_ = {kMemAreaAscii, edit_address_, 0};
  } else {
    return true;
  }
  EnsureVisible(1);
  set_selection(false);
  Redraw();
  return true;
}

// Ends a pending edit; without one it does nothing and returns 0. A typed address becomes the new
// top, a typed value is written to the target, whose result is returned.
int CMemView::CommitEdit() {
  if (!edit_pending_) return 0;
  if (!target_.EditingAllowed()) {
    // If editing has meanwhile been disallowed, the edit is dropped without a write and this still
    // counts as success.
    edit_pending_ = false;
    return Redraw();
  }
  // Cleared before any redraw, or render_line would go on showing the typed address in place of
  // the real one.
  edit_pending_ = false;
  int result = 0;
  if (edit_area_ == kMemAreaAddress) {
    set_selection(false);
    Redraw(typed_address_);
    // Redraw masks the address to the valid range, so the edit and the caret take the masked value
    // from top_.
    edit_address_ = top_;
    caret_.address = top_;
  } else {
    uint8_t bytes[8];
    DebMemPutValue(typed_value_, typed_size_, target_.BigEndian(), bytes);
    result = target_.Write(edit_address_, bytes, typed_size_);
    if (result != 0) {
      // What was typed is thrown away: the pane shows memory as it is.
      target_.ShowMessages();
      cache_.Reset();
      set_selection(false);
      CalcLayout();
      UpdateHScrollBar();
      Redraw();
    }
  }
  // Runs after a failed write as well as after a good one.
  target_.RefreshAll();
  return result;
}

// ---- Tips, drops and ranges ------------------------------------------------------------

std::string CMemView::GetTipText(int column, int line) {
  MemPos p;
  if (!CellToAddress(column, line, p, false) || p.area == kMemAreaAddress) return {};
  const uint32_t last = p.area == kMemAreaData ? step_forward(p.address, static_cast<uint32_t>(unit_bytes() - 1)) : p.address;
  return target_.BookmarkName(p.address, last);
}

int CMemView::Drop(const std::string& raw) {
  const auto first = raw.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return 0;
  const std::string text = raw.substr(first, raw.find_last_not_of(" \t\r\n") - first + 1);
  const std::optional<MemoryTarget::Dropped> found = target_.ResolveDrop(text);
  if (!found) {
    target_.ShowMessages();
    return 0;
  }
  // Ranges include their last byte: a start of 0x1000 with size 4 ends at 0x1003. A size of 0 just
  // moves the caret, without a selection.
  const uint32_t end = found->size ? step_forward(found->start, found->size - 1) : found->start;
  SelectRange({found->start, end}, found->size != 0);
  return 1;
}

void CMemView::AddBookmarkFromSelection() {
  const MemRange r = GetSelectedRange();
  std::string name;
  // The symbol's name is used just when its size equals the range; otherwise the start address is
  // the name, as in H'001000.
  if (auto symbol = target_.SymbolAt(r.start); symbol && symbol->second == r.end - r.start + 1) name = symbol->first;
  if (name.empty()) {
    char text[16];
    std::snprintf(text, sizeof text, "H'%06X", static_cast<unsigned>(r.start));
    name = text;
  }
  target_.AddBookmark(r.start, r.end, name, selected_);
  Redraw();
}

int CMemView::GotoBookmark(bool next, int origin) {
  uint32_t from = caret_.address;
  const bool here = origin == 1 || origin == 2;
  if (origin == 1) from = 0;
  else if (origin == 2) from = kMemAddressMax;
  else if (next) from = std::min<uint32_t>(from + static_cast<uint32_t>(unit_bytes()) - 1, kMemAddressMax);
  const auto mark = target_.NextBookmark(from, next, here);
  if (!mark || mark->first > kMemAddressMax) return 0;
  SelectRange({mark->first, std::min(mark->second, kMemAddressMax)}, true);
  return 1;
}

int CMemView::SelectUnit(uint32_t address) {
  const uint32_t u = static_cast<uint32_t>(unit_bytes());
  caret_ = {kMemAreaData, address, DebMemFirstDigit(kind_)};
  // The end is the last digit of the unit's last byte, so the whole unit is marked.
  sel_end_pos_ = {kMemAreaData, step_forward(address, u - 1), unit_width_ - 2};
  selected_ = true;
  EnsureVisible(1);
  return 1;
}

int CMemView::SelectRange(const MemRange& r, bool extend) {
  const uint32_t u = static_cast<uint32_t>(unit_bytes());
  // The range is widened to whole units: 0x1002 to 0x1005 in 4-byte units becomes 0x1000 to
  // 0x1007. The OR with u - 1 works because unit sizes are powers of two.
  caret_ = {kMemAreaData, r.start / u * u, DebMemFirstDigit(kind_)};
  selected_ = extend;
  if (!extend) set_selection(false);
  if (extend) {
    sel_end_pos_ = {kMemAreaData, (r.end | (u - 1)) & kMemAddressMax, unit_width_};
    // The end is scrolled in first and the start last, so when the range is longer than the pane
    // its start is what shows.
    if (caret_.address > top_) EnsureVisible(0);
  }
  EnsureVisible(1);
  return 1;
}

// Turns the two ends, in whichever order they were dragged, into a range that includes its last
// byte. Without a selection it is the caret's unit, or its single byte in ASCII.
MemRange CMemView::GetSelectedRange() const {
  const uint32_t u = static_cast<uint32_t>(unit_bytes());
  const uint32_t L = static_cast<uint32_t>(std::max(line_bytes(), 1));
  const uint32_t aw = static_cast<uint32_t>(std::max(ascii_width_, 1));
  uint32_t a = caret_.address, b;
  const bool caret_ascii = caret_.area == kMemAreaAscii, end_ascii = sel_end_pos_.area == kMemAreaAscii;
  (void)L;
  if (!selected_) {
    b = caret_ascii ? a : step_forward(a, u - 1);
    return {a, b};
  }
  auto line_first = [&](uint32_t x) { return x >= top_ ? top_ + (x - top_) / aw * aw : x - (top_ - x + aw - 1) / aw * aw; };
  // If the ends lie in different areas, the selection end is taken to its line's last byte when it
  // is in ASCII, or to the line's first byte when the caret is.
  if (!caret_ascii)
    b = end_ascii ? line_first(sel_end_pos_.address) + aw - 1 : sel_end_pos_.address;
  else
    b = end_ascii ? sel_end_pos_.address : line_first(sel_end_pos_.address);
  MemRange r;
  const bool none_ascii = !caret_ascii && !end_ascii;
  if (a < b) {
    r = {a, b};
    // An end that stands before its item does not include it: an ASCII selection from 0x10 to 0x14
    // covers 0x10 to 0x13, and a data end at digit 0 stops before that unit.
    if (caret_ascii || (!end_ascii && sel_end_pos_.digit == 0 && none_ascii)) --r.end;
    // A start on the trailing blank has passed its unit's digits, so the range begins with the
    // next unit.
    if (none_ascii && caret_.digit == unit_width_ - 1) r.start += u;
  } else if (b < a) {
    r = {b, a};
    if (end_ascii && !caret_ascii) ++r.start;
    if (caret_ascii || caret_.digit == 0) --r.end;
    if (none_ascii && sel_end_pos_.digit == unit_width_ - 1) r.start += u;
  } else {
    r = {a, a};
  }
  // An end with the parity of top_ is taken as a unit's first byte and extended to its last: with
  // top 0 and 4-byte units, 0x1008 becomes 0x100B, while 0x1007, already a last byte, stays.
  if (none_ascii && u > 1 && (r.end % 2) == (top_ % 2)) r.end = step_forward(r.end, u - 1);
  return r;
}

// Moves the caret without scrolling; if the address is off the pane, UpdateCaret parks the caret.
void CMemView::PlaceCaret(uint32_t address) {
  caret_ = {kMemAreaData, address & kMemAddressMax, DebMemFirstDigit(kind_)};
  set_selection(false);
  UpdateCaret();
}

// Unlike PlaceCaret, this makes the address the first line of the pane.
void CMemView::GoToAddress(uint32_t address) {
  caret_ = {kMemAreaData, address & kMemAddressMax, DebMemFirstDigit(kind_)};
  set_selection(false);
  Redraw(address);
}
