// The IDE's frame widgets as the modules reach them: the main window and
// its work area, which a module places its windows in. One shared library
// of the process holds them, so that the host and every module it loads
// see the same.
#pragma once

class QMainWindow;
class QMdiArea;

namespace ide::qt {

struct FrameWidgets {
  QMainWindow* main = nullptr;
  QMdiArea* area = nullptr;
};

// The host registers its widgets before it loads the modules and
// withdraws them (null, null) when they go.
void register_frame_widgets(QMainWindow* main, QMdiArea* area);
FrameWidgets frame_widgets();

// Gives the keys to the work area's current child window, as a child
// frame given the focus passes it to its view: the main window is made
// the active one (a modeless dialog that hid may have left none), then
// the child's widget takes the focus, or the first of its widgets that
// takes any. Nothing without a child.
void focus_current_child();

}  // namespace ide::qt
