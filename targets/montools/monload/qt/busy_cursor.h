// The main frame's busy state: while it lasts the frame and every widget
// of it show the busy cursor, their own cursors (a text field's beam)
// included, and get them back when it ends. Dialogs are windows of their
// own and keep theirs, so the progress dialog's Abort stays pointable.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace monload {

class BusyCursor {
 public:
  explicit BusyCursor(QWidget* window) : window_(window) {}
  // Nothing when already busy (the first cursor stays remembered).
  void begin(const QCursor& cursor = QCursor(Qt::WaitCursor));
  // Nothing when not busy.
  void end();
  bool busy() const { return busy_; }

 private:
  struct Kept {
    QPointer<QWidget> widget;
    bool had_own = false;
    QCursor cursor;
  };
  QWidget* window_;
  bool busy_ = false;
  std::vector<Kept> kept_;
};

// Busy for a scope.
class BusyScope {
 public:
  explicit BusyScope(BusyCursor& busy) : busy_(busy), owner_(!busy.busy()) { busy_.begin(); }
  ~BusyScope() {
    if (owner_) busy_.end();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  BusyCursor& busy_;
  bool owner_;
};

}  // namespace monload
