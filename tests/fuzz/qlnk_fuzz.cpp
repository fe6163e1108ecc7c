// Fuzz target of the linker's readers (libFuzzer): an input that begins
// with a library header (0xE0) is searched as a library for the references
// of a small object (uses.obj, built with the target); any other input is
// linked as an object module, with the map and cross-reference lists, so
// that the lists' reading of the load module runs too.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/link_entry.h"
#include "tests/fuzz/tool_fuzz.h"
#include "tests/fuzz/uses_object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0 && data[0] == 0xE0) {
    m513_fuzz::write_input("in.lib", data, size);
    m513_fuzz::write_input("uses.obj", m513_fuzz::kUsesObject, sizeof m513_fuzz::kUsesObject);
    m513_fuzz::run_tool(m513_fuzz::run_link,
                        {"qlnk513s", "-cpu", "KQ51242", "-Xm", "-l", "in", "-el", "_sub=in", "-o", "p.abs", "uses.obj"});
  } else {
    m513_fuzz::write_input("in.obj", data, size);
    m513_fuzz::run_tool(m513_fuzz::run_link, {"qlnk513s", "-cpu", "KQ51242", "-ml", "-xl", "-o", "p.abs", "in.obj"});
  }
  return 0;
}
