// dbgwin: a windowed host playing the IDE's main window around the
// debugger module. It opens a debug session on TARGET as the IDE does,
// shows the debug windows in its work area, types the -c lines into the
// command window and runs FILE as a procedure file; then a person (or the
// UI script M513_UI_SCRIPT names) goes on until the window closes.
//
//   dbgwin [--chip CODE] [--answer yes|no] [--setup FILE] TARGET [-c LINE]... [FILE]
//
// A -c line ".terminal TEXT" (with \r, \n and \t) or ".terminal-binary
// FORMAT VALUE" plays another module feeding the terminal window through
// the module's exports.
//
// Exit code 0; 1 when a line showed an error or fatal message; 2 when the
// command line is wrong or the module or the session cannot open; 3 when
// the module ended the session on a fatal message. --help prints the
// usage and exits 0.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "common/ui/qt/framework_start.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/commands/session_handlers.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/core/windows/window_list.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "tools/dbgwin/ide_stand_ins.h"
#include "tools/dbgwin/main_window.h"
#include "tools/dbgwin/options.h"
#include "tools/dbgwin/session.h"
#include "tools/dbgwin/window_lines.h"

#include <QApplication>

#include "common/ui/model/answers.h"
#include "common/ui/model/busy.h"
#include "common/ui/qt/runner.h"

namespace dbgwin {

// The host's own lines; false for a line the command window takes.
bool run_host_line(const std::string& line) {
  static constexpr std::string_view kText = ".terminal ", kBinary = ".terminal-binary ";
  if (line.rfind(kBinary, 0) == 0) {
    char* end = nullptr;
    const long format = std::strtol(line.c_str() + kBinary.size(), &end, 0);
    const unsigned long value = std::strtoul(end, &end, 0);
    UxDebPutTerminalBinary(static_cast<int>(format), static_cast<int>(static_cast<uint32_t>(value)));
    return true;
  }
  if (line.rfind(kText, 0) != 0) return false;
  for (size_t i = kText.size(); i < line.size(); ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      switch (line[++i]) {
        case 'r': c = '\r'; break;
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        default: c = line[i]; break;
      }
    }
    UxDebPutTerminalAscii(static_cast<unsigned char>(c));
  }
  return true;
}

}  // namespace dbgwin

namespace {

inline constexpr int kExitSessionLost = 3;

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
  if (options.help) {
    std::printf("%s\n", dbgwin::kUsage);
    return 0;
  }
  if (!options.file.empty() && ::access(batch_file_name(options.file.c_str()).c_str(), R_OK) != 0)
    return usage("cannot read " + options.file);
  std::optional<ui::qt::FrameworkStartGuard> guard(std::in_place, "dbgwin");
  QApplication app(argc, argv);
  guard.reset();
  // A UI script's question without its answer ends the program at once:
  // the work set-up file goes first.
  ui::set_abandon_cleanup(&plat::remove_cleanup_files);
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
  // The typed lines are echoed in the command window, as the console
  // host echoes them; CMD ECHO turns it off.
  if (CDebCore* core = DebGetCore()) core->setup().environment().command_echo = 1;
  window.open_default_windows(!dbgwin::setup_kept_windows());
  // The typed lines need the command window; one the set-up reopened
  // keeps its place in the window order.
  if (CDebKindHolder* command = DebKindHolder(kKindCommand); command && !command->FindDocument(nullptr))
    command->OpenWindow({}, nullptr);
  for (const std::string& line : options.lines) {
    if (!dbgwin::run_host_line(line) && !dbgwin::run_window_line(line)) window.type_line(line);
    window.sink().pump();
    if (window.end_requested()) break;
  }
  if (!options.file.empty() && !window.end_requested()) window.type_line("BATCH \"" + options.file + "\"");
  int status = 0;
  if (!window.end_requested()) {
    // A run a menu started goes on in the engine's thread: the UI script
    // waits for its end.
    ui::set_busy_probe([] {
      const CDebCore* core = DebGetCore();
      return core != nullptr && (core->IsExecuting() != 0 || core->IsTargetRunning() != 0);
    });
    runner.start();
    status = app.exec();
    ui::set_busy_probe(nullptr);
  }
  if (!ended) {
    ended = true;
    dbgwin::end_session();
  }
  dbgwin::set_output_sink(nullptr);
  (void)status;
  if (!window.session_lost().empty()) {
    std::fprintf(stderr, "dbgwin: the debug session ended after %s\n", window.session_lost().c_str());
    return kExitSessionLost;
  }
  return window.failed() ? 1 : 0;
}
