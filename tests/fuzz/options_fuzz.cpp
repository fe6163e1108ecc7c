// Fuzz target of the option-file readers (libFuzzer): the input is read
// as an option file (-f) by the linker, the librarian, a converter and a
// HEX tool, each with no other input, so that only the option file and what
// it names are read. An input that names a device or /proc is not run: it
// could be read for ever.
#include <cstdint>
#include <string>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/convert/hex_adjust.h"
#include "toolchain/convert/tools.h"
#include "toolchain/lib/driver.h"
#include "toolchain/link/driver.h"
#include "toolchain/link/run_state.h"

namespace {

// A fresh run each time; the exit leaves it behind, as the tool's own
// ending does, and the next run frees it.
lnk::LinkRun* g_run = nullptr;

int link(int argc, char** argv) {
  delete g_run;
  g_run = new lnk::LinkRun;
  lnk::run_linker(*g_run, argc, argv);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* place : {"/dev", "/proc", "/sys", ".."})
    if (text.find(place) != std::string::npos) return 0;
  m513_fuzz::write_input("in.opt", data, size);
  m513_fuzz::run_tool(link, {"qlnk513s", "-cpu", "KQ51242", "-f", "in.opt"});
  m513_fuzz::run_tool(qlib::run_librarian, {"qlib513s", "-cpu", "KQ51242", "-f", "in.opt"});
  m513_fuzz::run_tool(convert::omf2srec_main, {"omf2srec", "-f", "in.opt"});
  m513_fuzz::run_tool(convert::srecadj_main, {"srecadj", "-f", "in.opt"});
  return 0;
}
