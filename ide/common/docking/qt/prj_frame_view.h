// The project bar's page frame as a widget: the pages in a stacked layout
// above a tab strip painted here (18 pixels high, tabs 36 wide from x = 3,
// each a 32 x 15 image), the strip's clicks, tool tips and the pop-up menu
// 4100 (a right click at the pointer; Shift+F10 and the menu key at the
// client's corner plus (5, 5)).
#pragma once

#include <QImage>
#include <QWidget>
#include <map>

#include "ide/common/docking/prj_frame.h"

class QStackedLayout;

namespace cmn::qt {

class PrjFrameView : public QWidget, public PrjFrameObserver {
  Q_OBJECT

 public:
  PrjFrameView(CPrjFrame& model, QWidget* parent);
  ~PrjFrameView() override;

  QMenu* make_menu();
  QWidget* current_page() const;
  // The image a tab shows (the page's, its mask colour made transparent,
  // or the drawn default).
  QImage tab_image(int index) const;

  void show_page(void* window, bool show) override;
  void focus_page(void* window) override;
  void tabs_changed() override;
  void page_added(int index) override;
  void page_removed(void* window) override;

 signals:
  // A press on the strip beside the tabs: the bar is to be dragged.
  void drag_requested(QPoint global);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void open_menu(QPoint global);
  CPrjFrame& model_;
  QWidget* pages_;
  QStackedLayout* stack_;
  std::map<void*, QImage> images_;
};

}  // namespace cmn::qt
