// ccores: compiles one preprocessed C source into assembly source, in the
// phases parser, mp (when optimising) and co.
#pragma once

#include <string>
#include <vector>

namespace cc {

// The program's entry: the exit code (0, 1 warnings, 2 errors, 3 fatal).
int run_ccores(int argc, char** argv);

}  // namespace cc
