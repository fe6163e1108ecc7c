/*
 * Tests the grid view without a window, calling its setters and its Notify methods directly as a
 * control would. LevelTableView supplies the size, headings and styles through OnCreateGrid, which
 * a test calls first unless it only looks at the font. Results are read from the grid object, the
 * cell getters and the log.
 */
#include <gtest/gtest.h>

#include "debugger/windows/bases/tests/grid_view_fixture.h"

namespace {

TEST(GridView, CreationSizesAndStylesTheGrid) {
  LevelTableView view;
  ASSERT_EQ(view.OnCreateGrid(), 0);
  const CDebGridCtrl& g = view.grid();
  EXPECT_EQ(g.columns(), 3);
  EXPECT_EQ(g.rows(), 4);
  EXPECT_EQ(g.column_width(kGridHeading), 30);
  std::string text;
  view.GetCellText(text, 2, kGridHeading);
  EXPECT_EQ(text, "L2");
  EXPECT_EQ(g.column_default(1).alignment, kAlignCentred);
  EXPECT_EQ(g.column_default(2).border_style, kBorderStyleFramed);
  EXPECT_EQ(g.column_default(2).border_colour, kBorderColour);
  EXPECT_EQ(g.selection_kind(), 32);
  // The kit refuses column counts past 32000; the grid stays.
  EXPECT_EQ(g.columns(), 3);
  view.grid().SetGridSize(32001, 2);
  EXPECT_EQ(view.grid().columns(), 3);
}

TEST(GridView, CellsKeepTheirOtherPropertiesAndGrowKeepsThem) {
  LevelTableView view;
  view.OnCreateGrid();
  EXPECT_EQ(view.GetCellBackColor(1, 1), kGridWindowColour);
  view.SetCellBackColor(1, 1, 0x00FF00);
  view.SetCellTextFull(1, 1, "on");
  EXPECT_EQ(view.GetCellBackColor(1, 1), 0x00FF00u);
  view.SetGridSize(5, 6);
  std::string text;
  view.GetCellText(text, 1, 1);
  EXPECT_EQ(text, "on");
  EXPECT_EQ(view.GetCellBackColor(1, 1), 0x00FF00u);
  // Cell 9, 9 lies outside the 5 by 6 grid; reading it empties the string rather than leaving "on"
  // in it.
  view.GetCellText(text, 9, 9);
  EXPECT_EQ(text, "");
}

TEST(GridView, NoticesReachTheSubclass) {
  LevelTableView view;
  view.OnCreateGrid();
  int menus = 0;
  view.show_context_menu = [&](int, int) { ++menus; };
  view.NotifyRButton(1, 2, 1, 0, 0);
  view.NotifyRButton(1, 2, 0, 0, 0);
  // A press and its release together open one menu, not two.
  EXPECT_EQ(menus, 1);
  view.NotifyLButton(2, 3, 1, 0, 0);
  // No cell has these numbers, so the values checked must come from GetCurrentCell.
  int column = -5, row = -5;
  view.GetCurrentCell(column, row);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(row, 3);
  // The subclass turns the proposed cell (1, 0) into (0, 1), and that becomes the current cell.
  view.NotifyEditNext(2, 0, 1, 0);
  view.GetCurrentCell(column, row);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(view.NotifyEditBegin(0, 1), 0);
  EXPECT_EQ(view.NotifyEditBegin(1, 1), 1);
  view.NotifyKeyDown(46);
  view.NotifyKeyDown(47);
  // Key 46 is Delete and gives the single "delete"; key 47 and the edit notices leave no entry.
  EXPECT_EQ(view.log, (std::vector<std::string>{"R1,2 down", "R1,2 up", "L2,3 down", "delete"}));
}

TEST(GridView, FontFromTheDocumentElseTheSetup) {
  LevelTableView view;
  view.ApplyFont(GridFont{"Mono", 100});
  EXPECT_EQ(view.grid().font()->face, "Mono");
  view.ApplyFont(std::nullopt);
  EXPECT_EQ(*view.grid().font(), DebSetupWindowFont());
}

}  // namespace
