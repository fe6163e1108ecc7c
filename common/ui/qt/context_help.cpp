/*
 * Runs a modal help mode as an event filter on the whole application. enter_context_help() creates
 * the one HelpMode object, whose filter swallows key presses and clicks; the left press works out
 * the topic and the release ends the mode and hands that topic to the callback. The shared pointer
 * from active() tells whether the mode is on, and finish() clears it.
 */
#include "common/ui/qt/context_help.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

namespace ui::qt {

namespace {

// The number an object name ends in ("bar59504", "w59510", "c396"); 0 for
// none.
unsigned id_of(const QString& name) {
  qsizetype digits = 0;
  while (digits < name.size() && name[name.size() - 1 - digits].isDigit()) ++digits;
  // A name made up wholly of digits counts as having no id. Nine digits is the limit because
  // 999999999 still fits an unsigned, so "c396" gives 396 and a ten-digit tail gives 0.
  if (digits == 0 || digits == name.size() || digits > 9) return 0;
  return name.right(digits).toUInt();
}

unsigned command_of(const QAction* a) {
  // A separator or another action without data fails the conversion and so gives 0.
  if (a == nullptr) return 0;
  bool ok = false;
  const int id = a->data().toInt(&ok);
  return ok && id > 0 ? static_cast<unsigned>(id) : 0;
}

class HelpMode : public QObject {
 public:
  HelpMode(unsigned frame_topic, std::function<void(unsigned)> help)
      : frame_topic_(frame_topic), help_(std::move(help)) {
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
  }
  ~HelpMode() override { QApplication::restoreOverrideCursor(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) finish(false);
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        // The click's own receiver is the window under it, unless the
        // event is still on its way to it.
        const QPoint at = m->globalPosition().toPoint();
        QWidget* under = qobject_cast<QWidget*>(watched);
        if (under == nullptr) under = QApplication::widgetAt(at);
        // The menus open as ever, so that their items can be asked about.
        if (qobject_cast<QMenuBar*>(under) != nullptr && m->button() == Qt::LeftButton) return false;
        if (m->button() != Qt::LeftButton) {
          finish(false);
          return true;
        }
        topic_ = help_topic_at(under, at.x(), at.y(), frame_topic_);
        pressed_ = true;
        return true;
      }
      // The release that ends the click would run the item it lands on.
      case QEvent::MouseButtonRelease: {
        const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        QWidget* under = qobject_cast<QWidget*>(watched);
        if (under == nullptr) under = QApplication::widgetAt(at);
        // A press on the menu bar was let through without setting pressed_, so its release must
        // pass too, or the menu would miss half of its click.
        if (qobject_cast<QMenuBar*>(under) != nullptr && !pressed_) return false;
        if (pressed_) finish(true);
        return true;
      }
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }

 private:
  void finish(bool asked) {
    // The filter goes first, so closing the popups and running the help see ordinary events. The
    // object is still inside its own eventFilter() here, hence deleteLater() and not delete.
    // active() is cleared before the callback, which may therefore start a new mode.
    qApp->removeEventFilter(this);
    for (int i = 0; i < 16 && QApplication::activePopupWidget() != nullptr; ++i) QApplication::activePopupWidget()->close();
    std::function<void(unsigned)> help = std::move(help_);
    deleteLater();
    active().clear();
    if (asked && help) help(topic_);
  }

 public:
  static QPointer<HelpMode>& active() {
    static QPointer<HelpMode> mode;
    return mode;
  }

 private:
  unsigned frame_topic_;
  std::function<void(unsigned)> help_;
  unsigned topic_ = 0;
  bool pressed_ = false;
};

}  // namespace

unsigned help_topic_at(QWidget* widget, int global_x, int global_y, unsigned frame_topic) {
  // The innermost widget with an id wins: a label without a number inside "c396" gives 0x50000 +
  // 396 = 0x5018C. A menu ends the walk even when no command lies under the point, while a tool
  // button without a command falls back to its own name and then its parents.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* menu = qobject_cast<QMenu*>(w)) {
      if (const unsigned id = command_of(menu->actionAt(menu->mapFromGlobal(QPoint(global_x, global_y)))))
        return kCommandHelpBase + id;
      return frame_topic;
    }
    if (auto* button = qobject_cast<QToolButton*>(w))
      if (const unsigned id = command_of(button->defaultAction())) return kCommandHelpBase + id;
    if (const unsigned id = id_of(w->objectName())) return kControlHelpBase + id;
  }
  return frame_topic;
}

void enter_context_help(unsigned frame_topic, std::function<void(unsigned topic)> help) {
  // A second call while the mode is on is ignored and its callback dropped, so the override cursor
  // is pushed once.
  if (HelpMode::active()) return;
  HelpMode::active() = new HelpMode(frame_topic, std::move(help));
}

bool in_context_help() { return !HelpMode::active().isNull(); }

}  // namespace ui::qt
