/*
 * Gives the shared splash window its size, its time and the function that paints it.
 */
#include "analyzer/cinspect/app/qt/splash_picture.h"

#include <QPainter>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/settings.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/splash_window.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

void paint(QPainter& p, const QRect& r) {
  p.fillRect(r, QColor(40, 60, 110));
  ui::qt::draw_icon(p, ids::kAppIcon, QRect(24, 40, 64, 64));
  // These places are fixed for the 360 by 160 size below: the icon ends at x 88 and the title runs
  // from 104 to 344. Only the background follows r.
  ui::qt::draw_splash_title(p, QRect(104, 36, 240, 40), 20, ui::qt::text(ids::kAppTitle), QColor(200, 210, 235),
                            {QStringLiteral("MERIDAX 513  ") + QString::fromStdString(program_version_stamp())});
}

}  // namespace

QWidget* show_splash() { return ui::qt::show_splash({QSize(360, 160), kSplashMs, paint}); }

}  // namespace cinspect
