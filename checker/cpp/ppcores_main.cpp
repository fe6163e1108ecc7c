// ppcores: the compiler driver's preprocessing step, the checker's
// preprocessor with the compiler's profile.
//   ppcores -f RESPONSE-FILE [input [output]]
#include "checker/cpp/entries.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  return cpp::run_ppcores(argc, argv);
}
