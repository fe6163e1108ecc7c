/*
 * Shows a program's start picture in a frameless window driven by the process-wide splash object.
 * install_splash_view hands that object callbacks to show, hide and repaint, and these work on the
 * one window kept in g_window. The window's timer and mouse presses don't close it directly: they
 * go to the splash object, whose hide callback closes the window. Closing also deletes it, and
 * g_window then becomes null by itself.
 */
#include "common/ui/qt/splash_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>

#include "common/ui/model/splash.h"

namespace ui::qt {
namespace {

QPointer<SplashWindow> g_window;

// The window system's message of a press, as the model knows them.
int message_of(const QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
      return static_cast<const QKeyEvent*>(e)->modifiers().testFlag(Qt::AltModifier) ? 0x104 : 0x100;
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress: {
      const bool client = e->type() == QEvent::MouseButtonPress;
      const Qt::MouseButton b = static_cast<const QMouseEvent*>(e)->button();
      // Right and middle presses lie 3 and 6 above the left one: a right press is 0x204 in the
      // client area and 0xA4 outside it. Other buttons count as left.
      const int base = b == Qt::RightButton ? 3 : b == Qt::MiddleButton ? 6 : 0;
      return (client ? 0x201 : 0xA1) + base;
    }
    default: return 0;
  }
}

}  // namespace

void draw_splash_title(QPainter& p, const QRect& title, int title_points, const QString& name,
                       const QColor& lines_colour, std::initializer_list<QString> lines) {
  QFont big;
  big.setPointSize(title_points);
  big.setBold(true);
  p.setFont(big);
  p.setPen(Qt::white);
  p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, name);
  QFont small;
  small.setPointSize(10);
  p.setFont(small);
  p.setPen(lines_colour);
  // QRect's bottom is top + height - 1, so a title at y 10, 40 high, puts the lines at 54, 78 and
  // so on.
  QRect line(title.left(), title.bottom() + 5, title.width(), 24);
  for (const QString& l : lines) {
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, l);
    line.translate(0, 24);
  }
}

SplashWindow::SplashWindow(SplashPicture picture, QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(std::move(picture)) {
  setObjectName("splash");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(picture_.size);
  QRect around = owner && owner->isVisible() ? owner->frameGeometry() : QRect();
  if (around.isEmpty()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) around = s->availableGeometry();
  }
  if (!around.isEmpty()) move(around.center() - rect().center());
  timer_ = startTimer(picture_.milliseconds);
}

void SplashWindow::timerEvent(QTimerEvent* e) {
  if (e->timerId() != timer_) return QWidget::timerEvent(e);
  // A Qt timer repeats until killed, so this one is stopped at its first tick.
  killTimer(timer_);
  timer_ = 0;
  splash().Hide();
}

void SplashWindow::mousePressEvent(QMouseEvent* e) { close_splash_on_input(e); }

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (picture_.paint) picture_.paint(p, rect());
}

void install_splash_view(SplashPicture picture, QWidget* owner) {
  // The callbacks may outlive the owner, so they hold a pointer that turns null with it.
  QPointer<QWidget> o(owner);
  splash().set_view({[o, picture] {
                       g_window = new SplashWindow(picture, o);
                       g_window->show();
                       // Painted at once, without waiting for an event loop that may not run yet
                       // during start-up.
                       g_window->repaint();
                       return true;
                     },
                     [o] {
                       if (g_window) g_window->close();
                       if (o) o->update();
                     },
                     [] {
                       if (g_window) g_window->repaint();
                     }});
}

void remove_splash_view() {
  // Hidden while the callbacks are still set, as the hide callback is what closes the window.
  splash().Hide();
  splash().set_view({});
}

SplashWindow* shown_splash() { return g_window.data(); }

void close_splash_on_input(const QEvent* e) {
  if (!splash().shown()) return;
  if (const int m = message_of(e); m != 0) splash().FilterInput(m);
}

SplashWindow* show_splash(SplashPicture picture) {
  install_splash_view(std::move(picture), nullptr);
  splash().Enable(true);
  splash().Show();
  // Shown before the main window, it is raised above it once the program
  // runs: a window manager's "stays on top" is not everywhere.
  if (SplashWindow* w = shown_splash()) QTimer::singleShot(0, w, &QWidget::raise);
  return shown_splash();
}

}  // namespace ui::qt
