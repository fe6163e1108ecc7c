/*
 * Draws a push button bevel with the model's colour as a framed swatch on top. Mouse clicks and
 * Enter meet in the one clicked handler, which lets the model choose and repaints if it reports
 * success. The colour is read from the model at each paint, so no copy here can fall behind.
 */
#include "ide/manager/projectwindow/qt/environment_dialog/general/color_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace manager::qt {

ColorButton::ColorButton(CManColorButton& model, QWidget* parent) : QPushButton(parent), m_(model) {
  // A push button in a dialog is auto-default on its own; with that off, focus here does not take
  // the default mark from OK.
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (m_.Choose()) repaint();
  });
}

void ColorButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  p.drawControl(QStyle::CE_PushButtonBevel, option);
  const QRect inner = rect().adjusted(4, 4, -4, -4);
  // Red is the lowest byte, then green, then blue: 0x00FF00 gives QColor(0, 255, 0), and 0xFF0000
  // gives blue.
  const uint32_t c = m_.color;
  p.fillRect(inner, QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                           static_cast<int>((c >> 16) & 0xFF)));
  p.setPen(Qt::black);
  // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk
  // by one to stay on the swatch.
  p.drawRect(inner.adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = inner.adjusted(2, 2, -2, -2);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
  // Enter chooses a colour here instead of closing the dialog.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace manager::qt
