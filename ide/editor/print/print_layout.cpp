/*
 * Computes the grid of rows and characters that the page walk fills, refusing settings that leave
 * no room.
 */
#include "ide/editor/print/print_layout.h"

namespace uxo {

std::optional<PrintLayout> ComputeLayout(const PrintSettings& s, const PrinterMetrics& m) {
  if (s.columns < 1 || s.columns > 4 || m.char_height <= 0 || m.char_width <= 0 || m.dpi_x <= 0 || m.dpi_y <= 0)
    return std::nullopt;
  PrintLayout l;
  l.h = m.char_height;
  l.w = m.char_width;
  l.columns = s.columns;
  l.number_width = s.numbers ? 10 * l.w : 0;
  // 64 bits: a margin of thousands of millimetres on a fine printer passes int.
  const int64_t left = int64_t(s.left_margin) * m.dpi_x / 254, top = int64_t(s.top_margin) * m.dpi_y / 254;
  if (left > m.width || top > m.height) return std::nullopt;
  l.left = int(left);
  l.top = int(top);
  l.C = (m.width - l.left) / l.w;
  l.N = (m.height - 5 * l.h - l.top) / l.h;
  l.K = l.C / s.columns;
  // With C 80, two columns and line numbers, K is 40 and W 29: ten characters for the number, one
  // between columns.
  l.W = l.K - (s.numbers ? 10 : 0) - (s.columns >= 2 ? 1 : 0);
  l.H = s.header ? 3 : 0;
  l.rule_width = m.rule_width >= 0 ? m.rule_width : l.C * l.w;
  l.rows_without_top = (m.height - 5 * l.h) / l.h;
  l.across_without_left = m.width / l.w;
  if (l.W < 1 || l.N < 1) return std::nullopt;
  return l;
}

}  // namespace uxo
