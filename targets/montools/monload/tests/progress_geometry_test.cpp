// The progress dialogs' bar, text and fill from their client sizes.
#include <gtest/gtest.h>

#include "targets/montools/monload/progress_geometry.h"

namespace {

TEST(MonloadProgressGeometry, ProgramBarAndTextFromTheClientSize) {
  monload::ProgressGeometry g = monload::program_progress(300, 100, 16, 8);
  EXPECT_EQ(g.bar, (monload::Rect{37, 36, 37 + 222, 36 + 24}));
  // Bar higher than the font: the text is centred in it.
  EXPECT_EQ(g.text, (monload::Rect{37 + 111 - 2, 36 + 12 - 8, 37 + 111 - 2 + 32, 36 + 12 - 8 + 16}));
  // A bar lower than the font: the text starts at the bar's top.
  EXPECT_EQ(monload::program_progress(300, 40, 16, 8).text.top, 15);
}

TEST(MonloadProgressGeometry, ModuleBarDiffers) {
  monload::ProgressGeometry g = monload::module_progress(300, 100, 16, 8);
  EXPECT_EQ(g.bar, (monload::Rect{37, 40, 259, 64}));
}

TEST(MonloadProgressGeometry, FillIsCappedAtTheBarsEnd) {
  monload::Rect bar{10, 0, 210, 20};
  EXPECT_EQ(monload::fill_edge(bar, 0), 10);
  EXPECT_EQ(monload::fill_edge(bar, 50), 110);
  EXPECT_EQ(monload::fill_edge(bar, 100), 210);
  EXPECT_EQ(monload::fill_edge(bar, 250), 210);
}

}  // namespace
