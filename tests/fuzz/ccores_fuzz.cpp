// Fuzz target of the compiler's readers (libFuzzer): the input is read as
// ccores's response file (its options and switches, the back end's words)
// and as its binary message file (-zfe=Mb, dumped with -zfe=Md). A
// response file with a path separator is not run: it could name a device
// that is read for ever, or an output outside the fuzz folder.
#include <cstdint>
#include <string>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/cc/cc_main.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  m513_fuzz::write_input("in.msg", data, size);
  m513_fuzz::run_tool(cc::run_ccores, {"ccores", "-zfe=Mbin.msg", "-zfe=Md", "-zcom=s", "/dev/null"});
  if (text.find_first_of("/\\") != std::string::npos) return 0;
  m513_fuzz::write_input("in.rsp", data, size);
  m513_fuzz::run_tool(cc::run_ccores, {"ccores", "-f", "in.rsp", "/dev/null"});
  return 0;
}
