// qasm513s: the cross assembler of the Z4QN-16 family.
#include <exception>
#include <new>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/run_state.h"

int main(int argc, char** argv) {
  // Services that know their routine name report running out of memory
  // themselves; anything else that escapes still ends as a fatal message
  // with the work files removed, never as an abort.
  try {
    qasm::run_assembler(argc, argv);
  } catch (const std::bad_alloc&) {
    qasm::report_fatal(qasm::the_run(), qasm::Msg::kNoMemory, "main");
  } catch (const std::exception&) {
    qasm::report_fatal(qasm::the_run(), qasm::Msg::kInternalError, "main");
  }
}
