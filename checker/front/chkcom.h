// chkcom: the rule checker's front end. It parses one preprocessed source
// with the compiler's front end under the checker's profile and prints
// the diagnostics, numbered for the checker, on standard output; it makes
// no code (the empty phases mp and co keep the compiler's frame).
#pragma once

namespace chk {

// The exit code: 0 clean, 1 warnings only, 2 errors, 3 fatal.
int run_chkcom(int argc, char** argv);

}  // namespace chk
