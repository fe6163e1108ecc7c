// The viewer's images, drawn at any pixel ratio: the tool-bar buttons,
// the event icons of the time ruler, the arrows of the channel dialog and
// the program's icon.
#include <QPainter>
#include <QPainterPath>

#include "common/ui/qt/icons.h"
#include "ramview/model/ids.h"
#include "ramview/qt/main_window.h"

namespace ramview {

namespace {

using ui::qt::register_icon;

// m is the share of the width and height taken off at each side: 0.1 of a 20 by 20 square leaves
// 16 by 16.
QRectF inner(const QRect& r, double m) { return QRectF(r).adjusted(r.width() * m, r.height() * m, -r.width() * m, -r.height() * m); }

void letter(QPainter& p, const QRect& r, const QString& s, const QColor& bg, const QColor& fg) {
  p.fillRect(r, bg);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  // The letter takes eight tenths of the height in whole pixels, so 16 gives 12. The floor of 6
  // also keeps the size above zero, which setPixelSize() requires.
  f.setPixelSize(std::max(6, r.height() * 8 / 10));
  p.setFont(f);
  p.setPen(fg);
  p.drawText(r, Qt::AlignCenter, s);
}

// Draws a lens in the upper left with a handle to the lower right. An empty sign leaves the lens
// bare; any other sign gets a horizontal bar, and "+" a vertical one as well.
void magnifier(QPainter& p, const QRect& r, const QString& sign) {
  const QRectF lens = QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.1, r.width() * 0.55, r.height() * 0.55);
  p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, r.width() / 12.0)));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(lens);
  // The corner of the lens's box lies outside the circle, so the handle starts a little inside
  // that corner.
  p.drawLine(lens.bottomRight() - QPointF(r.width() * 0.05, r.height() * 0.05),
             QPointF(r.right() - r.width() * 0.08, r.bottom() - r.height() * 0.08));
  if (!sign.isEmpty()) {
    const QPointF c = lens.center();
    const double d = lens.width() * 0.25;
    p.drawLine(QPointF(c.x() - d, c.y()), QPointF(c.x() + d, c.y()));
    if (sign == QLatin1String("+")) p.drawLine(QPointF(c.x(), c.y() - d), QPointF(c.x(), c.y() + d));
  }
}

// Fills a triangle at one side of r, its tip a tenth of the width from the edge and its base at 45
// percent. In a rectangle 20 wide starting at 0, the left arrow runs from 2 to 9, which leaves the
// other half for a letter or lens.
void arrow(QPainter& p, const QRect& r, bool left, const QColor& c) {
  QPainterPath path;
  const double y = r.center().y(), h = r.height() * 0.3;
  if (left) {
    path.moveTo(r.left() + r.width() * 0.1, y);
    path.lineTo(r.left() + r.width() * 0.45, y - h);
    path.lineTo(r.left() + r.width() * 0.45, y + h);
  } else {
    path.moveTo(r.right() - r.width() * 0.1, y);
    path.lineTo(r.right() - r.width() * 0.45, y - h);
    path.lineTo(r.right() - r.width() * 0.45, y + h);
  }
  path.closeSubpath();
  p.fillPath(path, c);
}

// Draws a square wave of two periods: four levels, high first, each a quarter of the span between
// the margins.
void wave(QPainter& p, const QRect& r, const QColor& c) {
  p.setPen(QPen(c, std::max(1.0, r.width() / 10.0)));
  const double x0 = r.left() + r.width() * 0.1, x1 = r.right() - r.width() * 0.1, step = (x1 - x0) / 4;
  const double hi = r.top() + r.height() * 0.3, lo = r.bottom() - r.height() * 0.3;
  QPainterPath path(QPointF(x0, lo));
  for (int i = 0; i < 4; ++i) {
    const double y = i % 2 ? lo : hi;
    // The x is where the previous level ended, so this line is the vertical edge and the next one
    // the level. For i = 0 it rises from the low starting point.
    path.lineTo(x0 + step * i, y);
    path.lineTo(x0 + step * (i + 1), y);
  }
  p.drawPath(path);
}

}  // namespace

// Enters the painting functions under their ids once; the flag makes later calls return at once.
// Each function draws relative to the rectangle it is given, which is what lets one entry serve
// every size.
void register_icons() {
  static bool done = false;
  if (done) return;
  done = true;
  register_icon(ids::kEventIconOperation, [](QPainter& p, const QRect& r) { letter(p, r, "T", QColor(255, 255, 0), Qt::black); });
  // The same letter as the icon above, told apart by its background.
  register_icon(ids::kEventIconData, [](QPainter& p, const QRect& r) { letter(p, r, "T", QColor(0, 200, 0), Qt::black); });
  register_icon(ids::kUpBitmap, [](QPainter& p, const QRect& r) {
    QPainterPath path;
    path.moveTo(r.center().x(), r.top() + r.height() * 0.2);
    path.lineTo(r.right() - r.width() * 0.2, r.bottom() - r.height() * 0.3);
    path.lineTo(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.3);
    path.closeSubpath();
    p.fillPath(path, Qt::black);
  });
  register_icon(ids::kDownBitmap, [](QPainter& p, const QRect& r) {
    QPainterPath path;
    path.moveTo(r.center().x(), r.bottom() - r.height() * 0.2);
    path.lineTo(r.right() - r.width() * 0.2, r.top() + r.height() * 0.3);
    path.lineTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.3);
    path.closeSubpath();
    p.fillPath(path, Qt::black);
  });
  register_icon(ids::kAppIcon, [](QPainter& p, const QRect& r) {
    p.fillRect(r, Qt::black);
    wave(p, r, QColor(0, 255, 0));
  });
  register_icon(ids::kFileOpen, [](QPainter& p, const QRect& r) {
    p.setPen(QColor(120, 90, 0));
    p.setBrush(QColor(255, 210, 80));
    // The top is lowered by a further 15 percent, which makes the shape wider than high: in a 20
    // by 20 square it starts at 6 instead of 3.
    p.drawRect(inner(r, 0.15).adjusted(0, r.height() * 0.15, 0, 0));
  });
  register_icon(ids::kFileSaveAs, [](QPainter& p, const QRect& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 160));
    p.drawRect(inner(r, 0.12));
    p.setBrush(Qt::white);
    // Covers the upper part of the blue square and leaves a blue margin at both sides and below.
    p.drawRect(QRectF(inner(r, 0.12)).adjusted(r.width() * 0.15, 0, -r.width() * 0.15, -r.height() * 0.45));
  });
  register_icon(ids::kChannel, [](QPainter& p, const QRect& r) {
    p.fillRect(inner(r, 0.1), Qt::black);
    // Each wave is given half of the height, so the two traces do not overlap.
    wave(p, QRect(r.left(), r.top(), r.width(), r.height() / 2), QColor(0, 255, 0));
    wave(p, QRect(r.left(), r.top() + r.height() / 2, r.width(), r.height() / 2), QColor(255, 0, 255));
  });
  register_icon(ids::kSetColor, [](QPainter& p, const QRect& r) {
    const QColor cs[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    // i % 2 is the column and i / 2 the row, so i = 2, blue, falls in the lower left. The inset of
    // one pixel keeps the squares apart.
    for (int i = 0; i < 4; ++i)
      p.fillRect(QRectF(r.left() + (i % 2) * r.width() / 2.0, r.top() + (i / 2) * r.height() / 2.0, r.width() / 2.0,
                        r.height() / 2.0).adjusted(1, 1, -1, -1), cs[i]);
  });
  register_icon(ids::kBitFilter, [](QPainter& p, const QRect& r) {
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.15);
    path.lineTo(r.right() - r.width() * 0.1, r.top() + r.height() * 0.15);
    path.lineTo(r.center().x() + r.width() * 0.1, r.center().y());
    // The two lower corners differ in height, which gives the funnel's spout a slanted end.
    path.lineTo(r.center().x() + r.width() * 0.1, r.bottom() - r.height() * 0.1);
    path.lineTo(r.center().x() - r.width() * 0.1, r.bottom() - r.height() * 0.2);
    path.lineTo(r.center().x() - r.width() * 0.1, r.center().y());
    path.closeSubpath();
    p.fillPath(path, QColor(60, 60, 60));
  });
  register_icon(ids::kRefresh, [](QPainter& p, const QRect& r) {
    p.setPen(QPen(QColor(0, 130, 0), std::max(1.5, r.width() / 8.0)));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
    // runs from 30 to 330 degrees and leaves a gap at the right, with the arrow head in the upper
    // right quarter.
    p.drawArc(inner(r, 0.2), 30 * 16, 300 * 16);
    arrow(p, QRect(r.center().x(), r.top(), r.width() / 2, r.height() / 2), false, QColor(0, 130, 0));
  });
  register_icon(ids::kZoomIn, [](QPainter& p, const QRect& r) { magnifier(p, r, "+"); });
  register_icon(ids::kZoomOut, [](QPainter& p, const QRect& r) { magnifier(p, r, "-"); });
  register_icon(ids::kSearch, [](QPainter& p, const QRect& r) { magnifier(p, r, QString()); });
  register_icon(ids::kForwardSearch, [](QPainter& p, const QRect& r) {
    // The lens gets two thirds of the width, on the side away from the arrow. The two still
    // overlap a little, so the arrow is drawn last to stay whole.
    magnifier(p, QRect(r.left() + r.width() / 3, r.top(), r.width() * 2 / 3, r.height()), QString());
    arrow(p, r, true, Qt::blue);
  });
  register_icon(ids::kBackwardSearch, [](QPainter& p, const QRect& r) {
    magnifier(p, QRect(r.left(), r.top(), r.width() * 2 / 3, r.height()), QString());
    arrow(p, r, false, Qt::blue);
  });
  // Registers a letter with an arrow beside it. The inner function captures by value because it
  // runs after this call has returned; s is kept as a bare pointer, so it must be a string literal
  // or live as long.
  auto lettered = [](int id, const char* s, bool left, QColor bg) {
    register_icon(id, [s, left, bg](QPainter& p, const QRect& r) {
      // An arrow at the left moves the letter right by a third: at a width of 24 the letter fills
      // 8 to 24, while the arrow spans about 2 to 11 and is painted over it.
      letter(p, QRect(r.left() + (left ? r.width() / 3 : 0), r.top(), r.width() * 2 / 3, r.height()), s, bg, Qt::black);
      arrow(p, r, left, Qt::blue);
    });
  };
  lettered(ids::kPrevTrigger, "T", true, QColor(255, 255, 0));
  lettered(ids::kNextTrigger, "T", false, QColor(255, 255, 0));
  lettered(ids::kPrevLost, "L", true, QColor(190, 190, 190));
  lettered(ids::kNextLost, "L", false, QColor(190, 190, 190));
  lettered(ids::kPrevLostAll, "A", true, QColor(190, 190, 190));
  lettered(ids::kNextLostAll, "A", false, QColor(190, 190, 190));
  register_icon(ids::kHelpFinder, [](QPainter& p, const QRect& r) { letter(p, r, "?", QColor(230, 230, 255), Qt::blue); });
}

// Qt turns to these names when the requested family is not installed, trying them in the order
// given. The DejaVu face comes first, and IPAGothic adds Japanese characters.
void register_font_faces() {
  // The templates name the original system's faces.
  QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("IPAGothic")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")});
}

}  // namespace ramview
