// The debug windows' output paths: lines through the command window (its
// document, and with "view" its offscreen Qt view too) and characters
// through the terminal window's grid (with "view" its widget too).
//
//   debug_windows_bench command|terminal model|view COUNT
//
// Prints the nanoseconds a line (or a character) of the first and of the
// last tenth took: a flat cost keeps them alike.
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/terminal/terminal_doc.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/main/command/qt/command_view.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Step>
void timed(long count, const char* unit, Step&& step) {
  const long tenth = std::max(1L, count / 10);
  double first = 0, last = 0;
  for (long n = 0; n < count; ++n) {
    const auto t0 = Clock::now();
    step(n);
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    if (n < tenth) first += ns;
    if (n >= count - tenth) last += ns;
  }
  std::printf("%ld %ss: first tenth %.0f ns/%s, last tenth %.0f ns/%s\n", count, unit, first / tenth, unit,
              last / tenth, unit);
}

int command(bool view, long lines) {
  CCmdDoc doc;
  std::unique_ptr<CCmdView> widget;
  if (view) widget = std::make_unique<CCmdView>(doc);
  timed(lines, "line", [&doc](long n) {
    doc.output(kOutLine, "line " + std::to_string(n) + " of the bench's output, as a command prints it");
  });
  return doc.output_text().size() <= kOutputTrimAt + 128 ? 0 : 1;
}

int terminal(bool view, long chars) {
  CTermDoc::SetScreenCells([] { return std::pair{160, 60}; });
  CTermDoc doc;
  if (!doc.OnCreateViews()) return 1;
  std::unique_ptr<GridWidget> widget;
  if (view) {
    widget = std::make_unique<GridWidget>(doc.grid());
    widget->resize(800, 600);
  }
  static const char kText[] = "The quick brown fox jumps over the lazy dog 0123456789\r\n";
  DebWindowRequest r;
  r.kind = kTerminalCharacter;
  timed(chars, "char", [&](long n) {
    r.value = static_cast<unsigned char>(kText[n % (sizeof kText - 1)]);
    doc.Control(r);
  });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: debug_windows_bench command|terminal model|view COUNT\n");
    return 2;
  }
  const std::string what = argv[1];
  const bool view = std::string(argv[2]) == "view";
  const long count = std::atol(argv[3]);
  std::unique_ptr<QApplication> app;
  if (view) app = std::make_unique<QApplication>(argc, argv);
  return what == "command" ? command(view, count) : terminal(view, count);
}
