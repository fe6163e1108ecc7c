// Icons and bitmaps by resource id, drawn by the program's own painters at
// the screen's pixel ratio (no image files).
#pragma once

#include <QIcon>
#include <QPainter>
#include <QRect>
#include <functional>

namespace ui::qt {

// Draws the image into a rectangle of logical pixels.
using IconPainter = std::function<void(QPainter&, const QRect&)>;

void register_icon(int id, IconPainter painter);
bool has_icon(int id);
// The icon in the sizes a tool bar and a menu ask for, drawn at ratio.
QIcon icon(int id, qreal ratio = 0);
// The image drawn straight into a painter.
void draw_icon(QPainter& p, int id, const QRect& target);

}  // namespace ui::qt
