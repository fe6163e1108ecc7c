// The entries of the two programs, each the preprocessor with its
// profile; the fuzz target runs them in its process.
#pragma once

namespace cpp {

int run_chkcpp(int argc, char** argv);
int run_ppcores(int argc, char** argv);

}  // namespace cpp
