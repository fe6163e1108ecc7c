// chkcpp: the rule checker's C preprocessor.
//   chkcpp [-f RESPONSE-FILE] [options] [input [output]]
#include "checker/cpp/entries.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  return cpp::run_chkcpp(argc, argv);
}
