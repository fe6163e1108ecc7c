/*
 * Draws one pane on a monitored area as lines of address, units and ASCII, and turns keys, clicks,
 * scrolling and drops into a new top or caret. Most actions change top_, caret_ or the selection
 * and end in RedrawFrom, which lays out the columns, writes the header and has format_line draw
 * each line through get_bytes and FillCache. The cache holds one whole area at a time and is not
 * read again until it is reset; ReadAreaMap resets it, which is how Refresh brings in new values.
 * Addresses typed in the address column are held apart in typed_ until CommitAddressEdit takes
 * them.
 */
#include "debugger/windows/analysis/rmem/rmem_view.h"

#include <algorithm>
#include <cstdio>

#include "common/ui/model/resources.h"

namespace {

// The width counts the space after the unit: two digits a byte plus one, so 4 bytes take 9. The
// bit form takes 20: eight times a space and a bit, a space, two hex digits and the last space.
struct UnitRow {
  int bytes, width;
  const char* label;  // with the byte offset of the unit
};
// Indexed by unit_, so the order must follow the unit constants. Each label pads its offset to the
// unit's width, which keeps the headings over their columns; the two rows without one are labelled
// in header().
inline constexpr UnitRow kUnits[] = {
    {1, 20, nullptr}, {1, 3, nullptr}, {2, 5, "+%-3X "}, {4, 9, "+%-7X "}, {8, 17, "+%-15X "}, {16, 33, "+%-31X "},
};
inline constexpr int kTextArea = 8075, kTextAscii = 9000;
inline constexpr int kCmdOpenWindow = 35492;
inline constexpr int kAddressDigits = 6;

std::string printed(const char* format, unsigned value) {
  char b[64];
  std::snprintf(b, sizeof b, format, value);
  return b;
}

// Leaves value untouched when the character is no hex digit.
bool hex_digit(int c, int& value) {
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  else return false;
  return true;
}

}  // namespace

// The caller keeps the source, which must outlive the view; the other constructor shares its
// ownership instead.
CRMemView::CRMemView(RMemSource& source) : source_(source) {}
// source_ is bound through kept_source_, so the class must declare kept_source_ before source_.
CRMemView::CRMemView(std::shared_ptr<RMemSource> source) : kept_source_(std::move(source)), source_(*kept_source_) {}

int CRMemView::unit_bytes() const { return kUnits[unit_].bytes; }
int CRMemView::unit_width() const { return kUnits[unit_].width; }

void CRMemView::Create(int screen_columns, int screen_lines) { SetGridSize(screen_columns + 1, screen_lines + 1); }

// Sets the state without drawing or reading the areas; a Refresh or ShowArea has to follow before
// any bytes appear. A unit out of range becomes the byte unit.
void CRMemView::Initialise(uint32_t top, int unit, bool ascii) {
  unit_ = unit >= kRMemBit && unit <= kRMemUnitLast ? unit : kRMemByte;
  ascii_ = ascii;
  top_ = top & kRMemAddressMax;
  caret_ = {kRMemUnits, top_, 0};
  selecting_ = false;
  editing_ = false;
  ResetCache();
}

// An area whose start cannot be read counts as not set. The cache goes even when no start has
// moved, so the next draw reads the bytes again.
void CRMemView::ReadAreaMap() {
  for (int i = 0; i < kRMemAreas; ++i) {
    const std::optional<int64_t> s = source_.AreaStart(i);
    area_start_[i] = s ? *s : kRMemNoArea;
  }
  ResetCache();
}

// An address also counts when the line starting there reaches into the area: with an area at 1000
// and 16-byte lines, 0FF8 belongs to it. The answer therefore depends on the line length Layout
// last set. When both areas match, the first wins.
int CRMemView::AreaIndexOf(uint32_t address) const {
  const int64_t a = address, line = a + line_bytes();
  for (int i = 0; i < kRMemAreas; ++i) {
    const int64_t s = area_start_[i];
    if (s == kRMemNoArea) continue;
    const int64_t e = s + kRMemAreaBytes - 1;
    if ((a >= s && a <= e) || (line >= s && line <= e)) return i;
  }
  return -1;
}

// Takes only an address inside an area, unlike AreaIndexOf. For an address in neither it returns 0
// and leaves the cache alone, so 0 does not promise that the address is cached; byte_at decides
// that for each byte. An area already cached is not read again.
int CRMemView::FillCache(uint32_t address) {
  int area = -1;
  for (int i = 0; i < kRMemAreas && area < 0; ++i)
    if (area_start_[i] != kRMemNoArea && address >= area_start_[i] && address < area_start_[i] + kRMemAreaBytes)
      area = i;
  if (area < 0) return 0;
  if (cache_length_ && cache_start_ == area_start_[area]) return 0;
  uint8_t valid[kRMemFlagBytes] = {}, changed[kRMemFlagBytes] = {};
  if (source_.ReadArea(area, cache_, valid, changed) != 0) {
    // The read writes straight into cache_, so after a failure its bytes may be a mixture and must
    // not be shown.
    ResetCache();
    return -1;
  }
  cache_start_ = area_start_[area];
  cache_length_ = kRMemAreaBytes;
  for (int i = 0; i < kRMemAreaBytes; ++i) {
    // The bitmaps are unpacked to one flag a byte: byte 10 of the area is bit 2 of flag byte 1.
    valid_[i] = (valid[i / 8] >> (i % 8)) & 1;
    changed_[i] = (changed[i / 8] >> (i % 8)) & 1;
  }
  return 0;
}

bool CRMemView::get_bytes(uint32_t address, int count) {
  // A line that runs over the area's end is never wholly inside; FillCache then finds its area
  // cached and returns at once.
  const bool inside = cache_length_ && address >= cache_start_ && address + count <= cache_start_ + cache_length_;
  if (inside) return true;
  // While the bus cannot be read the cache stays as it is.
  if (source_.BusStatus() != 0) return false;
  return FillCache(address) == 0;
}

bool CRMemView::byte_at(uint32_t address, uint8_t& value, bool& valid, bool& changed) {
  // Only the two areas' own bytes count.
  if (!cache_length_ || (cache_start_ != area_start_[0] && cache_start_ != area_start_[1])) return false;
  if (address < cache_start_ || address >= cache_start_ + cache_length_) return false;
  const size_t i = static_cast<size_t>(address - cache_start_);
  value = cache_[i];
  valid = valid_[i];
  changed = changed_[i];
  return true;
}

// A unit costs its own width plus, with ASCII on, one character a byte. With 72 columns after
// data_start_, byte units and ASCII give 72 / (3 + 1) = 18 units, and the ASCII part starts 54
// columns further on. At least one unit stays, however narrow the window.
int CRMemView::Layout() {
  const int bytes = unit_bytes(), width = unit_width();
  units_ = std::max(1, (visible_columns() - data_start_) / (width + (ascii_ ? bytes : 0)));
  ascii_width_ = ascii_ ? units_ * bytes : 0;
  ascii_start_ = data_start_ + units_ * width;
  return 0;
}

// The area is numbered from 1. RedrawFrom asks for the header only once it knows that top_ belongs
// to an area.
std::string CRMemView::header() const {
  const int area = AreaIndexOf(top_);
  std::string h = std::string(ui::text(kTextArea)) + std::to_string(area + 1);
  if (static_cast<int>(h.size()) < data_start_) h.resize(static_cast<size_t>(data_start_), ' ');
  for (int i = 0; i < units_; ++i) {
    if (unit_ == kRMemBit)
      h += printed(source_.BitsLowFirst() ? ":0:1:2:3:4:5:6:7 +%1X " : ":7:6:5:4:3:2:1:0 +%1X ", static_cast<unsigned>(i));
    else if (unit_ == kRMemByte)
      h += printed(i < 16 ? "+%1X " : "%2X ", static_cast<unsigned>(i));
    else
      h += printed(kUnits[unit_].label, static_cast<unsigned>(i * unit_bytes()));
  }
  if (ascii_) h += ui::text(kTextAscii);
  return h;
}

// Returns 1 for a line drawn, 0 when there is nothing to draw and -1 when the read failed with the
// bus readable, in which case the caller shows the messages. If the bus cannot be read but the
// area is cached, the line is drawn from the old bytes.
int CRMemView::format_line(int grid_line, uint32_t address) {
  const int bytes = unit_bytes(), L = line_bytes();
  if (!get_bytes(address, L) && !cache_length_) return source_.BusStatus() != 0 ? 0 : -1;
  std::vector<uint8_t> value(static_cast<size_t>(L));
  std::vector<char> valid(static_cast<size_t>(L)), changed(static_cast<size_t>(L)), present(static_cast<size_t>(L));
  bool any = false;
  for (int i = 0; i < L; ++i) {
    uint8_t v = 0xFF;
    bool ok = false, ch = false;
    // present means the byte is in the cached area; valid and changed are the monitor's flags and
    // count only for present bytes.
    present[i] = address + i <= kRMemAddressMax && byte_at(address + i, v, ok, ch);
    value[i] = v;
    valid[i] = present[i] && ok;
    changed[i] = present[i] && ch;
    any |= present[i] != 0;
  }
  if (!any) return 0;
  // edit_line_ is the start address of the line being typed in, so just that line shows typed_ and
  // is drawn plain.
  const bool typing = editing_ && edit_line_ == address;
  std::string line = printed("%06X", typing ? typed_ : address) + "  ";
  WriteText(0, grid_line, line, kRMemSlotPlain);
  int column = data_start_;
  const bool big = source_.BigEndian(), low_first = source_.BitsLowFirst();
  for (int u = 0; u < units_; ++u) {
    const int first = u * bytes;
    bool whole = true, none_valid = true, some_changed = false;
    for (int b = 0; b < bytes; ++b) {
      whole &= present[first + b] != 0;
      none_valid &= !valid[first + b];
      some_changed |= changed[first + b] != 0;
    }
    std::string cell;
    // A unit partly outside the area shows question marks only, in the same width as its digits so
    // that later columns stay in place.
    if (!whole) {
      cell = unit_ == kRMemBit ? " ? ? ? ? ? ? ? ? ??" : std::string(static_cast<size_t>(2 * bytes), '?');
    } else if (unit_ == kRMemBit) {
      const uint8_t v = value[first];
      for (int k = 0; k < 8; ++k) {
        const int bit = low_first ? k : 7 - k;
        cell += ' ';
        cell += static_cast<char>('0' + ((v >> bit) & 1));
      }
      cell += printed(" %02X", v);
    } else {
      // Bytes 12 34 read as 1234 in big-endian order and as 3412 in little-endian order.
      for (int b = 0; b < bytes; ++b) cell += printed("%02X", value[first + (big ? b : bytes - 1 - b)]);
    }
    cell += ' ';
    // A unit is drawn invalid only when none of its bytes is valid, and as changed when at least
    // one has changed. The ASCII part below decides for each byte by itself.
    const int slot = typing ? kRMemSlotPlain
                     : none_valid ? kRMemSlotInvalid
                     : some_changed ? kRMemSlotChanged
                                    : kRMemSlotPlain;
    WriteText(column, grid_line, cell, slot);
    column += static_cast<int>(cell.size());
  }
  if (ascii_) {
    for (int i = 0; i < L; ++i) {
      const char c = !present[i] ? '?' : value[i] >= 0x20 && value[i] <= 0x7E ? static_cast<char>(value[i]) : '.';
      const int slot = typing ? kRMemSlotPlain
                       : !valid[i] ? kRMemSlotInvalid
                       : changed[i] ? kRMemSlotChanged
                                    : kRMemSlotPlain;
      WriteText(ascii_start_ + i, grid_line, std::string(1, c), slot);
    }
  }
  WriteText(ascii_start_ + ascii_width_, grid_line, "\n", kRMemSlotPlain);
  return 1;
}

// Without a top the present one stays. Layout must come first, because AreaIndexOf and the line
// addresses use the line length it sets.
int CRMemView::RedrawFrom(std::optional<uint32_t> top) {
  if (top) top_ = *top & kRMemAddressMax;
  Layout();
  const int lines = std::max(visible_lines(), 1);
  if (AreaIndexOf(top_) < 0) {
    for (int l = 0; l < lines; ++l) WriteText(0, l, "\n", kRMemSlotPlain);
    surface().invalidate(nullptr);
    return 0;
  }
  WriteText(0, 0, header() + "\n", kRMemSlotPlain);
  int line = 1;
  // 64 bits wide, so stepping past the highest address ends the loop and does not wrap to 0.
  uint64_t address = top_;
  for (; line < lines && address <= kRMemAddressMax; ++line, address += static_cast<uint64_t>(line_bytes())) {
    const int r = format_line(line, static_cast<uint32_t>(address));
    // The first failure ends the drawing, so one redraw shows its messages once and not for each
    // line.
    if (r < 0) source_.ShowMessages();
    if (r <= 0) break;
  }
  for (; line < lines; ++line) WriteText(0, line, "\n", kRMemSlotPlain);
  const int area = AreaIndexOf(top_);
  const int64_t start = area >= 0 ? area_start_[area] : top_;
  const int64_t end = start + kRMemAreaBytes - 1;
  // The thumb is the top's byte offset in its area: 1040 in an area at 1000 gives 64, which
  // VScroll turns back into 1040. A top within the last line's length of the end gives
  // kRMemThumbEnd.
  thumb_ = top_ <= start ? 0 : top_ > end - line_bytes() + 1 ? kRMemThumbEnd : static_cast<int>(top_ - start);
  place_caret();
  surface().scroll_bars_changed();
  surface().invalidate(nullptr);
  return 0;
}

std::optional<GridPos> CRMemView::cell_of(const RMemCaret& at) const {
  const int64_t L = line_bytes();
  const int64_t offset = static_cast<int64_t>(at.address) - top_;
  if (offset < 0 || offset >= L * std::max(visible_lines() - 1, 0)) return std::nullopt;
  const int line = static_cast<int>(offset / L) + 1;
  const int in_line = static_cast<int>(offset % L);
  int column = 0;
  if (at.part == kRMemAddress) {
    column = editing_ ? at.column : 0;
  } else if (at.part == kRMemUnits) {
    const int unit = in_line / unit_bytes();
    // The caret rests on digits, never on the separators.
    const int digit = unit_ == kRMemBit ? (at.column < 8 ? 1 + 2 * at.column : 9 + at.column) : at.column;
    // In the bit form caret columns 0 to 7 land on cell characters 1, 3 and so on to 15; columns 8
    // and 9 land on the hex digits at 17 and 18.
    column = data_start_ + unit * unit_width() + digit;
  } else {
    column = ascii_start_ + in_line;
  }
  return GridPos{column, line};
}

// A caret out of sight leaves the grid's caret where it was; the selection is shown anew either
// way.
void CRMemView::place_caret() {
  if (const std::optional<GridPos> at = cell_of(caret_)) {
    SetCaret(at->column, at->line);
    CCmnView::SetSelStart(at->column, at->line);
  }
  show_selection();
}

void CRMemView::show_selection() {
  SetSelection(0, nullptr, nullptr);
  if (!selecting_) return;
  // An end out of sight is held at the first or last line shown.
  const int last = std::max(visible_lines() - 1, 1);
  const auto clipped = [&](const RMemCaret& at) {
    if (std::optional<GridPos> c = cell_of(at)) return *c;
    return at.address < top_ ? GridPos{0, 1} : GridPos{columns(), last};
  };
  GridPos a = clipped(caret_), e = clipped(sel_end_);
  // Both ends' characters belong to the selection.
  if (a.line < e.line || (a.line == e.line && a.column <= e.column)) ++e.column;
  else ++a.column;
  a.line += top_line();
  e.line += top_line();
  SetSelection(1, &a, &e);
}

void CRMemView::EndSelection() {
  if (!selecting_) return;
  selecting_ = false;
  SetSelection(0, nullptr, nullptr);
}

// The area map comes first: it drops the cache, without which the redraw would show the old bytes.
void CRMemView::Refresh() {
  ReadAreaMap();
  RedrawFrom();
}

// Works on the starts last read and ignores an address outside both areas. An address being typed
// is dropped.
void CRMemView::GotoAddress(uint32_t address) {
  const int area = AreaIndexOf(address);
  if (area < 0) return;
  if (AreaIndexOf(caret_.address) != area) ResetCache();
  caret_ = {kRMemUnits, address, 0};
  selecting_ = false;
  editing_ = false;
  RedrawFrom(address);
}

// Reads the map anew, so an area set just now is found. On false the top and the caret stay, but
// the cache has been dropped.
bool CRMemView::ShowArea(int area) {
  ReadAreaMap();
  if (area < 0 || area >= kRMemAreas || area_start_[area] == kRMemNoArea) return false;
  const uint32_t start = static_cast<uint32_t>(area_start_[area]);
  caret_ = {kRMemUnits, start, 0};
  selecting_ = false;
  RedrawFrom(start);
  return true;
}

void CRMemView::VScroll(int code, int thumb) {
  const int area = AreaIndexOf(top_);
  if (area < 0) return;
  // The limits below are taken from the cache, so the top's area has to be in it first.
  if (FillCache(top_) != 0) {
    source_.ShowMessages();
    return;
  }
  const int64_t L = line_bytes(), start = area_start_[area], end = start + kRMemAreaBytes - 1;
  const int64_t page = std::max(visible_lines() - 1, 1) * L;
  int64_t t = top_;
  switch (code) {
    case kScrollLineUp: t = std::max<int64_t>(t - L, 0); break;
    case kScrollLineDown: t = std::min<int64_t>(t + L, kRMemAddressMax); break;
    case kScrollPageUp: t = std::max<int64_t>(t - page, 0); break;
    case kScrollPageDown: t = std::min<int64_t>(t + page, kRMemAddressMax); break;
    case kScrollThumbPosition:
      // The end position puts the area's last line at the bottom: start 1000, 9 visible lines of
      // 16 bytes give 10FF - 128 + 1 = 1080. Other positions are rounded down to whole lines from
      // the start.
      t = thumb >= kRMemThumbEnd ? end - (visible_lines() - 1) * L + 1 : start + (thumb / L) * L;
      break;
    case kScrollTop: t = start; break;
    // With 16-byte lines (256 - 2 - 16) / 16 = 14 lines, so an area at 1000 gets the top 10E0.
    case kScrollBottom:
      // The last top the rule below lets stand.
      t = start + ((cache_length_ - 2 - L) / L) * L;
      break;
    default: return;
  }
  // A top before the area is pulled to its start only when its whole line lies before it. From
  // 1004 a line up gives 0FF4, which stands and shows question marks up to 1000.
  if (t + L <= cache_start_) t = cache_start_;
  // A move too far down is refused, not shortened: a page of 128 bytes from 1080 would give 1100,
  // and the top stays at 1080.
  if (!(t + L < cache_start_ + cache_length_ - 1)) return;
  if (t == top_) return;
  RedrawFrom(static_cast<uint32_t>(t));
}

// The last caret column in the present part: 5 in an address, 9 in the bit form (eight bits and
// two hex digits), 7 in a 4-byte unit, 0 in ASCII.
int CRMemView::caret_limit() const {
  if (caret_.part == kRMemAddress) return kAddressDigits - 1;
  if (caret_.part == kRMemUnits) return unit_ == kRMemBit ? 9 : 2 * unit_bytes() - 1;
  return 0;
}

// Moves by a line, a unit or a character, depending on the caret's part. A step out of the address
// range does nothing.
void CRMemView::step(bool back) {
  const int64_t n = caret_.part == kRMemAddress ? line_bytes() : caret_.part == kRMemUnits ? unit_bytes() : 1;
  const int64_t a = static_cast<int64_t>(caret_.address) + (back ? -n : n);
  if (a < 0 || a > kRMemAddressMax) return;
  caret_.address = static_cast<uint32_t>(a);
  caret_.column = 0;
}

// The commit can move both top_ and caret_, so move_caret calls it before it works out a new caret
// position.
bool CRMemView::leave_address_column() {
  if (!editing_) return true;
  return CommitAddressEdit() == 0;
}

// Shift with an arrow extends the selection: move_caret knows only caret_, so the two ends are
// swapped around the call and the caret itself stays put.
bool CRMemView::KeyDown(RMemKey key, bool shift) {
  const bool extend = shift && (key == RMemKey::kLeft || key == RMemKey::kRight || key == RMemKey::kUp ||
                                key == RMemKey::kDown);
  if (extend) {
    if (!selecting_) sel_end_ = caret_;
    selecting_ = true;
    // The moves below act on the selection's end.
    std::swap(caret_, sel_end_);
  } else {
    selecting_ = false;
  }
  move_caret(key);
  if (extend) std::swap(caret_, sel_end_);
  // What moved stays in sight.
  const int64_t L = line_bytes();
  const uint32_t moved = extend ? sel_end_.address : caret_.address;
  const int64_t shown = std::max(visible_lines() - 1, 1) * L;
  int64_t t = top_;
  // Scrolls by just enough whole lines. With top 1000 and 128 bytes shown, a move to 1080 gives
  // top 1010, and one to 0FF8 gives 0FF0.
  if (moved < t) t -= ((t - moved + L - 1) / L) * L;
  else if (moved >= t + shown) t += ((moved - (t + shown)) / L + 1) * L;
  RedrawFrom(static_cast<uint32_t>(std::clamp<int64_t>(t, 0, kRMemAddressMax)));
  return true;
}

void CRMemView::move_caret(RMemKey key) {
  const int64_t L = line_bytes();
  // Lines are counted from top_, not from multiples of the line length: with top 1004 and 16-byte
  // lines, the line of 1017 starts at 1014.
  const uint32_t line_start = static_cast<uint32_t>(top_ + ((static_cast<int64_t>(caret_.address) - top_) / L) * L);
  switch (key) {
    case RMemKey::kTab:
    case RMemKey::kEnter:
      leave_address_column();
      step(false);
      break;
    case RMemKey::kBackTab:
      leave_address_column();
      step(true);
      break;
    case RMemKey::kEscape:
      // Drops the typed address without taking it. Reading the map also empties the cache, so the
      // redraw in KeyDown fetches the area again.
      editing_ = false;
      ReadAreaMap();
      break;
    case RMemKey::kHome:
      leave_address_column();
      caret_.address = top_;
      caret_.column = 0;
      break;
    case RMemKey::kEnd: {
      leave_address_column();
      // With top 1000, 9 visible lines of 16 bytes and 2-byte units, the last line is 1070 and the
      // caret goes to 107E.
      const int64_t last = top_ + (std::max(visible_lines() - 1, 1) - 1) * L;
      const int64_t a = caret_.part == kRMemAddress ? last
                        : caret_.part == kRMemUnits ? last + L - unit_bytes()
                                                    : last + L - 1;
      caret_.address = static_cast<uint32_t>(std::min<int64_t>(a, kRMemAddressMax + 1 - unit_bytes()));
      caret_.column = 0;
      break;
    }
    case RMemKey::kUp:
      leave_address_column();
      if (caret_.address >= L) caret_.address -= static_cast<uint32_t>(L);
      break;
    case RMemKey::kDown:
      leave_address_column();
      if (caret_.address + L <= kRMemAddressMax) caret_.address += static_cast<uint32_t>(L);
      break;
    // Left and Right walk a line as address, units, ASCII and then the next line's address. Going
    // left enters a unit at its last digit, going right at its first.
    case RMemKey::kLeft:
      if (caret_.column > 0) {
        --caret_.column;
      } else if (caret_.part == kRMemAddress) {
        // Back to the previous line's end.
        if (line_start < L) break;
        caret_ = {ascii_ ? kRMemAscii : kRMemUnits, line_start - 1, 0};
        if (!ascii_) caret_.address = line_start - static_cast<uint32_t>(unit_bytes()), caret_.column = caret_limit();
      } else if (caret_.part == kRMemUnits && caret_.address == line_start) {
        caret_ = {kRMemAddress, line_start, kAddressDigits - 1};
      } else if (caret_.part == kRMemUnits) {
        caret_.address -= static_cast<uint32_t>(unit_bytes());
        caret_.column = caret_limit();
      } else if (caret_.address == line_start) {
        caret_ = {kRMemUnits, line_start + static_cast<uint32_t>(L - unit_bytes()), 0};
        caret_.column = caret_limit();
      } else {
        --caret_.address;
      }
      break;
    case RMemKey::kRight:
      if (caret_.column < caret_limit()) {
        ++caret_.column;
      } else if (caret_.part == kRMemAddress) {
        leave_address_column();
        caret_ = {kRMemUnits, line_start, 0};
      } else if (caret_.part == kRMemUnits && caret_.address + unit_bytes() < line_start + L) {
        caret_.address += static_cast<uint32_t>(unit_bytes());
        caret_.column = 0;
      } else if (caret_.part == kRMemUnits) {
        // With ASCII off, the last unit leads straight to the next line's address.
        caret_ = ascii_ ? RMemCaret{kRMemAscii, line_start, 0} : RMemCaret{kRMemAddress, static_cast<uint32_t>(line_start + L), 0};
      } else if (caret_.address + 1 < line_start + L) {
        ++caret_.address;
      } else {
        caret_ = {kRMemAddress, static_cast<uint32_t>(line_start + L), 0};
      }
      break;
  }
}

// Takes hex digits in the address column only; false means the character was not used. The first
// digit starts from the line's own address, so digits not typed over keep their values.
bool CRMemView::Char(int character) {
  int digit = 0;
  if (caret_.part != kRMemAddress || !hex_digit(character, digit)) return false;
  const int64_t L = line_bytes();
  if (!editing_) {
    editing_ = true;
    edit_line_ = static_cast<uint32_t>(top_ + ((static_cast<int64_t>(caret_.address) - top_) / L) * L);
    typed_ = edit_line_;
  }
  // Column 0 is the highest digit. An A typed at column 2 of 001000 is shifted by 12 and gives
  // 00A000.
  const int shift = 4 * (kAddressDigits - 1 - caret_.column);
  typed_ = (typed_ & ~(0xFu << shift)) | (static_cast<uint32_t>(digit) << shift);
  ++caret_.column;
  // The sixth digit commits the address without Enter.
  if (caret_.column >= kAddressDigits) {
    caret_.column = 0;
    CommitAddressEdit();
  } else {
    RedrawFrom();
  }
  return true;
}

int CRMemView::CommitAddressEdit() {
  if (!editing_) return 0;
  // Cleared before the redraws below, which would otherwise still draw typed_ on the edited line.
  editing_ = false;
  const uint32_t address = typed_ & kRMemAddressMax;
  if (!source_.CommandEnabled(kCmdOpenWindow)) {
    RedrawFrom();
    return 0;
  }
  // An address outside both areas is dropped and the line shows its own address again.
  if (AreaIndexOf(address) >= 0) {
    caret_ = {kRMemAddress, address, 0};
    RedrawFrom(address);
  } else {
    RedrawFrom();
  }
  source_.RefreshAll();
  return 0;
}

// The header line takes no clicks. The clicked address is worked out before a pending edit is
// committed, so it stays the one under the pointer even if the commit moves the top.
void CRMemView::Click(int column, int line, bool extend) {
  if (line <= 0) return;
  const int64_t L = line_bytes();
  const int64_t line_start = top_ + (line - 1) * L;
  if (line_start > kRMemAddressMax) return;
  if (editing_) CommitAddressEdit();
  RMemCaret at;
  if (column < data_start_) {
    at = {kRMemAddress, static_cast<uint32_t>(line_start), std::min(column, kAddressDigits - 1)};
  } else if (column < ascii_start_ || !ascii_) {
    // A click past the last unit counts for that unit. It lands on the unit's first digit: seven
    // columns into byte units is 7 / 3, the third unit.
    const int unit = std::min((column - data_start_) / unit_width(), units_ - 1);
    at = {kRMemUnits, static_cast<uint32_t>(line_start + unit * unit_bytes()), 0};
  } else {
    at = {kRMemAscii, static_cast<uint32_t>(line_start + std::min(column - ascii_start_, ascii_width_ - 1)), 0};
  }
  // A drag (or Shift) moves the selection's end; a click the caret.
  const bool on_caret = at.part == caret_.part && at.address == caret_.address && at.column == caret_.column;
  if (extend && (selecting_ || !on_caret)) {
    selecting_ = true;
    sel_end_ = at;
  } else if (extend) {
    // A drag that has not left the caret's cell selects nothing yet.
  } else {
    selecting_ = false;
    caret_ = at;
  }
  RedrawFrom();
}

// Returns 1 only when the pane has moved. A text that does not resolve shows its messages; an
// address outside the areas is passed over silently.
int CRMemView::Drop(const std::string& text) {
  std::string t = text;
  t.erase(0, t.find_first_not_of(" \t\r\n"));
  // For a blank text the search finds nothing, and its npos plus 1 wraps to 0, so the erase is
  // still valid and an empty text goes on.
  t.erase(t.find_last_not_of(" \t\r\n") + 1);
  const std::optional<uint32_t> a = source_.ResolveDrop(t);
  if (!a) {
    source_.ShowMessages();
    return 0;
  }
  if (AreaIndexOf(*a) < 0) return 0;
  GotoAddress(*a);
  return 1;
}

// The caret goes to the unit's first digit, since the old column may not exist in the new unit. A
// typed address is dropped uncommitted, and a unit out of range changes nothing.
void CRMemView::SetUnit(int unit) {
  if (unit < kRMemBit || unit > kRMemUnitLast) return;
  unit_ = unit;
  caret_.column = 0;
  editing_ = false;
  RedrawFrom();
}

void CRMemView::SetAscii(bool on) {
  ascii_ = on;
  // The ASCII part is going away, so its caret moves to the unit that holds the same address.
  if (!on && caret_.part == kRMemAscii) caret_ = {kRMemUnits, caret_.address, 0};
  editing_ = false;
  RedrawFrom();
}

void CRMemView::CaretToTop() {
  caret_ = {kRMemUnits, top_, 0};
  editing_ = false;
  RedrawFrom();
}

// Gives the pane's state as one line, with the caret as part, address and column.
std::string CRMemView::Describe() const {
  char b[160];
  std::snprintf(b, sizeof b, "unit=%d ascii=%d top=%06X caret=%d:%06X:%d units=%d", unit_, ascii_ ? 1 : 0, top_,
                caret_.part, caret_.address, caret_.column, units_);
  return b;
}
