/*
 * Draws the program's icons with QPainter and registers one drawing function for each resource id.
 * The drawers go through grid() first and then work in units of a 16 by 16 square, so the same
 * code serves any target rectangle. A few shapes are shared, and ink, letter and corner mark tell
 * the ids apart. A drawer leaves the painter moved, scaled and with its own pen and brush, so two
 * of them on one painter need a save and restore between them.
 */
#include "analyzer/cinspect/app/qt/icons.h"

#include <QPainter>
#include <QPainterPath>

#include "analyzer/cinspect/app/ids.h"
#include "common/ui/qt/icons.h"

namespace cinspect {

namespace {

// The images are drawn on a 16 by 16 grid scaled into the target.
void grid(QPainter& p, const QRect& r) {
  // The move comes before the scale, which would otherwise multiply it. With r at (10, 20) and 32
  // by 32 in size the scale is 2, and the grid point (1.5, 4.5) lands on (13, 29).
  p.translate(r.topLeft());
  p.scale(r.width() / 16.0, r.height() / 16.0);
  p.setRenderHint(QPainter::Antialiasing, true);
}

void folder(QPainter& p, const QRect& r, bool open) {
  grid(p, r);
  p.setPen(QPen(QColor(150, 110, 20), 0.8));
  p.setBrush(QColor(240, 200, 80));
  p.drawRect(QRectF(1.5, 4.5, 13, 9));
  // The tab reaches from 3 to 5 and the body starts at 4.5, so the two overlap by half a unit and
  // no gap shows.
  p.drawRect(QRectF(1.5, 3, 5, 2));
  if (open) {
    p.setBrush(QColor(255, 228, 130));
    QPainterPath lid;
    // The top edge, 3 to 15.5, lies further right than the bottom edge, 1.5 to 13.5, which tilts
    // the front of the open folder.
    lid.moveTo(3, 7);
    lid.lineTo(15.5, 7);
    lid.lineTo(13.5, 13.5);
    lid.lineTo(1.5, 13.5);
    lid.closeSubpath();
    p.drawPath(lid);
  }
}

// A page with a letter and an optional mark in its corner.
void page(QPainter& p, const QRect& r, const QColor& ink, const char* letter, const QColor& mark = QColor()) {
  grid(p, r);
  p.setPen(QPen(QColor(90, 90, 90), 0.8));
  p.setBrush(Qt::white);
  QPainterPath sheet;
  sheet.moveTo(3, 1.5);
  sheet.lineTo(10, 1.5);
  // The step from (10, 1.5) to (13, 4.5) cuts off the sheet's upper right corner.
  sheet.lineTo(13, 4.5);
  sheet.lineTo(13, 14.5);
  sheet.lineTo(3, 14.5);
  sheet.closeSubpath();
  p.drawPath(sheet);
  if (letter != nullptr) {
    QFont f;
    // Pixels rather than points: the font is scaled with the grid, so the letter keeps its share
    // of the page whatever the screen's resolution.
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(3, 4, 10, 10), Qt::AlignCenter, QString::fromLatin1(letter));
  }
  // A default QColor is invalid, so a caller that leaves the mark out gets no dot.
  if (mark.isValid()) {
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QRectF(9, 9.5, 6, 6));
  }
}

void stack(QPainter& p, const QRect& r) {
  grid(p, r);
  p.setPen(QPen(QColor(40, 70, 120), 0.8));
  for (int i = 0; i < 3; ++i) {
    // i = 0 is the lowest slab, at 10.5 and darkest; i = 2 is the top one, at 2.5, with the fill
    // (200, 210, 230).
    p.setBrush(QColor(120 + 40 * i, 160 + 25 * i, 230));
    p.drawRect(QRectF(2.5, 10.5 - 4 * i, 11, 3));
  }
}

void project(QPainter& p, const QRect& r) {
  grid(p, r);
  p.setPen(QPen(QColor(40, 60, 110), 0.8));
  p.setBrush(QColor(90, 130, 200));
  p.drawRect(QRectF(1.5, 3.5, 13, 10));
  p.setBrush(QColor(220, 230, 250));
  // The light panel lies 2 units inside the blue box on each side, which leaves the blue as a
  // frame.
  p.drawRect(QRectF(3.5, 5.5, 9, 6));
  p.setPen(QPen(QColor(40, 60, 110), 1));
  p.drawLine(QPointF(5, 7.5), QPointF(11, 7.5));
  p.drawLine(QPointF(5, 9.5), QPointF(9, 9.5));
}

void bar_icon(QPainter& p, const QRect& r, bool left) {
  grid(p, r);
  p.setPen(QPen(QColor(60, 60, 60), 0.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 2.5, 13, 11));
  p.setBrush(QColor(70, 110, 190));
  // The blue part shows the bar's place: a column at the left, or a strip from 9.5 to 13.5, level
  // with the frame's lower edge.
  p.drawRect(left ? QRectF(1.5, 2.5, 4.5, 11) : QRectF(1.5, 9.5, 13, 4));
}

}  // namespace

void register_icons() {
  using ui::qt::register_icon;
  register_icon(511, [](QPainter& p, const QRect& r) { folder(p, r, false); });
  register_icon(512, [](QPainter& p, const QRect& r) { folder(p, r, true); });
  register_icon(500, [](QPainter& p, const QRect& r) { page(p, r, QColor(0, 70, 170), "C"); });
  register_icon(501, [](QPainter& p, const QRect& r) { page(p, r, QColor(90, 90, 90), "C"); });
  register_icon(503, [](QPainter& p, const QRect& r) { page(p, r, QColor(90, 90, 90), nullptr); });
  register_icon(505, [](QPainter& p, const QRect& r) { page(p, r, QColor(90, 90, 90), "?"); });
  register_icon(520, [](QPainter& p, const QRect& r) { page(p, r, QColor(0, 120, 60), "H"); });
  register_icon(510, [](QPainter& p, const QRect& r) { project(p, r); });
  // The marks of the analysis views: B blue, A red.
  register_icon(506, [](QPainter& p, const QRect& r) { page(p, r, QColor(0, 70, 170), "C", QColor(40, 90, 220)); });
  // The marked pages repeat plain ones: 506 and 533 are 500 with a dot, 507 is 501, 508 is 503,
  // 515 is 505, 519 and 534 are 520. A new ink or letter for a plain page has to go into its
  // marked ones too.
  register_icon(507, [](QPainter& p, const QRect& r) { page(p, r, QColor(90, 90, 90), "C", QColor(40, 90, 220)); });
  register_icon(508, [](QPainter& p, const QRect& r) { page(p, r, QColor(90, 90, 90), nullptr, QColor(40, 90, 220)); });
  register_icon(515, [](QPainter& p, const QRect& r) { page(p, r, QColor(90, 90, 90), "?", QColor(40, 90, 220)); });
  register_icon(519, [](QPainter& p, const QRect& r) { page(p, r, QColor(0, 120, 60), "H", QColor(40, 90, 220)); });
  register_icon(533, [](QPainter& p, const QRect& r) { page(p, r, QColor(0, 70, 170), "C", QColor(220, 40, 40)); });
  register_icon(534, [](QPainter& p, const QRect& r) { page(p, r, QColor(0, 120, 60), "H", QColor(220, 40, 40)); });
  register_icon(kStackEntryIcon, [](QPainter& p, const QRect& r) { stack(p, r); });
  // The program and its tool bar.
  register_icon(ids::kAppIcon, [](QPainter& p, const QRect& r) { project(p, r); });
  register_icon(ids::kViewProjectBar, [](QPainter& p, const QRect& r) { bar_icon(p, r, true); });
  register_icon(ids::kViewMessageBar, [](QPainter& p, const QRect& r) { bar_icon(p, r, false); });
  register_icon(ids::kMessageClear, [](QPainter& p, const QRect& r) {
    grid(p, r);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.setPen(QPen(QColor(200, 40, 40), 1.6));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
  });
  register_icon(ids::kCloseAllWindows, [](QPainter& p, const QRect& r) {
    grid(p, r);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor(230, 230, 240));
    p.drawRect(QRectF(4.5, 1.5, 10, 8));
    // Drawn second, so the front window covers part of the one behind it.
    p.drawRect(QRectF(1.5, 5.5, 10, 8));
  });
  register_icon(ids::kNewProject, [](QPainter& p, const QRect& r) { page(p, r, QColor(0, 120, 60), "+"); });
  register_icon(ids::kOpenProject, [](QPainter& p, const QRect& r) { folder(p, r, true); });
  register_icon(ids::kSaveProject, [](QPainter& p, const QRect& r) {
    grid(p, r);
    p.setPen(QPen(QColor(40, 40, 70), 0.8));
    p.setBrush(QColor(70, 90, 160));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(4, 9.5, 8, 5));
  });
  register_icon(ids::kAddFiles, [](QPainter& p, const QRect& r) { page(p, r, QColor(0, 70, 170), "C", QColor(0, 150, 70)); });
  register_icon(ids::kAppAbout, [](QPainter& p, const QRect& r) {
    grid(p, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont f;
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("i"));
  });
}

}  // namespace cinspect
