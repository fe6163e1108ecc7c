// The command line of dbgrun:
//
//   dbgrun [--chip CODE] [--answer yes|no] [--abort N] [--stop-after N] [--link serial|usb] [--mcu NAME] [--bootrom DIR]... [--no-echo] [--param TEXT]... TARGET [-c LINE]... [FILE]
#pragma once

#include <string>

#include "tools/dbgrun/run_state.h"

namespace dbgrun {

inline constexpr const char* kUsage =
    "usage: dbgrun [--chip CODE] [--answer yes|no] [--abort N] [--stop-after N] [--link serial|usb] [--mcu NAME] [--bootrom DIR]... [--no-echo] [--param TEXT]... TARGET [-c LINE]... [FILE]\n"
    "       dbgrun --help\n"
    "  --chip CODE  the chip code the target reports (64, 66, 68, 70 or 80), selected before the session starts";

// False with the reason when the command line is not one.
bool parse_options(int argc, char** argv, Options& out, std::string& error);

}  // namespace dbgrun
