// The views of the windows this library has, registered for the frame
// host to make.
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/main/command/qt/command_view.h"
#include "debugger/windows/main/terminal/qt/terminal_view.h"

void DebRegisterWindowViews() {
  static bool done = false;
  if (done) return;
  done = true;
  DebRegisterCommandView();
  DebRegisterTerminalView();
}
