// The page layout of a print job in printer pixels, from the printer's
// metrics and the print font's: rows per column, characters per line and
// per column, the wrap width, the margins. The preview lays its pages out
// by the same values, measured on the printer it would print to.
#pragma once

#include <cstdint>
#include <optional>

#include "ide/editor/print/print_settings.h"

namespace uxo {

struct PrinterMetrics {
  int dpi_x = 600, dpi_y = 600;
  int width = 0, height = 0;         // the printable area
  int char_height = 0;               // the print font's cell height
  int char_width = 0;                // and its average width
  int rule_width = -1;               // extent of C dashes; -1: C x the width
};

struct PrintLayout {
  int h = 0, w = 0;
  int number_width = 0;  // 10 w with line numbers
  int left = 0, top = 0;  // margins in pixels
  int C = 0;   // characters per line
  int N = 0;   // rows per column
  int K = 0;   // characters per column
  int W = 0;   // wrap width
  int H = 0;   // header rows (3 or 0)
  int columns = 1;
  int rule_width = 0;
  int rows_without_top = 0;      // (height - 5 h) / h
  int across_without_left = 0;   // width / w
  int column_left(int column) const { return left + (column - 1) * K * w; }
  int row_y(int row) const { return (H + row) * h + top; }
  int footer_y() const { return (H + N + 1) * h + top; }
};

// Print font height in pixels of a point size on a resolution.
inline int PrintFontHeight(int points, int dpi_y) { return points * dpi_y / 72; }

// The layout, or none when the margins, the columns or the font leave no
// room for one byte or one row (or the columns are not 1 to 4).
std::optional<PrintLayout> ComputeLayout(const PrintSettings& settings, const PrinterMetrics& metrics);

}  // namespace uxo
