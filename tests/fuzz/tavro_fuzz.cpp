// Fuzz target of the stack-usage tool (libFuzzer): the input is a
// stack-usage listing, reported in every format, with the route marks,
// and written as a merged listing that is read back.
#include <cstdint>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/utils/tavrotool/tavro_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using m513_fuzz::run_tool;
  m513_fuzz::write_input("in.stk", data, size);
  const auto entry = tavro::tavro_entry;
  run_tool(entry, {"tavrotool", "-all", "in.stk"});
  // The trees print every route, so their size is exponential in a
  // listing's depth: only short inputs go through them.
  if (size < 512) {
    run_tool(entry, {"tavrotool", "-long", "-all", "-fileinf", "in.stk"});
    run_tool(entry, {"tavrotool", "-line", "in.stk"});
  }
  run_tool(entry, {"tavrotool", "-va", "-maxroute", "-info", "-all", "in.stk"});
  run_tool(entry, {"tavrotool", "-va", "-list", "in.stk"});
  run_tool(entry, {"tavrotool", "-mli", "-o", "merged.stk", "in.stk"});
  run_tool(entry, {"tavrotool", "-all", "-info", "in.stk", "merged.stk"});
  return 0;
}
