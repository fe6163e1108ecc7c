// Fuzz target of the simulator's loader of absolute modules (libFuzzer):
// the input loaded into a target that is not there, so that every write
// answers 0 and only the reading and its checks run.
#include <cstdint>

#include "tests/fuzz/tool_fuzz.h"
#include "tools/simrun/host.h"
#include "tools/simrun/machine_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m513_fuzz::write_input("in.abs", data, size);
  static const simrun::TargetModule none;
  bool ok = false;
  simrun::load_module(none, "in.abs", ok);
  return 0;
}
