// The converter's command line, read by the older option analyser.
#pragma once

#include "run_state.h"

namespace qscv {

enum class OptionsEnd { kGo, kExitThree };

// Reads the command line (and the option files it names) into the run's
// settings; kExitThree after a -Xw number no warning has.
OptionsEnd read_options(Run& run, int argc, char** argv);

// The help listing of the last analysis: the brief rows (mask 1) or all.
void print_help(bool full);

}  // namespace qscv
