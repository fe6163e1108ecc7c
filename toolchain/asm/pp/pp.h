// The assembler's preprocessor: the PP phase turns the source, with its
// include files, macros, repeats and conditional assembly, into the
// preprocessed source that the front end reads.
#pragma once

#include "toolchain/asm/run_context.h"

namespace qasm::pp {

struct Settings;

// Fills the preprocessor's settings from the run's option values.
void settings_from_options(const AsmRun& run, Settings& set);

// Pass 1 into the first-pass file, then pass 2 into work-file slot 4.
void preprocess(AsmRun& run);

}  // namespace qasm::pp
