/*
 * Draws the checker's splash picture and hands the drawing to the shared splash window, which
 * takes its size and display time from here.
 */
#include "checker/cverify/qt/splash_picture.h"

#include <QPainter>

#include "checker/cverify/model/ids.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/splash_window.h"
#include "common/ui/qt/text.h"

namespace cverify {

namespace {

// Coordinates are fixed for the 400 by 180 window: the box ends at x = 28 + 64 = 92, leaving 20
// pixels before the title.
void paint(QPainter& p, const QRect& r, bool japanese) {
  p.fillRect(r, QColor(24, 84, 72));
  // A check mark in a box: what the program does.
  p.setPen(QPen(QColor(230, 240, 235), 4));
  p.drawRoundedRect(QRectF(28, 54, 64, 64), 8, 8);
  p.setPen(QPen(QColor(120, 230, 140), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(40, 86), QPointF(56, 104), QPointF(86, 64)}));
  ui::qt::draw_splash_title(
      p, QRect(112, 40, 280, 44), 22, ui::qt::text(ids::kAppTitle), QColor(200, 225, 215),
      {japanese ? ui::qt::text(ui::text(ids::kTargetToolBarTitle)) + QStringLiteral("  742 / 513 / 318 / ANSI32")
                : QStringLiteral("Targets 742 / 513 / 318 / ANSI32"),
       QStringLiteral("MERIDAX 513")});
}

}  // namespace

QWidget* show_splash(bool japanese) {
  // The flag is captured by value because painting can happen after this function returns.
  return ui::qt::show_splash(
      {QSize(400, 180), kSplashMs, [japanese](QPainter& p, const QRect& r) { paint(p, r, japanese); }});
}

}  // namespace cverify
