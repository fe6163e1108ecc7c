// A channel pane on screen: the information column with its caption and
// "Value:" label, the drawing area of the graph, the cursor line and the
// row scroll bar, over the pane's model.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include "ramview/model/display/log_view.h"

namespace ramview {

class PaneWidget : public QWidget {
  Q_OBJECT
 public:
  PaneWidget(LogView& view, PaneModel& model, QWidget* parent);
  PaneModel& model() const { return model_; }
  // Metrics from the pane template and the system.
  static int info_width(const QFont& font);
  void sync();  // caption, scroll bar, cursor line and label from the model
  void sync_cursor();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;

 private:
  void place();
  LogView& view_;
  PaneModel& model_;
  QLabel* caption_;
  QLabel* value_label_;
  QScrollBar* rows_;
  QWidget* cursor_line_;
  int info_width_ = 0;
};

}  // namespace ramview
