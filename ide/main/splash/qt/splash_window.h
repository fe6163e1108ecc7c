// The splash as a window: frameless, above the others, a drawn product
// picture with the product line and the two notice lines; it asks the
// splash model to hide it after two seconds.
#pragma once

#include <QWidget>

namespace hq::qt {

class SplashWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit SplashWindow(QWidget* owner);
  // The picture's size.
  static QSize picture_size() { return {480, 300}; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void timerEvent(QTimerEvent* e) override;

 private:
  int timer_ = 0;
};

// Makes the process's splash show this kind of window, centred on the
// owner (the main window).
void install_splash_view(QWidget* owner);
void remove_splash_view();
// The splash window now shown, null when none is.
SplashWindow* shown_splash();

}  // namespace hq::qt
