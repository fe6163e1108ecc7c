// Fuzz target of the source analyser's front end (libFuzzer): the input
// is a preprocessed C source, analysed as anadrv runs it (the database
// files named) and then with the analysis-info letters and an error
// limit of 5, so that the recorder, the writer and the walk all see it.
#include <cstdint>

#include "analyzer/front/anacom.h"
#include "tests/fuzz/tool_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m513_fuzz::write_input("in.i", data, size);
  m513_fuzz::run_tool(ana::run_anacom, {"anacom", "-zva=xr=x.q", "-zva=dt=g.q", "-zva=cl=c.q", "in.i"});
  m513_fuzz::run_tool(ana::run_anacom, {"anacom", "-Xc", "-w7", "-zfe=oxvt", "-zfe=E5", "in.i"});
  return 0;
}
