// The message bar as Qt shows it: the frame with its etched edge around
// the read-only text control. The control is fed by appended blocks in
// the default or the highlight format (never by setting its whole text),
// follows the output by the frame's scroll rule once a turn of the event
// loop for all the text of the turn, and turns a double
// click on a diagnostic line into the source jump. Lines from a worker
// thread arrive by a blocking queued call carrying a copy of the line.
#pragma once

#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <functional>

#include "analyzer/cinspect/bars/message_bar.h"

class QMenu;

namespace cinspect {

class CMessageCtrl : public QPlainTextEdit {
  Q_OBJECT
 public:
  CMessageCtrl(CMessageFrm& frame, QWidget* parent);
  ~CMessageCtrl() override;

  // The system's fixed-pitch font at 10 points, and the two formats.
  void SetDefaultFont();
  const QTextCharFormat& default_format() const { return default_; }
  const QTextCharFormat& highlight_format() const { return highlight_; }
  void SelectAll() { selectAll(); }
  // From any thread; returns once the line is shown.
  void send_line(const MessageLine& line);
  // The caret and the scroll of the text added this turn, taken now.
  void settle();

  std::function<void(int command)> run_command;
  std::function<QMenu*(QWidget* parent)> make_menu;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void show_added(const CMessageFrm::Added& a);
  CMessageFrm& frame_;
  QTextCharFormat default_;
  QTextCharFormat highlight_;
  bool follow_posted_ = false;  // the event loop will take the caret and scroll
  bool follow_ = false;         // the text added asks the scroll
};

class MessageFrameWidget : public QWidget {
  Q_OBJECT
 public:
  MessageFrameWidget(CMessageFrm& frame, QWidget* parent = nullptr);
  CMessageCtrl* control() const { return control_; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  CMessageCtrl* control_;
};

}  // namespace cinspect
