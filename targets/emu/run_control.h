// The two run-control steps each emulator member takes its own way,
// behind the run exports the members share.
#pragma once

#include "targets/iface/records.h"

namespace emu {

// A step of the user program sent (over: through a call); 0 or -1.
int step_program(bool over);
// The execution status, read anew when anything ran or was reset since
// the last read; 0 or -1.
int read_program_status(WvdiExecStatus* out);

}  // namespace emu
