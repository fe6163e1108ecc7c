// Fuzz target of the option-file readers (libFuzzer): the input is read
// as an option file (-f) by the linker, the librarian, a converter and a
// HEX tool, each with no other input, so that only the option file and what
// it names are read. An input with a path separator is not run: it could
// name a device that is read for ever, or an output outside the fuzz
// folder.
#include <cstdint>
#include <string>

#include "tests/fuzz/link_entry.h"
#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/convert/hex_adjust.h"
#include "toolchain/convert/tools.h"
#include "toolchain/lib/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (text.find_first_of("/\\") != std::string::npos) return 0;
  m513_fuzz::write_input("in.opt", data, size);
  m513_fuzz::run_tool(m513_fuzz::run_link, {"qlnk513s", "-cpu", "KQ51242", "-f", "in.opt"});
  m513_fuzz::run_tool(qlib::run_qlib513s, {"qlib513s", "-cpu", "KQ51242", "-f", "in.opt"});
  m513_fuzz::run_tool(convert::run_omf2srec, {"omf2srec", "-f", "in.opt"});
  m513_fuzz::run_tool(convert::run_srecadj, {"srecadj", "-f", "in.opt"});
  return 0;
}
