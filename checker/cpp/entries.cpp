#include "checker/cpp/entries.h"

#include "checker/cpp/driver.h"

namespace cpp {

namespace {

// The checker's front end reads a `#pragma asm` region as asm statements;
// ccores reads it raw.
constexpr Profile kChecker{"QT/Z4QN Family MERIDAX C Verifier CPP V30L14", AsmForm::kAsmStatements};
constexpr Profile kCompiler{"Z4QN-16 Family MERIDAX C Preprocessor V30L17", AsmForm::kRaw};

}  // namespace

int run_chkcpp(int argc, char** argv) { return run_preprocessor(argc, argv, kChecker); }
int run_ppcores(int argc, char** argv) { return run_preprocessor(argc, argv, kCompiler); }

}  // namespace cpp
