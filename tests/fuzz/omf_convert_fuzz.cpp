// Fuzz target of the readers of absolute modules (libFuzzer): the input
// converted by the four object-module converters and checked by the
// standby check.
#include <cstdint>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/convert/tools.h"
#include "toolchain/stbycheck/stby_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m513_fuzz::write_input("in.abs", data, size);
  m513_fuzz::run_tool(convert::omf2srec_main, {"omf2srec", "in"});
  m513_fuzz::run_tool(convert::omf2ihex_main, {"omf2ihex", "in"});
  m513_fuzz::run_tool(convert::omf2ehex_main, {"omf2ehex", "in"});
  m513_fuzz::run_tool(convert::omf2hex_main, {"omf2hex", "-I32", "-entry", "in"});
  m513_fuzz::run_tool(stby::stby_main, {"stbycheck", "in.abs"});
  return 0;
}
