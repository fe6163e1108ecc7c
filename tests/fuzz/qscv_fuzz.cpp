// Fuzz target of the assembler source converter (libFuzzer): the input is
// converted as an assembler source, with the upper-case and Shift-JIS
// switches, and as a C source with its __asm strings; each output is
// converted once more.
#include <cstdint>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/utils/qscv513s/converter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using m513_fuzz::run_tool;
  m513_fuzz::write_input("in.asm", data, size);
  m513_fuzz::write_input("in.c", data, size);
  const auto entry = qscv::qscv_entry;
  run_tool(entry, {"qscv513s", "-XV", "-o", "out.asm", "in.asm"});
  run_tool(entry, {"qscv513s", "-XV", "-BC", "-SJIS", "-o", "again.asm", "out.asm"});
  run_tool(entry, {"qscv513s", "-XV", "-Xasm", "-@asm", "-o", "out.c", "in.c"});
  return 0;
}
