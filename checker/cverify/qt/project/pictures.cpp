#include "checker/cverify/qt/project/pictures.h"

#include <QPainter>
#include <QPixmap>

#include "checker/cverify/model/project/source_tree.h"
#include "checker/cverify/model/project/summary_tree.h"

namespace cverify::project::qt {

namespace {

constexpr int kSize = 16;

QPixmap blank() {
  QPixmap p(kSize, kSize);
  p.fill(Qt::transparent);
  return p;
}

void folder(QPainter& p, bool open) {
  p.setPen(QColor(120, 90, 20));
  p.setBrush(QColor(240, 200, 90));
  p.drawRect(1, 4, 13, 9);
  p.drawRect(1, 2, 5, 2);
  if (open) {
    p.setBrush(QColor(250, 225, 140));
    p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)}));
  }
}

// A sheet with a letter; marked sheets are filled with the mark colour.
void sheet(QPainter& p, QChar letter, bool marked) {
  p.setPen(QColor(60, 60, 60));
  p.setBrush(marked ? QColor(40, 110, 200) : QColor(Qt::white));
  p.drawRect(2, 1, 11, 13);
  QFont f = p.font();
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(marked ? QColor(Qt::white) : QColor(30, 90, 170));
  p.drawText(QRect(2, 1, 12, 14), Qt::AlignCenter, QString(letter));
}

void root(QPainter& p) {
  p.setPen(QColor(50, 50, 70));
  p.setBrush(QColor(200, 60, 60));
  p.drawRect(1, 2, 13, 11);
  p.setBrush(Qt::white);
  p.drawRect(3, 5, 9, 6);
}

}  // namespace

QIcon source_picture(int image) {
  QPixmap pm = blank();
  QPainter p(&pm);
  switch (image) {
    case kSrcFolder: folder(p, false); break;
    case kSrcFolderOpen: folder(p, true); break;
    case kSrcSource: sheet(p, 'C', false); break;
    case kSrcHeader: sheet(p, 'H', false); break;
    case kSrcRoot: root(p); break;
    case kSrcSourceMarked: sheet(p, 'C', true); break;
    case kSrcHeaderMarked: sheet(p, 'H', true); break;
    default: break;
  }
  return QIcon(pm);
}

QIcon summary_picture(int image) {
  QPixmap pm = blank();
  QPainter p(&pm);
  switch (image) {
    case kSumFolder: folder(p, false); break;
    case kSumFolderOpen: folder(p, true); break;
    case kSumFile: sheet(p, 'S', false); break;
    case kSumRoot: root(p); break;
    case kSumFileSelected: sheet(p, 'S', true); break;
    default: break;
  }
  return QIcon(pm);
}

QIcon tab_picture(int tab) {
  QPixmap pm(32, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.translate(8, 0);
  if (tab == 0) sheet(p, 'C', false);
  else sheet(p, 'S', false);
  return QIcon(pm);
}

}  // namespace cverify::project::qt
