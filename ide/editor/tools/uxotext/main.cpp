// uxotext: the editor control's text engine from a shell. Loads a file
// with character-code detection, finds, replaces, replays edit scripts,
// prints lines, marks and undo stacks, and saves with conversion and a
// backup. Exit 0, 1 when the load, a keyword file or the save failed, 2
// for a bad option or script.
#include <cstdio>
#include <string>

#include "ide/editor/tools/uxotext/options.h"
#include "ide/editor/tools/uxotext/run.h"
#include "platform/paths.h"
#include "platform/signals.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  // SIGXFSZ and SIGPIPE ignored: a save past a size limit fails as a write.
  plat::SignalSetup signals;
  signals.crash_text = "uxotext: internal error\n";
  plat::install_signals(signals);
  uxotext::Options options;
  std::string error;
  if (!uxotext::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "uxotext: %s\n%s", error.c_str(), uxotext::Usage().c_str());
    return 2;
  }
  return uxotext::Run(options);
}
