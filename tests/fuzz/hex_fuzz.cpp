// Fuzz target of the readers of S-format and Intel HEX files (libFuzzer):
// an input whose first byte is 'S' goes through the S-format readers (the
// cross converters srec2ihex and srec2ehex, and srecadj and srec2bin), any
// other through the Intel HEX ones (ihex2srec, ehex2srec, ihexadj,
// ihex2bin).
#include <cstdint>

#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/convert/hex_adjust.h"
#include "toolchain/convert/to_binary.h"
#include "toolchain/convert/tools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using m513_fuzz::run_tool;
  if (size > 0 && data[0] == 'S') {
    m513_fuzz::write_input("in.mhx", data, size);
    run_tool(convert::run_srec2ihex, {"srec2ihex", "in"});
    run_tool(convert::run_srec2ehex, {"srec2ehex", "-p", "0xFF,0x0,0xFFFF", "in"});
    run_tool(convert::run_srecadj, {"srecadj", "-ran", "0,0xFFFF", "in.mhx", "-o", "adj"});
    run_tool(convert::run_srec2bin, {"srec2bin", "-ran", "0,0xFFF", "in.mhx"});
  } else {
    m513_fuzz::write_input("in.hex", data, size);
    m513_fuzz::write_input("in.ehx", data, size);
    run_tool(convert::run_ihex2srec, {"ihex2srec", "in.hex"});
    run_tool(convert::run_ehex2srec, {"ehex2srec", "in"});
    run_tool(convert::run_ihexadj, {"ihexadj", "-ran", "0,0xFFFF", "in.hex"});
    run_tool(convert::run_ihex2bin, {"ihex2bin", "-ran", "0,0xFFF", "in.hex"});
  }
  return 0;
}
