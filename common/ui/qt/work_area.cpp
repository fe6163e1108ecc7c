#include "common/ui/qt/work_area.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ui::qt {
namespace {

class ActivationFollower final : public QObject {
 public:
  explicit ActivationFollower(QMdiArea& area) : QObject(&area), area_(&area) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::FocusIn) return false;
    if (!area_ || !watched->isWidgetType()) return false;
    // The sub-window of the widget, inside its own window: a pop-up menu
    // over a sub-window is a window of its own.
    for (auto* w = static_cast<QWidget*>(watched); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
      auto* sub = qobject_cast<QMdiSubWindow*>(w);
      if (!sub) continue;
      if (sub->mdiArea() != area_) return false;
      if (area_->activeSubWindow() != sub) area_->setActiveSubWindow(sub);
      if (e->type() == QEvent::MouseButtonPress && !area_->window()->isActiveWindow())
        area_->window()->activateWindow();
      return false;
    }
    return false;
  }

 private:
  QPointer<QMdiArea> area_;
};

}  // namespace

void follow_user_activation(QMdiArea& area) { new ActivationFollower(area); }

}  // namespace ui::qt
