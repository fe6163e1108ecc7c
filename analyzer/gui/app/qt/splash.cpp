/*
 * Paints the start window into a pixmap, shows it and leaves a timer to close and delete it, so
 * the caller can go on at once.
 */
#include "analyzer/gui/app/qt/splash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

#include "analyzer/gui/app/ids.h"
#include "analyzer/gui/app/settings.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"

namespace cinspect {

QWidget* show_splash() {
  const qreal ratio = qGuiApp->devicePixelRatio();
  // The pixmap is sized in device pixels: a ratio of 2 gives 720 by 320. With the ratio set on it,
  // the drawing below still uses 360 by 160 coordinates.
  QPixmap pm(QSize(360, 160) * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(QColor(40, 60, 110));
  {
    // The inner block ends the painter before the pixmap is handed to the splash screen.
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    ui::qt::draw_icon(p, ids::kAppIcon, QRect(24, 40, 64, 64));
    QFont title;
    title.setPointSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(104, 36, 240, 40), Qt::AlignLeft | Qt::AlignVCenter, ui::qt::text(ids::kAppTitle));
    QFont small;
    small.setPointSize(10);
    p.setFont(small);
    p.setPen(QColor(200, 210, 235));
    p.drawText(QRect(104, 80, 240, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("MERIDAX 513  ") + QString::fromStdString(program_version_stamp()));
  }
  auto* splash = new QSplashScreen(pm);
  splash->setObjectName(QStringLiteral("splash"));
  splash->show();
  // With the splash as context object, the timer does nothing if the window has been destroyed
  // earlier.
  QTimer::singleShot(kSplashMs, splash, [splash] {
    splash->close();
    splash->deleteLater();
  });
  return splash;
}

}  // namespace cinspect
