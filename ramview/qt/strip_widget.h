// The time strip on screen: the label column with the view and cursor
// times, the time ruler with its event icons and tips, and the time
// scroll bar, over the view's strip model.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "ramview/model/display/log_view.h"

namespace ramview {

// The event tip: a frameless tool window that names an event mark.
class EventTip : public QWidget {
  Q_OBJECT
 public:
  explicit EventTip(QWidget* owner);
  // Sized and placed for the text at a screen point; nothing changes while
  // the tip shows.
  void show_text(const QPoint& at, const QString& text);
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
};

class RulerWidget : public QWidget {
  Q_OBJECT
 public:
  RulerWidget(LogView& view, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  void hide_tip();
  LogView& view_;
  EventTip* tip_ = nullptr;
  QTimer timer_;  // 2025: hides the tip once the mouse left the ruler
};

class StripWidget : public QWidget {
  Q_OBJECT
 public:
  StripWidget(LogView& view, QWidget* parent);
  static int strip_height(const QFont& font);
  void sync();  // texts and scroll bar from the model
  RulerWidget* ruler() const { return ruler_; }
  QScrollBar* bar() const { return bar_; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  void wheelEvent(QWheelEvent*) override;

 private:
  LogView& view_;
  QLabel* label_;
  QLabel* view_time_;
  QLabel* cursor_time_;
  RulerWidget* ruler_;
  QScrollBar* bar_;
  int label_width_ = 0;
};

}  // namespace ramview
