// chkdrv's options, read in two passes: the first gathers the driver's
// option files and the command line into one list of words, the second
// sets the run's settings from those words.
#pragma once

#include <string>
#include <vector>

#include "common/frame/analyser.h"
#include "toolchain/drivers/chkdrv/settings.h"

namespace chkdrv {

struct DriverRun : cap::Context {
  ChkdrvSettings settings;
  std::vector<std::string> gathered;  // the first pass's words, the program first
  bool no_arguments = false;          // either pass found none: the help is printed
};

// Both passes; false when memory ran out.
bool read_options(DriverRun& run, int argc, char** argv);

}  // namespace chkdrv
