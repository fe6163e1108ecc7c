#include "common/srcgui/editor/qt/colour_button.h"

#include <QPainter>

namespace srcgui::qt {

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) { setMinimumSize(24, 14); }

void CColorButton::SetColor(int32_t colour) {
  colour_ = colour;
  update();
}

void CColorButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor c(colour_ & 0xFF, (colour_ >> 8) & 0xFF, (colour_ >> 16) & 0xFF);
  p.setPen(c);
  p.setBrush(c);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace srcgui::qt
