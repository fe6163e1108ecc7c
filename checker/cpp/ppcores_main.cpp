// ppcores: the compiler driver's preprocessing step, the checker's
// preprocessor with the compiler's profile: a `#pragma asm` region is
// copied as it stands, for ccores reads it raw.
//   ppcores -f RESPONSE-FILE [input [output]]
#include "checker/cpp/ppcores.h"

#include "checker/cpp/driver.h"
#include "platform/paths.h"

namespace cpp {

int run_ppcores(int argc, char** argv) {
  static const Profile kCompiler{"Z4QN-16 Family MERIDAX C Preprocessor V30L17", AsmForm::kRaw};
  return run_preprocessor(argc, argv, kCompiler);
}

}  // namespace cpp

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  return cpp::run_ppcores(argc, argv);
}
