#include "platform/paths.h"
#include "platform/signals.h"
#include "tavro_main.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  // A write into a closed pipe or past the file-size limit fails as a
  // write, which the run reports, and a crash removes the work files;
  // an interrupt still ends the tool at once.
  plat::install_signals(plat::SignalSetup{});
  return tavro::tavro_entry(argc, argv);
}
