// What the window system's side of the module offers the shell: the main
// window the host registered, serving its events while a tool runs, and
// the tools page. The Qt views register it when the module is loaded; a
// build without them, or a host without a window (hqrun), has none and
// the models work alone.
#pragma once

#include <cstdint>
#include <functional>

namespace cmn {

class CToolTree;

struct WindowSystem {
  // The main window the host registered, 0 when there is none.
  std::function<intptr_t()> main_window;
  // Serves the events once; false when there is no event loop to serve.
  std::function<bool()> pump;
  // The tools page's view over the tree; shown in the project bar when
  // the page is switched on.
  std::function<void(CToolTree& tools, bool shown)> make_tools_page;
  std::function<void()> drop_tools_page;
  // Some child window of the work area is active (an editor's or a
  // debugger's).
  std::function<bool()> child_active;
};

void register_window_system(const WindowSystem* system);
const WindowSystem* window_system();

}  // namespace cmn
