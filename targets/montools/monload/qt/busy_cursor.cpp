#include "targets/montools/monload/qt/busy_cursor.h"

namespace monload {

void BusyCursor::begin(const QCursor& cursor) {
  if (busy_ || !window_) return;
  kept_.clear();
  QList<QWidget*> widgets = window_->findChildren<QWidget*>();
  widgets.prepend(window_);
  for (QWidget* w : widgets) {
    if (w->window() != window_) continue;
    const bool own = w->testAttribute(Qt::WA_SetCursor);
    // The frame itself always takes the cursor; a child without one of
    // its own follows the frame.
    if (w != window_ && !own) continue;
    kept_.push_back({w, own, w->cursor()});
    w->setCursor(cursor);
  }
  busy_ = true;
}

void BusyCursor::end() {
  if (!busy_) return;
  for (const Kept& k : kept_) {
    if (!k.widget) continue;
    if (k.had_own)
      k.widget->setCursor(k.cursor);
    else
      k.widget->unsetCursor();
  }
  kept_.clear();
  busy_ = false;
}

}  // namespace monload
