// The custom bar on the host's tool bar: the numbered faces, the greying
// by the enabled flags and each button's tool tip.
#pragma once

#include <QPainter>
#include <QRect>

class QToolBar;
class QMainWindow;

namespace tbar {

class CustomBar;

namespace qt {

// Draws button number's face (a 16 x 15 plate with its number in
// segment strokes, so no font decides how it looks).
void draw_face(QPainter& p, const QRect& target, int number);
// The host's tool bar of the custom bar in the main window, or null.
QToolBar* find_bar(QMainWindow* main);
// The buttons' states and tool tips from the module object.
void apply(QToolBar& bar, const CustomBar& model);
// Registers the faces and the view with the module (done when the module
// loads).
void install();

}  // namespace qt
}  // namespace tbar
