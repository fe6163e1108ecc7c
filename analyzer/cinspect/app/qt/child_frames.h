// Two child frames of the main window's window area: one with a status
// bar of two panes below its view, and one whose view can be split into
// two rows.
#pragma once

#include <QMdiSubWindow>

class QSplitter;
class QStatusBar;

namespace cinspect {

inline constexpr int kStatusFrameIndicator = 33630;

class CStatusBarFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  // The view goes above the status bar.
  explicit CStatusBarFrame(QWidget* view, QWidget* parent = nullptr);
  QStatusBar* status_bar() const { return status_; }

 private:
  QStatusBar* status_ = nullptr;
};

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit CChildFrame(QWidget* parent = nullptr);
  QSplitter* splitter() const { return splitter_; }
  // Adds a row showing the view; false past two rows.
  bool split(QWidget* second);

 private:
  QSplitter* splitter_ = nullptr;
};

}  // namespace cinspect
