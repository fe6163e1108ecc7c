// The defaults phase ("SetDefault"): the chip, the output's kind, names
// and checks, the load module beside the output, the map list's and the
// lists' names, the clash of an input with an output, the creation stamp.
#pragma once

#include <string>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

void set_defaults(LinkContext& run);

// The output's name: -o (with the suffix when its file name has no dot),
// else the first input's file name with its suffix replaced.
std::string output_name_for(const LinkContext& run);

// The creation stamps: local time, or zeros in test mode.
void take_creation_stamp(LinkContext& run);

// The mode name of the output kind: "ABS", "REL", "Incremental_Link".
const char* mode_name(OutputKind kind);

// After object input: the mode line with -V, and for relocatable and
// incremental output the options of absolute output dropped with 221.
void mode_summary(LinkContext& run);

}  // namespace lnk
