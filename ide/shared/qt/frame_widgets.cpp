/*
 * Holds the host's main window and work area in two atomics, each stored and loaded on its own, so
 * a read between the two stores could pair old with new.
 */
#include "ide/shared/qt/frame_widgets.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <atomic>

namespace ide::qt {
namespace {
std::atomic<QMainWindow*> g_main{nullptr};
std::atomic<QMdiArea*> g_area{nullptr};
}  // namespace

void register_frame_widgets(QMainWindow* main, QMdiArea* area) {
  g_main = main;
  g_area = area;
}

FrameWidgets frame_widgets() { return {g_main.load(), g_area.load()}; }

void focus_current_child() {
  QMdiArea* area = g_area.load();
  QMdiSubWindow* child = area ? area->currentSubWindow() : nullptr;
  if (!child) return;
  child->window()->activateWindow();
  QWidget* w = child->widget() ? child->widget() : child;
  if (w->focusPolicy() != Qt::NoFocus) {
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Only visible descendants count; when none takes the keys, the sub-window itself gets them
  // below.
  for (QWidget* c : w->findChildren<QWidget*>())
    if (c->focusPolicy() != Qt::NoFocus && c->isVisible()) {
      c->setFocus(Qt::OtherFocusReason);
      return;
    }
  child->setFocus(Qt::OtherFocusReason);
}

}  // namespace ide::qt
