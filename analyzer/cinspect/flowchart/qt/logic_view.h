// The flow chart's window: the document's rows painted through the
// drawing rules of the model, the view's own scrolling and keys, the
// context menu with the display options, the find dialog, the steps
// through the search ring, and printing.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <memory>

#include "analyzer/cinspect/flowchart/flow_paint.h"
#include "analyzer/cinspect/flowchart/logic_doc.h"
#include "common/ui/model/command.h"

class QMenu;

namespace cinspect {

class LogicView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit LogicView(std::unique_ptr<CLogicDoc> doc, QWidget* parent = nullptr);
  ~LogicView() override;

  CLogicDoc& doc() { return *doc_; }
  const FlowScroller& scroller() const { return scroll_; }
  // The context menu of a right click at a point of the viewport.
  QMenu* MenuAt(QPoint at);
  void RunCommand(int id);
  bool CommandEnabled(int id) const;
  // The find of the context menu or the main menu: the word under the
  // last right click as the proposal, then the dialog and the search.
  void Find();
  // Runs the search the dialog would with these answers.
  void FindWith(const std::string& text, bool symbol, bool matchCase);
  void Print(bool preview);
  QPoint lastRightClick() const { return rightClick_; }
  // The commands as the program's chain routes them while the window is
  // active.
  ui::CommandTarget& commands() { return commands_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void measure();
  void updated(int hint);
  void syncBars();
  QFont font_;
  std::unique_ptr<CLogicDoc> doc_;
  FlowScroller scroll_;
  bool measured_ = false;
  bool syncing_ = false;
  QPoint rightClick_;
  ui::CommandTarget commands_;
};

}  // namespace cinspect
