/*
 * Paints a button as a plain colour swatch and can put such a swatch in place of a page's existing
 * button. The setters only store state and request a repaint; paintEvent does all the drawing.
 */
#include "common/srcgui/editor/qt/colour_button.h"

#include <QPainter>

#include "common/ui/qt/property_sheet_view.h"

namespace srcgui::qt {

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) { setMinimumSize(24, 14); }

void CColorButton::SetColor(int32_t colour) {
  colour_ = colour;
  update();
}

void CColorButton::SetSelected(bool on) {
  if (selected_ == on) return;
  selected_ = on;
  update();
}

void CColorButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect().adjusted(0, 0, -1, -1);
  if (selected_) {
    // Two raised edges, light above and left, shadow below and right.
    for (int i = 0; i < 2; ++i) {
      p.setPen(palette().color(QPalette::Light));
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(palette().color(QPalette::Dark));
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      r.adjust(1, 1, -1, -1);
    }
  }
  // Red is the lowest byte: 0x00FF8000 gives red 0, green 0x80 and blue 0xFF.
  const QColor c(colour_ & 0xFF, (colour_ >> 8) & 0xFF, (colour_ >> 16) & 0xFF);
  p.setPen(c);
  p.setBrush(c);
  p.drawRect(r);
}

CColorButton* place_colour_button(ui::qt::PageView& page, int id) {
  auto* b = new CColorButton(&page);
  b->setObjectName(QStringLiteral("c%1").arg(id));
  if (QWidget* old = page.control(id)) {
    // The swatch takes over the position, and the hidden button gives up its object name so that a
    // search by name finds only the swatch.
    b->setGeometry(old->geometry());
    old->hide();
    old->setObjectName(QString());
  }
  page.place(id, b);
  QObject::connect(b, &QPushButton::clicked, &page, [&page, id] { page.on_button(id); });
  return b;
}

}  // namespace srcgui::qt
