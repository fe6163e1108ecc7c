// A grid's dump into the command window: its visible size, caret and
// selection, then each visible line cut to the visible width.
#include <gtest/gtest.h>

#include "debugger/windows/bases/grid/text_grid.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

class DumpViewTest : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    CCmnView::set_double_byte(CCmnView::DoubleByte::kNone);
    grid_.SetMetrics(8, 16);
    grid_.SetGridSize(20, 10);
    for (const char* line : {"alpha\n", "beta\n", "gamma\n", "delta\n"}) grid_.AppendText(line);
    // Eleven columns, the last cut by the edge, and three lines.
    grid_.RecalcLayout(10 * 8 + 4, 3 * 16);
  }
  std::string shown() {
    CCmnDoc* doc = DebKindHolder(kKindCommand)->FindDocument(nullptr);
    return doc ? static_cast<CCmdDoc*>(doc)->output_text() : std::string();
  }
  CCmnView grid_;
};

TEST_F(DumpViewTest, TheVisibleCellsGoToTheCommandWindowWhichOpensForThem) {
  ASSERT_EQ(DebKindHolder(kKindCommand)->FindDocument(nullptr), nullptr);
  grid_.OnLButtonDown(1 * 8 + 2, 0 * 16 + 4, false);
  grid_.OnLButtonUp();
  grid_.DumpView();
  EXPECT_EQ(shown(),
            "Width:11,Column:3\n"
            "Caret(1:0)\n"
            "alpha      \n"
            "beta       \n"
            "gamma      \n");
}

TEST_F(DumpViewTest, ASelectionFollowsTheCaret) {
  grid_.OnLButtonDown(1 * 8 + 2, 0 * 16 + 4, false);
  grid_.OnMouseMove(3 * 8 + 2, 1 * 16 + 4, true);
  grid_.OnLButtonUp();
  grid_.DumpView();
  const std::string text = shown();
  EXPECT_EQ(text.substr(0, text.find("alpha")), "Width:11,Column:3\nCaret(1:0)Select(1:0)-(3:1)\n") << text;
}

}  // namespace
