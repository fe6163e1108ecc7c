// The analysis windows' views made larger: a control that fills its
// window grows by as much as the window's frame did, in both directions,
// and a grid shows more columns and lines once it has.
#pragma once

#include <gtest/gtest.h>

#include "debugger/windows/bases/grid/qt/grid_widget.h"

#include <QApplication>
#include <QWidget>

namespace fixture {

inline void settle_layout() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Grows the frame by `by` and checks that the control grew with it.
inline void expect_follows_frame(QWidget& frame, QWidget& control, QSize by = QSize(240, 160)) {
  settle_layout();
  const QSize frame_was = frame.size(), was = control.size();
  frame.resize(frame_was + by);
  settle_layout();
  ASSERT_EQ(frame.size(), frame_was + by) << "the frame takes the size";
  EXPECT_EQ(control.size(), was + by) << control.objectName().toStdString();
}

// The same for a grid, whose view then shows more of its cells.
inline void expect_grid_follows_frame(QWidget& frame, GridWidget& grid, QSize by = QSize(240, 160)) {
  settle_layout();
  const int columns = grid.grid().visible_columns(), lines = grid.grid().visible_lines();
  expect_follows_frame(frame, grid, by);
  EXPECT_GT(grid.grid().visible_columns(), columns) << grid.objectName().toStdString();
  EXPECT_GT(grid.grid().visible_lines(), lines) << grid.objectName().toStdString();
}

}  // namespace fixture
