// Fuzz target of the librarian's readers (libFuzzer): an input that
// begins with a library header (0xE0) is checked (-c) and listed (-m); any
// other input is added to a new library as an object module (-a).
#include <cstdint>
#include <cstdio>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/lib/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0 && data[0] == 0xE0) {
    m513_fuzz::write_input("in.lib", data, size);
    m513_fuzz::run_tool(qlib::run_qlib513s, {"qlib513s", "-cpu", "KQ51242", "-c", "in"});
    m513_fuzz::run_tool(qlib::run_qlib513s, {"qlib513s", "-cpu", "KQ51242", "-m", "in.lst", "in"});
  } else {
    m513_fuzz::write_input("in.obj", data, size);
    std::remove("new.lib");
    m513_fuzz::run_tool(qlib::run_qlib513s, {"qlib513s", "-cpu", "KQ51242", "-a", "in.obj", "new"});
  }
  return 0;
}
