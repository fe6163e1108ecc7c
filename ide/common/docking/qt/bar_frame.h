// A dockable bar's inside: its content within the margins of its side, and
// the splitter strip along its inner edge that drags the bar's thickness.
// A drag shows the tracker band (a rubber band over the main window);
// release or Enter accepts, Escape, a right press or a lost grab cancels;
// a double click on the strip toggles docked and floating.
#pragma once

#include <QWidget>
#include <functional>

#include "ide/common/docking/resize_bar.h"

class QRubberBand;

namespace cmn::qt {

class BarFrame : public QWidget {
  Q_OBJECT

 public:
  struct Hooks {
    // The work area the band stays in, in global coordinates.
    std::function<QRect()> work_area;
    // An accepted change of the docked size (the model holds it already).
    std::function<void(int change)> accepted;
    std::function<void()> toggle_docking;
    // Where the band is drawn (the main window), null: this bar.
    QWidget* band_parent = nullptr;
  };
  BarFrame(CResizeBar& bar, QWidget* content, Hooks hooks, QWidget* parent);

  // The bar's side changed: the margins follow.
  void side_changed();
  bool tracking() const { return bar_.tracking(); }
  QRubberBand* band() const { return band_; }

 signals:
  void resized(QSize size);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void stop(bool accept);
  void show_band();
  CResizeBar& bar_;
  Hooks hooks_;
  QRubberBand* band_ = nullptr;
};

}  // namespace cmn::qt
