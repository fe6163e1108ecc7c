// The grid control on the desktop: a table widget that shows a grid
// view's cells and hands clicks, keys and edits to the view.
#pragma once

#include <QTableWidget>

#include "debugger/windows/bases/grid/grid_view.h"

class GridCtrlWidget : public QTableWidget, public GridCtrlSurface {
  Q_OBJECT
 public:
  explicit GridCtrlWidget(CGridView& view, QWidget* parent = nullptr);
  ~GridCtrlWidget() override;

  // Shows the model's cells now rather than at the next turn of the loop.
  void refresh();

  // GridCtrlSurface
  void grid_changed() override;
  bool cell_at(int x, int y, int& column, int& row) const override;
  void start_edit(int column, int row, int key) override;
  void font_changed() override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void mouse(QMouseEvent* e, int down);
  CGridView& view_;
  bool refresh_queued_ = false;
  bool filling_ = false;
};
