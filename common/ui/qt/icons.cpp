/*
 * Keeps one table of painters by id for the whole process and runs them either into pixmaps for a
 * QIcon or straight into a caller's painter. An unknown id gives an empty icon or draws nothing.
 */
#include "common/ui/qt/icons.h"

#include <QGuiApplication>
#include <QPixmap>
#include <map>

namespace ui::qt {

namespace {

std::map<int, IconPainter>& painters() {
  static std::map<int, IconPainter> p;
  return p;
}

}  // namespace

void register_icon(int id, IconPainter painter) { painters()[id] = std::move(painter); }

bool has_icon(int id) { return painters().count(id) != 0; }

QIcon icon(int id, qreal ratio) {
  auto it = painters().find(id);
  if (it == painters().end()) return QIcon();
  if (ratio <= 0) ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  QIcon result;
  for (int size : {16, 24, 32}) {
    // At ratio 2 the 16 size is a 32 by 32 pixel map, yet the painter still draws in a 16 by 16
    // rectangle.
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    it->second(p, QRect(0, 0, size, size));
    // Painting must end before the pixmap is handed over.
    p.end();
    result.addPixmap(pm);
  }
  return result;
}

void draw_icon(QPainter& p, int id, const QRect& target) {
  auto it = painters().find(id);
  if (it == painters().end()) return;
  p.save();
  it->second(p, target);
  p.restore();
}

}  // namespace ui::qt
