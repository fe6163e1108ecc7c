// The splash window offscreen: the program's picture at its size, gone
// when its time is up or when it is pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "common/ui/model/splash.h"
#include "common/ui/qt/splash_window.h"

namespace {

// Shows real splash windows and waits until both the window and the process-wide model report them
// gone. The tests share that model, so each ends with remove_splash_view().
ui::qt::SplashPicture picture(int ms) {
  return {QSize(240, 120), ms, [](QPainter& p, const QRect& r) { p.fillRect(r, QColor(10, 200, 30)); }};
}

bool gone() {
  // Pending events run first, so a timeout or close already queued counts.
  QApplication::processEvents();
  return ui::qt::shown_splash() == nullptr && !ui::splash().shown();
}

TEST(SplashView, ThePicturesWindowGoesWhenItsTimeIsUp) {
  ui::qt::SplashWindow* w = ui::qt::show_splash(picture(50));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(ui::splash().shown());
  EXPECT_EQ(w->size(), QSize(240, 120));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::SplashScreen));
  EXPECT_EQ(w->grab().toImage().pixelColor(120, 60), QColor(10, 200, 30));
  // Polls for at least five seconds (500 waits of 10 ms) but stops as soon as the splash is gone.
  for (int i = 0; i < 500 && !gone(); ++i) QTest::qWait(10);
  EXPECT_TRUE(gone());
  ui::qt::remove_splash_view();
}

TEST(SplashView, APressClosesIt) {
  // A minute is far beyond the polling time, so only the press can explain the close.
  ui::qt::SplashWindow* w = ui::qt::show_splash(picture(60000));
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton);
  for (int i = 0; i < 500 && !gone(); ++i) QTest::qWait(10);
  EXPECT_TRUE(gone());
  ui::qt::remove_splash_view();
}

}  // namespace
