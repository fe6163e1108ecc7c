// The commands of the hardware targets (the emulator and the ROM
// monitor): the communication device, and the stand-ins bound to the
// target as the debugger's register reads and run-control breaks are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/simrun/host.h"

namespace simrun {

// Whether a module name is a hardware target's.
bool is_device_target(const std::string& name);
// The ROM monitor: its code breaks are software breaks of its own slots.
bool is_monitor_target(const std::string& name);

// Binds the stand-ins' register reads and code breaks to the module.
void bind_device_stand_ins(const TargetModule& module);

// device rs PATH BAUD [FRAMING] | lan HOST | usb | close | timeout MS |
// log on|off; nullopt for other words.
std::optional<std::string> device_command(const TargetModule& module, const std::vector<std::string>& words, bool& ok);

// The temporary breaks the target asked for, cancelled after a stop.
void cancel_temporary_breaks(const TargetModule& module);

}  // namespace simrun
