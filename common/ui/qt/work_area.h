// The work area of a main window (its sub-windows) as the user moves
// between them: the sub-window last clicked or focused is the active one,
// with or without a window manager. Without one the main window never
// becomes the active window by itself, and then a click on a sub-window
// activates nothing: the click does it here, and asks for the keyboard
// focus a window manager would have given.
#pragma once

class QMdiArea;

namespace ui::qt {

// For the life of the area.
void follow_user_activation(QMdiArea& area);

}  // namespace ui::qt
