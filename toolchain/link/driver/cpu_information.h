// The chip of -cpu: its CPU-information line read with the linker's
// reader, the reader's results as messages, and the chip class the chip's
// CPU type gives.
#pragma once

#include <optional>
#include <string_view>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Reads the chip's line: 0, or 2 after its message (936, 138 or 9075,
// 4371 or 4373, 4370 or 4372, 999 with 500).
int load_cpu_information(LinkContext& run);

// The chip class of a CPU type of this instruction set, in the second
// calling convention with -rp; nullopt for another name.
std::optional<cpui::ChipClass> chip_class_of(std::string_view cpu_type, bool register_parameters);

// The defaults phase's part for the chip: its information read, the
// version checked, the chip class, the area options for absolute output,
// the standby-check attribute. False when the run is to end.
bool set_chip_defaults(LinkContext& run);

// The chip's ROM, RAM and I/O ranges: each from its area list when the
// line has one with areas, else from the range of the older column
// (3 for ROM, the fifth and sixth numbers of 6 for RAM, 5 for I/O).
ChipMemory chip_memory_of(const cpui::ChipRecord& chip);

// Bit 0 of the chip's column-48 word: the chip asks for the standby check.
bool standby_attribute(const LinkContext& run);

}  // namespace lnk
