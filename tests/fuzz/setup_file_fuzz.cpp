// Fuzz target of the set-up file readers (libFuzzer): the input is a
// set-up file (".sup") read by the debugger as a session's start reads it
// (the debug type, the device, the start batch, the window sections, the
// information and change flags) and by the monitor loader module. Nothing
// may be read or written outside a buffer; a file that is not whole is
// refused with its error, never half taken.
#include <cstddef>
#include <cstdint>

#include "debugger/core/state/setup_record.h"
#include "debugger/engine/errors.h"
#include "targets/montools/wvboot/boot_setup.h"
#include "tests/fuzz/tool_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  m513_fuzz::write_input("t.sup", data, size);
  err_clear();
  {
    CDebSetup setup;
    setup.Load("t.sup");
    setup.ReadInformation("t.sup");
    setup.ReadChangeFlag("t.sup");
  }
  err_clear();
  wvboot::BootSetup boot;
  int error = 0;
  wvboot::read_boot_setup("t.sup", boot, &error);
  return 0;
}
