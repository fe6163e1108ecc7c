// Fuzz target of the rule checker's front end (libFuzzer): the input is a
// preprocessed C source, checked with every check item on and then with
// none under the ANSI mode and a syntax-error limit of 5, so that the
// check sites, the policy and the checker's numbering all see it.
#include <cstdint>

#include "checker/front/chkcom.h"
#include "tests/fuzz/tool_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m513_fuzz::write_input("in.i", data, size);
  m513_fuzz::run_tool(chk::run_chkcom,
                      {"chkcom", "-ht;e;m;c;s0;s1;s2;s3;s4;s5;s6;s7;pa;pn;q", "in.i", "out.asm"});
  m513_fuzz::run_tool(chk::run_chkcom, {"chkcom", "-Xc", "-zfe=E5", "in.i", "out.asm"});
  return 0;
}
