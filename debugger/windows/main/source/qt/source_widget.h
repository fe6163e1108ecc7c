// The Qt pane of a source window: paints the rows of its pane model with
// their colours, the margin's marks and the bookmark boxes, and turns the
// mouse, keys, wheel and scroll bar into the model's operations.
#pragma once

// Before Qt's headers: the core's records have members Qt's keywords
// would take for their own.
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_view.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>

class SourceWidget : public QAbstractScrollArea, public DocView {
 public:
  SourceWidget(CSrcView& pane, bool owns_pane, QWidget* parent = nullptr);
  ~SourceWidget() override;
  CSrcView& pane() { return *pane_; }
  // The document has gone: the pane shows nothing more.
  void Detach();
  void OnDocUpdate(CCmnDoc& doc) override;
  int char_width() const { return cw_; }
  const QFont& pane_font() const { return font_; }
  int line_height() const { return lh_; }
  // Where a window cell lies in the viewport.
  QPoint cell_point(int column, int row) const { return QPoint(column * cw_ + cw_ / 2, row * lh_ + lh_ / 2); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void sync();
  // The document's font (the kind's, shared by every source window).
  void apply_font();
  static constexpr int kDefaultPoints = 9;
  // Tells the pane where its rows lie in the frame, for the value tips.
  void place();
  void start_drag();
  CSrcView* pane_;
  bool owns_pane_;
  QFont font_;
  bool font_set_ = false;
  int cw_ = 8, lh_ = 16;
  bool dragging_text_ = false, selecting_ = false;
  QPoint tip_cell_{-1, -1};
};

// Makes the source windows' frames: a split frame of source panes.
void DebRegisterSourceView();
