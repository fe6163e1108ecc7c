// Fuzz target of the readers of absolute modules (libFuzzer): the input
// converted by the four object-module converters and checked by the
// standby check.
#include <cstdint>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/convert/tools.h"
#include "toolchain/stbycheck/stby_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m513_fuzz::write_input("in.abs", data, size);
  m513_fuzz::run_tool(convert::run_omf2srec, {"omf2srec", "in"});
  m513_fuzz::run_tool(convert::run_omf2ihex, {"omf2ihex", "in"});
  m513_fuzz::run_tool(convert::run_omf2ehex, {"omf2ehex", "in"});
  m513_fuzz::run_tool(convert::run_omf2hex, {"omf2hex", "-I32", "-entry", "in"});
  m513_fuzz::run_tool(stby::run_stbycheck, {"stbycheck", "in.abs"});
  return 0;
}
