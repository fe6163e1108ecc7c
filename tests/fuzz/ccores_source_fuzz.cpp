// Fuzz target of the compiler's source reader (libFuzzer): the input is a
// preprocessed C source, compiled as the language modes A and C read it
// (the second with a syntax-error limit of 5 and block comments accepted),
// so that the lexer, the directive lines and pragmas, and the parser with
// its recovery all see it.
#include <cstdint>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/cc/cc_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m513_fuzz::write_input("in.c", data, size);
  m513_fuzz::run_tool(cc::run_ccores, {"ccores", "in.c", "out.s"});
  m513_fuzz::run_tool(cc::run_ccores, {"ccores", "-Xc", "-zfe=E5", "-zfe=Lacceptcomment", "in.c", "out.s"});
  return 0;
}
