// The session of the emulator members on the monitor protocol: the
// reads each member makes its own way, behind the exports they share,
// and the communication maxima from the member's profile.
#pragma once

#include "targets/emu/command.h"
#include "targets/emu/records.h"

namespace emu {

// The monitor information into the session's cache (a hit sends nothing).
int read_monitor_information();
// The monitor environment into a caller's record; its unit flags are
// the session's.
int read_monitor_environment(MonEnvRecord& e);
// The record of a monitor environment reply (command 0xF4) but for its
// flag bytes, which each member reads its own way.
void monitor_environment_from(Command& c, MonEnvRecord& e);
// The communication maxima of a device type (others leave them).
int set_com_maxima(int device_type);

}  // namespace emu
