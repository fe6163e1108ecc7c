// chkcpp: the rule checker's C preprocessor.
//   chkcpp [-f RESPONSE-FILE] [options] [input [output]]
#include "checker/cpp/driver.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  static const cpp::Profile kChecker{"QT/Z4QN Family MERIDAX C Verifier CPP V30L14", cpp::AsmForm::kAsmStatements};
  return cpp::run_preprocessor(argc, argv, kChecker);
}
