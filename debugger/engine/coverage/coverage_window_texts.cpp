// The coverage window's header and rows: the same marks as the maps, laid
// out for any number of cells a row (the window sizes its rows to the
// pane), 16 addresses or one address a cell.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kGroup = 16;
// Bounds both the cells read for a row and the width asked for, and with them the memory and text
// one row can need.
inline constexpr uint32_t kRowMaxAddresses = 16384;
inline constexpr int kRow16MinRoom = 10;
inline constexpr uint32_t kErrNoMemory = 264;

void put(char* dst, int len, const std::string& text) {
  if (len > 0) std::snprintf(dst, static_cast<size_t>(len), "%s", text.c_str());
}

// Keeps the low 24 bits and pads to cov_address_width(), the width the header uses too, so both
// begin their cells in the same column.
std::string address_column(uint32_t address) {
  char b[16];
  std::snprintf(b, sizeof b, "%06lX", static_cast<unsigned long>(address & 0xFFFFFF));
  std::string s = b;
  s.resize(static_cast<size_t>(cov_address_width()), ' ');
  return s;
}

// Counts each cell of the range, also those beyond the row's width that got no mark of their own.
std::string rate_of(const std::vector<uint8_t>& cells) {
  uint32_t measured = 0, hit = 0;
  for (uint8_t c : cells) {
    measured += cov_is_measured(c);
    hit += cov_is_hit(c);
  }
  char b[16];
  std::snprintf(b, sizeof b, " %5.1f", measured ? 100.0 * hit / measured : 0.0);
  return b;
}

// The range's cells; -1 when it cannot be a row.
int row_cells(uint32_t addresses, const cov_area* range, std::vector<uint8_t>& cells) {
  // The end is inclusive, so a span of 16383 is the largest accepted and gives 16384 cells. The
  // reversed range is ruled out first, before the unsigned subtraction could wrap.
  if (!range || range->end < range->start.address || range->end - range->start.address >= kRowMaxAddresses ||
      addresses > kRowMaxAddresses)
    return -1;
  try {
    cells.assign(size_t{range->end} - range->start.address + 1, kCellUnread);
  } catch (const std::bad_alloc&) {
    // Lack of memory is pushed as an error and its result handed on, whereas an unusable range
    // gives a plain -1 with nothing pushed.
    return err_push(kErrNoMemory);
  }
  // A failing read leaves its cells unread: they show as not measured.
  cov_read_map(range, cells.data());
  return 0;
}

}  // namespace

int cov_address_width() { return 8; }

int cov_format_header(int three_line, char (*lines)[kCovHeaderRoom], int last_cell) {
  for (int i = 0; i < 3; ++i) lines[i][0] = '\0';
  // last_cell is an index, so 63 means 64 cells. A negative one still yields a single cell, which
  // keeps the strings below longer than the address column.
  const int cells = std::max(last_cell + 1, 1);
  std::string address = "address";
  address.resize(static_cast<size_t>(cov_address_width()), ' ');
  if (!three_line) {
    std::string l = address;
    char b[8];
    for (int i = 0; i < cells; ++i) {
      // Past 256 cells the label would take four characters: the low two
      // digits keep every cell's column.
      std::snprintf(b, sizeof b, "+%02X", i & 0xFF);
      l += b;
    }
    put(lines[0], kCovHeaderRoom, l + " CO(%)");
    return 0;
  }
  const size_t width = static_cast<size_t>(cov_address_width());
  std::string first(width + static_cast<size_t>(cells), ' ');
  // Five characters replace five, so the length stays; they end at position 6, just before the 0
  // of the first label.
  first.replace(2, 5, "(HEX)");
  std::string second(width, ' '), third = address;
  for (int i = 0; i < cells; ++i) {
    second += i % 16 == 0 ? '+' : '-';
    third += "0123456789ABCDEF"[i % 16];
    if (i % 16 != 0) continue;
    const size_t x = width + static_cast<size_t>(i);  // the "X" stands above the cell
    // Drops characters beyond the line, as a label can reach past the last cell: with one cell the
    // line has 9 characters, the X lands at 8 and the closing 0 at 9 is left out.
    auto set = [&](size_t at, char c) {
      if (at < first.size()) first[at] = c;
    };
    set(x - 1, "0123456789ABCDEF"[(i / 16) % 16]);
    set(x, 'X');
    set(x + 1, '0');
    // At cell 16 the label's digit is at 23 and the plus at 22. For cell 0 the plus would
    // overwrite the bracket of "(HEX)".
    if (i > 0) set(x - 2, '+');
  }
  // put cuts each line at kCovHeaderRoom, so a very wide pane loses the right end of its header.
  put(lines[0], kCovHeaderRoom, first);
  put(lines[1], kCovHeaderRoom, second + " CO(%)");
  put(lines[2], kCovHeaderRoom, third);
  return 0;
}

int cov_format_row16(uint32_t addresses, const cov_area* range, char* buf, int limit) {
  if (limit < kRow16MinRoom) return -1;
  std::vector<uint8_t> cells;
  if (int r = row_cells(addresses, range, cells); r != 0) return r;
  std::string line = address_column(range->start.address);
  const auto n = static_cast<uint32_t>(cells.size());
  // Runs over the width asked for, not the cells read: 64 addresses with 20 cells give two marks
  // and two spaces, which keeps the rate in its column.
  for (uint32_t g = 0; g < (addresses + kGroup - 1) / kGroup; ++g) {
    const uint32_t at = g * kGroup;
    if (at >= n) {
      line += ' ';
      continue;
    }
    uint32_t measured = 0, hit = 0;
    // Stops at the last cell, since the final group of a range may hold fewer than 16.
    for (uint32_t i = at; i < std::min(n, at + kGroup); ++i) {
      measured += cov_is_measured(cells[i]);
      hit += cov_is_hit(cells[i]);
    }
    // The same order of tests as in the general map; a partial count of at most 16 cells fits the
    // single hex digit.
    line += measured == 0 ? ' ' : hit == measured ? '*' : hit == 0 ? '.' : "0123456789ABCDEF"[hit & 0xF];
  }
  put(buf, limit, line + rate_of(cells));
  return 0;
}

int cov_format_row1(uint32_t addresses, const cov_area* range, char* buf, int limit) {
  // Room for the address column, one cell of three characters and the closing zero.
  if (limit < cov_address_width() + 4) return -1;
  std::vector<uint8_t> cells;
  if (int r = row_cells(addresses, range, cells); r != 0) return r;
  std::string line = address_column(range->start.address);
  for (uint32_t i = 0; i < addresses; ++i) {
    // Positions past the range take three blanks, as wide as a cell, so short rows line up with
    // full ones.
    if (i >= cells.size()) {
      line += "   ";
      continue;
    }
    line += ' ';
    line += cov_is_hit(cells[i]) ? '-' : cov_is_measured(cells[i]) ? '.' : ' ';
    line += ' ';
  }
  put(buf, limit, line + rate_of(cells));
  return 0;
}

void cov_discard_cache() { cov_invalidate(); }
