// The lines of the coverage maps and their headings.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/engine/coverage/coverage.h"

namespace {

inline constexpr uint32_t kGroup = 16;
// Shortest buffers the two line formatters accept: below these they return -1 and leave the buffer
// alone. A longer buffer that still can't hold the whole line gets a cut line and a 0.
inline constexpr int kGeneralMinRoom = 10, kDetailMinRoom = 12;

// Writes at most len - 1 characters and a closing zero; with a len of 0 or less dst stays
// untouched.
void put(char* dst, int len, const std::string& text) {
  if (len > 0) std::snprintf(dst, static_cast<size_t>(len), "%s", text.c_str());
}

std::string rate_column(uint32_t covered, uint32_t measured) {
  char b[16];
  std::snprintf(b, sizeof b, " %5.1f", measured ? 100.0 * covered / measured : 0.0);
  return b;
}

// The order of the tests decides the mark: blank for nothing measured, a star when the two counts
// agree, a dot for no hit, else the hit count. A group has at most 16 cells, so a partial count
// fits one hex digit: 11 hit of 14 measured shows B.
char group_mark(const uint8_t* cells, uint32_t n) {
  uint32_t measured = 0, covered = 0;
  for (uint32_t i = 0; i < n; ++i) {
    measured += cov_is_measured(cells[i]);
    covered += cov_is_hit(cells[i]);
  }
  if (measured == 0) return ' ';
  if (covered == measured) return '*';
  if (covered == 0) return '.';
  return "0123456789ABCDEF"[covered & 0xF];
}

// The line's cells; false when the range cannot be a line.
bool line_cells(const cov_area* range, std::vector<uint8_t>& cells) {
  // The end is inclusive. It is compared with the start before the subtraction, because the
  // unsigned difference of a reversed range would wrap to a huge span.
  if (!range || range->end < range->start.address || range->end - range->start.address >= kCovMaxLineSpan) return false;
  // One more than the difference, so 0x100 to 0x13F makes 64 cells. They start as unread, so a
  // cell that cov_read_map does not fill keeps that state.
  cells.assign(size_t{range->end} - range->start.address + 1, kCellUnread);
  cov_read_map(range, cells.data());
  return true;
}

void count(const std::vector<uint8_t>& cells, uint32_t* covered, uint32_t* measured) {
  *covered = *measured = 0;
  for (uint8_t c : cells) {
    *measured += cov_is_measured(c);
    *covered += cov_is_hit(c);
  }
}

}  // namespace

int cov_map_line_general(uint32_t columns, const cov_area* range, char* buf, int buf_len) {
  std::vector<uint8_t> cells;
  if (buf_len < kGeneralMinRoom || !line_cells(range, cells)) return -1;
  char start[16];
  std::snprintf(start, sizeof start, "%06lX  ", static_cast<unsigned long>(range->start.address & 0xFFFFFF));
  std::string line = start;
  const auto n = static_cast<uint32_t>(cells.size());
  uint32_t groups = 0;
  // The last group may be short: 40 cells make groups of 16, 16 and 8.
  for (uint32_t at = 0; at < n; at += kGroup, ++groups) line += group_mark(&cells[at], std::min(kGroup, n - at));
  // Fills the line up to the requested width so the rates stand in one column: 64 columns and 40
  // cells give three marks and one space. A range longer than the columns is not cut; its rate
  // moves right.
  for (uint32_t g = groups; g < (columns + kGroup - 1) / kGroup; ++g) line += ' ';
  uint32_t covered = 0, measured = 0;
  count(cells, &covered, &measured);
  line += rate_column(covered, measured);
  put(buf, buf_len, line);
  return 0;
}

int cov_map_line_detail(uint32_t columns, const cov_area* range, char* buf, int buf_len) {
  std::vector<uint8_t> cells;
  if (buf_len < kDetailMinRoom || !line_cells(range, cells)) return -1;
  char start[16];
  std::snprintf(start, sizeof start, "%06lX", static_cast<unsigned long>(range->start.address & 0xFFFFFF));
  std::string line = start;
  // The six address digits are padded to eight characters, the width of "address " in the header,
  // so the cells start below their labels.
  line.resize(8, ' ');
  for (uint8_t c : cells) {
    line += ' ';
    line += cov_is_hit(c) ? '-' : cov_is_measured(c) ? '.' : ' ';
    line += ' ';
  }
  for (size_t k = cells.size(); k < columns; ++k) line += "   ";
  uint32_t covered = 0, measured = 0;
  count(cells, &covered, &measured);
  line += rate_column(covered, measured);
  put(buf, buf_len, line);
  return 0;
}

int cov_map_header(int general, char (*lines)[kCovHeaderRoom]) {
  for (int i = 0; i < 3; ++i) lines[i][0] = '\0';
  if (!general) {
    std::string l = "address ";
    char b[8];
    for (int n = 0; n < 16; ++n) {
      std::snprintf(b, sizeof b, "+%02X", n);
      l += b;
    }
    l += " CO(%)";
    put(lines[0], kCovHeaderRoom, l);
    return 0;
  }
  std::string first(72, ' ');
  first.replace(0, 7, "  (HEX)");
  std::string second(8, ' ');
  std::string third = "address ";
  for (int n = 0; n < 4; ++n) {
    char label[8];
    std::snprintf(label, sizeof label, "%XX0", n);
    // The label starts one place before its group so the X stands over the group's first cell: for
    // n = 1 it fills 23 to 25, with the X at 24.
    first.replace(static_cast<size_t>(7 + 16 * n), 3, label);
    // Skipped for the first group, where position 6 holds the closing bracket of "(HEX)".
    if (n > 0) first[static_cast<size_t>(6 + 16 * n)] = '+';
    second += "+---------------";
    third += "0123456789ABCDEF";
  }
  second += " CO(%)";
  put(lines[0], kCovHeaderRoom, first);
  put(lines[1], kCovHeaderRoom, second);
  put(lines[2], kCovHeaderRoom, third);
  return 0;
}

int cov_rate_text(double rate, char* dst, int len, int total) {
  char b[64];
  std::snprintf(b, sizeof b, "%s%5.1f%%", total ? "total coverage: " : "", rate);
  put(dst, len, b);
  return 0;
}
