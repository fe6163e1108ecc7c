/*
 * Draws the custom bar's button faces and keeps the host's tool bar in step with the model.
 * Loading the module runs install(), which registers a face painter for each button, the one View
 * object and the dialogs. The model then reaches the screen through View::refresh(), which finds
 * the bar by its object name and passes it to apply() for texts, tips and enabled states. The view
 * also minimises and restores the main window around a run.
 */
#include "ide/addins/tbar/qt/bar_view.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <string>

#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"
#include "ide/addins/tbar/model/custom_bar.h"
#include "ide/addins/tbar/qt/parameter_view.h"
#include "ide/addins/tbar/qt/settings_view.h"
#include "ide/shared/qt/frame_widgets.h"

namespace tbar::qt {
namespace {

// Segments a-g of each digit, bit 0 = a.
constexpr unsigned kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void draw_digit(QPainter& p, QRectF box, int digit) {
  const unsigned s = kSegments[digit];
  const qreal l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), m = (t + b) / 2;
  // In the order of the segment bits a to g: top, upper right, lower right, bottom, lower left,
  // upper left, middle.
  const QLineF lines[7] = {{l, t, r, t}, {r, t, r, m}, {r, m, r, b}, {l, b, r, b},
                           {l, m, l, b}, {l, t, l, m}, {l, m, r, m}};
  for (int i = 0; i < 7; ++i)
    if (s & (1u << i)) p.drawLine(lines[i]);
}

class View final : public BarView {
 public:
  void refresh(const CustomBar& model) override {
    QMainWindow* main = ide::qt::frame_widgets().main;
    QToolBar* bar = find_bar(main);
    if (!bar) return;
    // The host docks every bar in the top row, where ten more buttons
    // would be pushed out of sight behind the row's overflow: the custom
    // bar starts a row of its own.
    if (!bar->property("m513_own_row").toBool()) {
      // The mark stays on the bar itself, so later refreshes neither add a second break nor
      // disturb a place the user has given it. It is set even when the bar is docked elsewhere.
      bar->setProperty("m513_own_row", true);
      if (main->toolBarArea(bar) == Qt::TopToolBarArea) main->insertToolBarBreak(bar);
    }
    apply(*bar, model);
  }
  void minimise_main(bool minimised) override {
    QMainWindow* main = ide::qt::frame_widgets().main;
    if (!main) return;
    if (minimised) {
      // Read before minimising, because the restore has to choose between maximised and normal.
      was_maximised_ = main->isMaximized();
      main->showMinimized();
    } else if (was_maximised_) {
      main->showMaximized();
    } else {
      main->showNormal();
    }
  }

 private:
  bool was_maximised_ = false;
};

}  // namespace

void draw_face(QPainter& p, const QRect& target, int number) {
  // The plate keeps the 16 x 15 proportion inside whatever size is asked.
  const qreal unit = std::min(target.width() / 16.0, target.height() / 15.0);
  const QRectF plate(target.left() + (target.width() - 16 * unit) / 2,
                     target.top() + (target.height() - 15 * unit) / 2, 16 * unit, 15 * unit);
  p.setPen(QPen(QColor(64, 64, 96), unit));
  p.setBrush(QColor(232, 236, 248));
  // Pulled in by half the pen's width so that the outline stays inside the plate.
  p.drawRoundedRect(plate.adjusted(unit / 2, unit / 2, -unit / 2, -unit / 2), 2 * unit, 2 * unit);
  p.setPen(QPen(QColor(16, 32, 128), 1.6 * unit, Qt::SolidLine, Qt::RoundCap));
  const qreal top = plate.top() + 3 * unit, bottom = plate.bottom() - 3 * unit;
  // One digit is 5 units wide in the middle of the 16. The other branch draws a fixed 1 and 0,
  // each 4 units wide, so it fits number 10 alone.
  if (number < 10) {
    draw_digit(p, QRectF(QPointF(plate.left() + 5.5 * unit, top), QPointF(plate.left() + 10.5 * unit, bottom)),
               number);
  } else {
    draw_digit(p, QRectF(QPointF(plate.left() + 3 * unit, top), QPointF(plate.left() + 7 * unit, bottom)), 1);
    draw_digit(p, QRectF(QPointF(plate.left() + 8.5 * unit, top), QPointF(plate.left() + 12.5 * unit, bottom)),
               0);
  }
}

QToolBar* find_bar(QMainWindow* main) {
  if (!main) return nullptr;
  // The name is built from the control id, giving bar59440; the host's bar must carry exactly this
  // object name to be found.
  return main->findChild<QToolBar*>(QStringLiteral("bar%1").arg(kBarControlId));
}

// Buttons are numbered by their order on the bar. Separators take no number, and actions after the
// tenth are left as they are.
void apply(QToolBar& bar, const CustomBar& model) {
  int number = 0;
  for (QAction* a : bar.actions()) {
    if (a->isSeparator()) continue;
    if (++number > kButtons) break;
    std::string tip;
    model.tooltip(button_id(number), tip);
    a->setText(QString::number(number));
    a->setToolTip(ui::qt::text(std::string_view(tip)));
    a->setEnabled(model.flag(number) == 1);
  }
}

void install() {
  // Static because the registered pointer is used long after this function returns.
  static View view;
  // Each painter captures its number by value, since it draws after the loop has ended.
  for (int n = 1; n <= kButtons; ++n)
    ui::qt::register_icon(static_cast<int>(button_id(n)), [n](QPainter& p, const QRect& r) { draw_face(p, r, n); });
  register_bar_view(&view);
  install_parameter_dialog();
  install_settings_dialogs();
}

namespace {
// The module's views join it as it is loaded.
const bool kInstalled = (install(), true);
}  // namespace

}  // namespace tbar::qt
