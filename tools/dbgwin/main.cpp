// dbgwin: a windowed host playing the IDE's main window around the
// debugger module. It opens a debug session on TARGET as the IDE does,
// shows the debug windows in its work area, types the -c lines into the
// command window and runs FILE as a procedure file; then a person (or the
// UI script M513_UI_SCRIPT names) goes on until the window closes.
//
//   dbgwin [--chip N] [--answer yes|no] [--setup FILE] TARGET [-c LINE]... [FILE]
//
// Exit code 0; 1 when a line showed an error or fatal message; 2 when the
// command line is wrong or the module or the session cannot open.
#include <unistd.h>

#include <cstdio>

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/module/module_exports.h"
#include "debugger/engine/commands/session_handlers.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/core/windows/window_list.h"
#include "platform/paths.h"
#include "tools/dbgwin/ide_stand_ins.h"
#include "tools/dbgwin/main_window.h"
#include "tools/dbgwin/options.h"
#include "tools/dbgwin/session.h"

#include <QApplication>

#include "common/ui/qt/runner.h"

namespace {

int usage(const std::string& why) {
  std::fprintf(stderr, "dbgwin: %s\n%s\n", why.c_str(), dbgwin::kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  dbgwin::Options options;
  std::string error;
  if (!dbgwin::parse_options(argc, argv, options, error)) return usage(error);
  if (!options.file.empty() && ::access(batch_file_name(options.file.c_str()).c_str(), R_OK) != 0)
    return usage("cannot read " + options.file);
  QApplication app(argc, argv);
  dbgwin::MainWindow window(options);
  ui::qt::RunnerInstall runner(&window, [&window](int id) { window.command(id); });
  dbgwin::set_output_sink([&window](const std::string& text) { window.output(text); });
  window.show();
  if (!dbgwin::open_session(options, error)) {
    std::fprintf(stderr, "dbgwin: %s\n", error.c_str());
    dbgwin::set_output_sink(nullptr);
    return 2;
  }
  bool ended = false;
  window.set_on_close([&ended] {
    if (!ended) dbgwin::end_session();
    ended = true;
  });
  if (CDebKindHolder* command = DebKindHolder(kKindCommand)) command->OpenWindow({}, nullptr);
  for (const std::string& line : options.lines) {
    window.type_line(line);
    window.sink().pump();
    if (window.end_requested()) break;
  }
  if (!options.file.empty() && !window.end_requested()) window.type_line("BATCH \"" + options.file + "\"");
  int status = 0;
  if (!window.end_requested()) {
    runner.start();
    status = app.exec();
  }
  if (!ended) {
    ended = true;
    dbgwin::end_session();
  }
  dbgwin::set_output_sink(nullptr);
  (void)status;
  return window.failed() ? 1 : 0;
}
