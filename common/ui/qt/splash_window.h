// The splash of a program's start as a window: frameless, above the
// others, centred on its owner (or the screen while there is none), the
// program's picture drawn on it; it asks the process's splash (model/
// splash.h) to hide it when its time is up, and a press on it closes it.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QColor;
class QEvent;
class QPainter;
class QString;

namespace ui::qt {

// What a program's splash shows: its picture, drawn at its size (its texts
// on it), for its time.
struct SplashPicture {
  QSize size;
  int milliseconds = 0;
  std::function<void(QPainter&, const QRect&)> paint;
};

// A splash's name in bold white in title, its lines of the small text below
// it (each 24 pixels high, as wide as the title) in lines_colour.
void draw_splash_title(QPainter& p, const QRect& title, int title_points, const QString& name,
                       const QColor& lines_colour, std::initializer_list<QString> lines);

class SplashWindow final : public QWidget {
  Q_OBJECT
 public:
  SplashWindow(SplashPicture picture, QWidget* owner);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  SplashPicture picture_;
  int timer_ = 0;
};

// Makes the process's splash show the picture in a SplashWindow over owner.
void install_splash_view(SplashPicture picture, QWidget* owner);
void remove_splash_view();
// The splash window now shown, null when none is.
SplashWindow* shown_splash();
// A key or button press closes a shown splash, and still goes on to its
// target: for the event filter of a program's main window.
void close_splash_on_input(const QEvent* e);
// The splash shown at once, of a program whose frame holds none of its
// own (the window goes by itself when its time is up or it is pressed).
SplashWindow* show_splash(SplashPicture picture);

}  // namespace ui::qt
