// anacom: the source analyser's front end. It parses one preprocessed
// source with the compiler's front end under the analyser's profile and
// writes what the source declares, references and calls into the
// analysis database files xref.q, grf.q and xcall.q.
#pragma once

namespace ana {

// The exit code: 0 clean, 1 warnings only, 2 errors (no database), 3 fatal.
int run_anacom(int argc, char** argv);

}  // namespace ana
