// One run of uxotext: the steps main takes, in their order.
#pragma once

#include "ide/editor/tools/uxotext/options.h"

namespace uxotext {

// Exit 0, or 1 when the load or the save failed.
int Run(const Options& options);

}  // namespace uxotext
