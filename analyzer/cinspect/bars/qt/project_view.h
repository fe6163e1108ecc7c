// The project bar as Qt shows it: its frame draws the tree area's edge
// and the tab strip with the two tabs, and shows one of the two trees;
// the project tree hands clicks, right presses, double clicks and keys
// to its model's selection rules.
#pragma once

#include <functional>

#include "analyzer/cinspect/bars/project_frame.h"
#include "common/srcgui/qt/tree_widget.h"

class QMenu;

namespace cinspect {

// The tree's icon of an image index.
QIcon tree_icon(int image);

class ProjectTreeWidget : public srcgui::qt::TreeCtrlWidget {
  Q_OBJECT
 public:
  ProjectTreeWidget(CProjectCtrl& model, QWidget* parent);

 protected:
  void on_left_click(srcgui::TreeItem item, Qt::KeyboardModifiers mods) override;
  void on_right_press(srcgui::TreeItem item) override;
  void on_double_click(srcgui::TreeItem item) override;
  bool on_key(int key, Qt::KeyboardModifiers mods) override;

 private:
  CProjectCtrl& model_;
};

class StackTreeWidget : public srcgui::qt::TreeCtrlWidget {
  Q_OBJECT
 public:
  StackTreeWidget(CStackCtrl& model, QWidget* parent);

 protected:
  void on_double_click(srcgui::TreeItem item) override;
  void on_left_click(srcgui::TreeItem item, Qt::KeyboardModifiers mods) override;
  void on_right_press(srcgui::TreeItem item) override;
  bool on_key(int key, Qt::KeyboardModifiers mods) override;

 private:
  CStackCtrl& model_;
};

class ProjectFrameWidget : public QWidget {
  Q_OBJECT
 public:
  ProjectFrameWidget(CProjectFrm& frame, QWidget* parent = nullptr);
  ~ProjectFrameWidget() override;
  CProjectFrm& model() { return frame_; }
  ProjectTreeWidget* project_tree() const { return project_; }
  StackTreeWidget* stack_tree() const { return stack_; }
  QWidget* shown_tree() const;
  // The tabs' rectangles, for tests.
  QRect tab_rect(int index) const;

  // The project tree's context menu (popup 6 of menu 155).
  std::function<QMenu*(QWidget* parent)> make_menu;
  // A double click on the gripper area: the bar floats or docks.
  std::function<void(bool first)> toggle_bar;

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  bool event(QEvent* e) override;

 private:
  void show_tree(int index);
  void draw_tab_image(QPainter& p, const QRect& r, int index) const;
  CProjectFrm& frame_;
  ProjectTreeWidget* project_;
  StackTreeWidget* stack_;
};

}  // namespace cinspect
