// The editor windows join the module when it is loaded into a program
// with a window: each new document gets its sub-window in the work area.
#include "ide/common/editor/editor_module.h"
#include "ide/common/editor/qt/editor_window.h"
#include "ide/common/editor/qt/file_dialogs_view.h"
#include "ide/common/editor/qt/find_files_view.h"
#include "ide/common/editor/qt/find_view.h"
#include "ide/common/editor/qt/keyword_list_view.h"
#include "ide/common/editor/qt/window_fonts_view.h"
#include "ide/common/shell/file_dialog.h"

namespace {
bool attach() {
  cmn::set_editor_window_layer(&cmn::qt::register_editor_frames, &cmn::qt::detach_editor_frames);
  cmn::EditorDialogs d;
  d.file_new = &cmn::qt::run_file_new_dialog;
  d.properties = &cmn::qt::run_file_info_dialog;
  d.window_font = &cmn::qt::run_window_font_dialog;
  d.find_in_files = &cmn::qt::show_find_files_dialog;
  d.find = &cmn::qt::show_find_dialog;
  d.keyword_list = &cmn::qt::run_keyword_list_dialog;
  cmn::set_editor_dialogs(d);
  cmn::set_chooser_runner(&cmn::qt::run_file_chooser);
  cmn::qt::connect_find_hooks();
  return true;
}
const bool g_registered = attach();
}  // namespace
