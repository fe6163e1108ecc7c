// The colour button: a push button showing its colour as a framed swatch;
// a click (or Enter while it has the focus) opens the colour dialog
// through the runner, and a colour taken there shows at once.
#pragma once

#include <QPushButton>

#include "ide/manager/projectwindow/environment_dialog/general/end_msg_color.h"

namespace manager::qt {

class ColorButton : public QPushButton {
  Q_OBJECT
 public:
  ColorButton(CManColorButton& model, QWidget* parent);
  CManColorButton& model() const { return m_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CManColorButton& m_;
};

}  // namespace manager::qt
