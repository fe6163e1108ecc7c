// The monitor reads each emulator member makes its own way, behind the
// session exports the members share.
#pragma once

#include "targets/emu/records.h"

namespace emu {

// The monitor information into the session's cache (a hit sends nothing).
int read_monitor_information();
// The monitor environment into a caller's record; its unit flags are
// the session's.
int read_monitor_environment(MonEnvRecord& e);

}  // namespace emu
