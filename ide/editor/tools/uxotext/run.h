// One run of uxotext: the steps main takes, in their order.
#pragma once

#include "ide/editor/tools/uxotext/options.h"

namespace uxotext {

// Exit 0; 1 when the load, a keyword file or the save failed; 2 for a
// script that cannot be read or replayed.
int Run(const Options& options);

}  // namespace uxotext
