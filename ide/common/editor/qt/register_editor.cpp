// The editor windows join the module when it is loaded into a program
// with a window: each new document gets its sub-window in the work area.
#include "ide/common/editor/editor_module.h"
#include "ide/common/editor/qt/editor_window.h"

namespace {
const bool g_registered = (cmn::set_editor_window_layer(&cmn::qt::register_editor_frames), true);
}  // namespace
