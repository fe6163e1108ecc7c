// The project page's view: a QTreeView over the tree model. Clicks, keys,
// drags and drops are told to the model, whose selection list and anchor
// the view's selection then shows; Qt's own extended selection is never
// used, so the order of the selection stays the model's.
#pragma once

#include <QTreeView>
#include <functional>

#include "common/ui/qt/multi_sel_tree_model.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/projectwindow/prj_page.h"

class QMenu;

class PrjTreeModel : public ui::qt::MultiSelTreeModel {
  Q_OBJECT
 public:
  PrjTreeModel(CPrjPage& page, QObject* parent = nullptr) : MultiSelTreeModel(page.Tree(), parent), page_(page) {}
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  const CPrjPage& page_;
};

class PrjTreeView : public QTreeView {
  Q_OBJECT
 public:
  PrjTreeView(CPrjPage& page, PrjCommands& commands, QWidget* parent = nullptr);
  ~PrjTreeView() override;
  // Shows the model's items, expansion, selection and caret again.
  void sync();
  // The context menu of item as a Qt menu, its actions running commands.
  QMenu* build_menu(MstItem item);
  // How a built menu is shown; tests look at it instead.
  std::function<void(QMenu&, const QPoint&)> show_menu;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  MstItem hit(const QPoint& pos, bool* on_button = nullptr) const;
  void popup_for_selection(const QPoint& pos);
  CPrjPage& page_;
  PrjCommands& commands_;
  PrjTreeModel model_;
  bool syncing_ = false;
};

// The picture of the tree's image n, drawn at size pixels.
QIcon PrjPictureIcon(int image, int size);
// Source-control state n of a set of state pictures, drawn at size
// pixels; clear for state 0 or no set.
QPixmap PrjStatePicture(int list, int state, int size);
// The page's picture on the project bar's tab: a project and a folder.
const QImage& PrjTabPicture();
