// A run of the preprocessor: its command line (a response file first),
// the pipeline of steps and the exit code. chkcpp and ppcores are this
// entry with their profiles.
#pragma once

#include "checker/cpp/run_state.h"

namespace cpp {

// Exit code: 0, 1 after warnings, 2 after errors, 3 after a fatal stop or
// a file that cannot be opened.
int run_preprocessor(int argc, char** argv, const Profile& profile);

}  // namespace cpp
