/*
 * Checks the layout sums in printer pixels for a 600 dpi page, and the settings for which
 * ComputeLayout() must give no layout.
 */
#include "ide/editor/print/print_layout.h"

#include <gtest/gtest.h>

namespace uxo {
namespace {

PrinterMetrics a4_600() {
  PrinterMetrics m;
  m.dpi_x = m.dpi_y = 600;
  m.width = 4724;  // 200 mm
  m.height = 6850;
  // 14 points at 600 dpi are 14 * 600 / 72, cut down to 116 pixels.
  m.char_height = PrintFontHeight(14, 600);
  m.char_width = m.char_height / 2;
  return m;
}

TEST(PrintLayout, Values) {
  PrintSettings s;
  s.columns = 2;
  s.numbers = true;
  s.header = true;
  s.left_margin = 250;  // 25 mm
  s.top_margin = 100;
  const auto l = ComputeLayout(s, a4_600());
  ASSERT_TRUE(l);
  EXPECT_EQ(l->h, 116);
  EXPECT_EQ(l->w, 58);
  // 25 mm is 590.55 pixels and is cut, not rounded.
  EXPECT_EQ(l->left, 590);
  EXPECT_EQ(l->top, 236);
  EXPECT_EQ(l->C, (4724 - 590) / 58);
  EXPECT_EQ(l->N, (6850 - 5 * 116 - 236) / 116);
  EXPECT_EQ(l->K, l->C / 2);
  // Numbers take 10 characters and the gap between columns takes 1.
  EXPECT_EQ(l->W, l->K - 11);
  EXPECT_EQ(l->H, 3);
  EXPECT_EQ(l->number_width, 580);
  EXPECT_EQ(l->column_left(2), 590 + l->K * 58);
}

TEST(PrintLayout, NoRoomIsRefused) {
  struct Case {
    const char* what;
    int columns;
    uint32_t left, top;
    int width;
  } cases[] = {
      {"left margin wider than the paper", 1, 3000, 0, 4724},
      {"9999 mm", 1, 99990, 99990, 4724},
      {"four columns on a narrow page", 4, 0, 0, 58 * 20},
      {"columns 0", 0, 0, 0, 4724},
      {"columns 5", 5, 0, 0, 4724},
      {"top margin leaves no row", 1, 0, 2700, 4724},
  };
  for (const auto& c : cases) {
    PrintSettings s;
    s.columns = c.columns;
    s.numbers = true;
    s.left_margin = c.left;
    s.top_margin = c.top;
    PrinterMetrics m = a4_600();
    m.width = c.width;
    EXPECT_FALSE(ComputeLayout(s, m)) << c.what;
  }
}

}  // namespace
}  // namespace uxo
