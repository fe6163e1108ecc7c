// The translation of the driver's options into the fixed arguments of its
// six phase programs: an ordered list of small steps, each filling the
// vectors for one group of options. What a source adds (its file names,
// -o, -name, the listing) comes behind them, in the pipeline.
#pragma once

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

struct TranslationStep {
  int number;  // the place of the step in the order
  void (*fill)(QccRun& run);
};

// The steps in their order: step 39 of the order, which closes each
// vector behind its last entry, is the end that each vector knows.
extern const TranslationStep kTranslation[38];

// Every step in turn. The CPU information is read (and -cpu required)
// only when the run names a source.
void translate(QccRun& run);

}  // namespace qcc
