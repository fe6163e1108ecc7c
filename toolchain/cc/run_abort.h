// Ctrl-C (or the abort event) during a run of ccores: the front end's
// test, which the code output makes too.
#pragma once

#include "toolchain/cc/run_state.h"
