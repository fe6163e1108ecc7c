// The project pane: the source tree and the summary tree as two pages,
// switched by the picture tabs along its bottom edge, with their context
// menus, the file information window and the summary dialogs.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "checker/cverify/model/project/project_session.h"
#include "common/srcgui/qt/tree_widget.h"
#include "common/ui/model/command.h"

class QStackedWidget;

namespace ui::qt {
class ActionSet;
}

namespace cverify::project::qt {

class FileInfoWindow;

class SourceTreeWidget : public srcgui::qt::TreeCtrlWidget {
  Q_OBJECT
 public:
  SourceTreeWidget(CPrjSrcTree& model, QWidget* parent);
  std::function<void(const SrcFileEntry&)> open_file;

 protected:
  void on_left_click(TreeItem item, Qt::KeyboardModifiers mods) override;
  void on_right_press(TreeItem item) override;
  void on_double_click(TreeItem item) override;
  bool on_key(int key, Qt::KeyboardModifiers mods) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  CPrjSrcTree& m_;
};

class SummaryTreeWidget : public srcgui::qt::TreeCtrlWidget {
  Q_OBJECT
 public:
  SummaryTreeWidget(CPrjSumTree& model, QWidget* parent);
  std::function<void(CPrjSumTree::Show)> show;

 protected:
  void on_left_click(TreeItem item, Qt::KeyboardModifiers mods) override;
  void on_right_press(TreeItem item) override;
  void on_double_click(TreeItem item) override;

 private:
  CPrjSumTree& m_;
};

class ProjectPane : public QWidget {
  Q_OBJECT
 public:
  ProjectPane(ProjectSession& session, QWidget* parent);
  ~ProjectPane() override;

  SourceTreeWidget* source_view() const { return source_; }
  SummaryTreeWidget* summary_view() const { return summary_; }
  FileInfoWindow* file_info() const { return info_; }
  // The pane's commands in the program's one command table.
  void add_commands(ui::CommandTarget& target);
  // The context menus come from the program's actions.
  void set_actions(ui::qt::ActionSet* actions) { actions_ = actions; }
  // Opens a member as the user asked (external editor or source view).
  std::function<void(const std::string& path)> open_source;
  // Trees and tabs follow the model.
  void refresh();
  void ShowFileSummary();
  void ShowProjectSummary();
  void ShowFileInfo();
  QRect tab_rect(int tab) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void layout_pages();
  void context_menu(int menu, int part, QPoint at);

  ProjectSession& session_;
  CPrjFrame& frame_;
  SourceTreeWidget* source_ = nullptr;
  SummaryTreeWidget* summary_ = nullptr;
  FileInfoWindow* info_ = nullptr;
  ui::qt::ActionSet* actions_ = nullptr;
};

}  // namespace cverify::project::qt
