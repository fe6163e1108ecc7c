// The tree's pictures, drawn by us: a project box, folders (open, closed,
// fixed in grey), set-ups as a chip with its target letter, and files as
// a page with the letters of their kind; excluded ones struck through,
// ones with their own options marked with a dot.
#include <algorithm>

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ide/manager/projectwindow/picture_table.h"
#include "ide/manager/projectwindow/qt/prj_tree_view.h"

namespace {

const char* letters(int image) {
  switch (image) {
    case 3: case 11: case 28: case 29: return "C";
    case 4: case 12: case 32: case 33: return "A";
    case 5: case 37: return "H";
    case 6: return "Rc";
    case 7: case 34: return "L";
    case 8: case 35: return "O";
    case 9: case 36: return "R";
    case 14: case 15: case 30: case 31: return "C+";
    case 16: case 17: return "SI";
    case 18: case 19: return "EM";
    case 20: case 21: return "MO";
    case 22: case 23: return "NO";
    case 38: return "I";
    default: return "";
  }
}

QColor tint(int image) {
  switch (PrjPictureKind(image)) {
    case 1: case 14: return QColor(30, 90, 200);
    case 2: return QColor(160, 60, 20);
    case 16: case 9: return QColor(40, 130, 60);
    case 15: return QColor(120, 40, 150);
    default: return QColor(80, 80, 80);
  }
}

void draw_folder(QPainter& p, const QRectF& r, bool open, bool fixed) {
  QColor fill = fixed ? QColor(170, 170, 170) : QColor(235, 190, 60);
  p.setPen(QPen(fill.darker(160), 1));
  p.setBrush(fill);
  QPainterPath tab;
  tab.addRect(r.left(), r.top() + r.height() * 0.15, r.width() * 0.45, r.height() * 0.2);
  p.drawPath(tab);
  if (open) {
    QPolygonF body({QPointF(r.left(), r.top() + r.height() * 0.3), QPointF(r.right() - r.width() * 0.15, r.top() + r.height() * 0.3),
                    QPointF(r.right(), r.bottom()), QPointF(r.left() + r.width() * 0.1, r.bottom())});
    p.drawPolygon(body);
  } else {
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.65));
  }
}

void draw_picture(QPainter& p, int image, const QRectF& r) {
  p.setRenderHint(QPainter::Antialiasing);
  switch (image) {
    case 0:
    case 24: {  // project, workspace
      p.setPen(QPen(QColor(60, 60, 120), 1));
      p.setBrush(image == 0 ? QColor(120, 150, 230) : QColor(200, 200, 240));
      p.drawRect(r.adjusted(1, 2, -1, -2));
      p.setBrush(QColor(60, 60, 120));
      p.drawRect(QRectF(r.left() + 1, r.top() + 2, r.width() - 2, r.height() * 0.2));
      return;
    }
    case 1: case 2: draw_folder(p, r.adjusted(0.5, 0.5, -0.5, -0.5), image == 2, false); return;
    case 26: case 27: draw_folder(p, r.adjusted(0.5, 0.5, -0.5, -0.5), image == 27, true); return;
    case 25: {  // sub-project link: an arrow into a box
      p.setPen(QPen(QColor(60, 60, 120), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(r.width() * 0.35, 2, -1, -2));
      p.drawLine(QPointF(r.left() + 1, r.center().y()), QPointF(r.center().x() + 2, r.center().y()));
      return;
    }
    case 13: return;
    default: break;
  }
  // A page with a folded corner and the kind's letters.
  const QColor ink = tint(image);
  QRectF page = r.adjusted(r.width() * 0.1, 0.5, -r.width() * 0.1, -0.5);
  const qreal fold = page.width() * 0.3;
  QPolygonF outline({page.topLeft(), QPointF(page.right() - fold, page.top()), QPointF(page.right(), page.top() + fold),
                     page.bottomRight(), page.bottomLeft()});
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(outline);
  QFont f = p.font();
  f.setPixelSize(std::max(5, static_cast<int>(r.height() * (std::strlen(letters(image)) > 1 ? 0.42 : 0.6))));
  f.setBold(true);
  p.setFont(f);
  p.drawText(page.adjusted(0, fold * 0.5, 0, 0), Qt::AlignCenter, QString::fromLatin1(letters(image)));
  const int mark = PrjPictureMark(image);
  if ((mark & 1) != 0) {  // own options, current set-up, configuration entry
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QRectF(r.right() - r.width() * 0.38, r.bottom() - r.height() * 0.38, r.width() * 0.36,
                         r.height() * 0.36));
  }
  if ((mark & 2) != 0) {  // excluded from the build
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.drawLine(page.bottomLeft(), page.topRight());
  }
}

}  // namespace

const QImage& PrjTabPicture() {
  static const QImage picture = [] {
    // Clear where nothing is drawn, so that the smoothed edges blend
    // into the tab as well.
    QImage image(32, 15, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw_picture(p, 0, QRectF(3, 1, 12, 12));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(15, 7.5), QPointF(18, 7.5));
    draw_folder(p, QRectF(18, 3, 11, 10), false, false);
    p.end();
    return image;
  }();
  return picture;
}

namespace {

// One source-control state: a badge whose shape tells the set (a rounded
// square for the first, a disc for the other) and whose colour tells who
// has the file (grey: nobody's under control, red: this user, blue:
// another user, green: in the store), with a tick for a file out, a lock
// for one out exclusively, a second tick for one out to others as well,
// and a pen stroke for a file that may be written.
void draw_state(QPainter& p, int list, int state, const QRectF& r) {
  static const QColor kColours[] = {QColor(140, 140, 140), QColor(200, 40, 40), QColor(40, 80, 200),
                                    QColor(30, 140, 60)};
  const int owner = state == 1 ? 0 : state <= 4 ? 1 : state <= 8 ? 2 : 3;
  const QRectF badge = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kColours[owner].darker(140), 1));
  p.setBrush(state == 1 ? QBrush(Qt::white) : QBrush(kColours[owner]));
  if (list == kPrjStateListA)
    p.drawRoundedRect(badge, r.width() * 0.15, r.height() * 0.15);
  else
    p.drawEllipse(badge);
  const double w = badge.width(), h = badge.height(), x = badge.left(), y = badge.top();
  QPen mark(Qt::white, std::max(1.0, w / 8));
  mark.setCapStyle(Qt::RoundCap);
  p.setPen(mark);
  p.setBrush(Qt::NoBrush);
  auto tick = [&](double dx, double dy) {
    p.drawPolyline(QPolygonF({QPointF(x + w * (0.22 + dx), y + h * (0.52 + dy)),
                              QPointF(x + w * (0.42 + dx), y + h * (0.72 + dy)),
                              QPointF(x + w * (0.78 + dx), y + h * (0.3 + dy))}));
  };
  auto lock = [&] {
    p.drawRect(QRectF(x + w * 0.3, y + h * 0.48, w * 0.4, h * 0.3));
    p.drawArc(QRectF(x + w * 0.36, y + h * 0.22, w * 0.28, h * 0.4), 0, 180 * 16);
  };
  auto pen_stroke = [&] {
    p.setPen(QPen(QColor(250, 200, 40), std::max(1.0, w / 7)));
    p.drawLine(QPointF(x + w * 0.62, y + h * 0.95), QPointF(x + w * 1.0, y + h * 0.55));
  };
  switch (state) {
    case 1:  // not under control: a dash
      p.setPen(QPen(kColours[0].darker(140), std::max(1.0, w / 8)));
      p.drawLine(QPointF(x + w * 0.28, y + h * 0.5), QPointF(x + w * 0.72, y + h * 0.5));
      break;
    case 2: tick(0, 0); break;
    case 3: tick(-0.08, -0.1), tick(0.08, 0.12); break;
    case 4: lock(); break;
    case 5: tick(0, 0); break;
    case 6: tick(0, 0), pen_stroke(); break;
    case 7: lock(); break;
    case 8: lock(), pen_stroke(); break;
    case 9: p.drawEllipse(QRectF(x + w * 0.38, y + h * 0.38, w * 0.24, h * 0.24)); break;
    case 10: p.drawEllipse(QRectF(x + w * 0.38, y + h * 0.38, w * 0.24, h * 0.24)), pen_stroke(); break;
    default: break;
  }
}

}  // namespace

QPixmap PrjStatePicture(int list, int state, int size) {
  static QHash<qint64, QPixmap> cache;
  const qint64 key = (static_cast<qint64>(size) << 16) | (list << 8) | (state & 0xff);
  if (auto it = cache.find(key); it != cache.end()) return *it;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  if (list != kPrjStateListNone && state > kPrjSccNone && state < kPrjSccStateCount) {
    QPainter p(&pixmap);
    draw_state(p, list, state, QRectF(0, 0, size, size));
  }
  cache.insert(key, pixmap);
  return pixmap;
}

QIcon PrjPictureIcon(int image, int size) {
  static QHash<qint64, QIcon> cache;
  const qint64 key = (static_cast<qint64>(size) << 8) | (image & 0xff);
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  draw_picture(p, image, QRectF(0, 0, size, size));
  p.end();
  QIcon icon(pixmap);
  cache.insert(key, icon);
  return icon;
}
