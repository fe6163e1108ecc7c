// The customize-build dialog on the desktop: its tree over the model's
// multi-selection tree, and the small arrow button that opens the macro
// picker beside the option and temporary-file fields.
#pragma once

#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "ide/manager/projectwindow/environment_dialog/build/customize_build.h"

class QMenu;

namespace manager::qt {

// A push button showing a small right-pointing triangle, grey and
// embossed while disabled.
class CManArrowButton : public QPushButton {
 public:
  explicit CManArrowButton(QWidget* parent = nullptr) : QPushButton(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The tree: clicks and keys go to the model, which keeps the selection in
// the order the user made it; the widget only shows it.
class CustomizeTreeView : public QTreeWidget {
 public:
  CustomizeTreeView(CManGuiCustomizeBuild& model, QWidget* parent);
  // The model's items, marks and caret shown again.
  void sync();
  MstItem item_of(QTreeWidgetItem* w) const;
  QTreeWidgetItem* widget_of(MstItem item) const;
  // After the model changed through the tree: the dialog's fields follow.
  std::function<void()> changed;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void add(MstItem item, QTreeWidgetItem* parent);
  CManGuiCustomizeBuild& m_;
  std::vector<std::pair<MstItem, QTreeWidgetItem*>> items_;
};

// The picture of the tree's image n.
QIcon CustomizeTreeIcon(int image);

// How the views show a macro picker's menu; a test looks at it instead.
extern std::function<void(QMenu&, const QPoint&)> g_show_macro_menu;

}  // namespace manager::qt
