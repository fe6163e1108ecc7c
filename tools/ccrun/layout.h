// Where a program run by ccrun lives: the memory the simulator is given
// and the linker options that place the sections in it. Both come from
// the one table in layout.cpp (DESIGN.md of the run-time library shows it).
#pragma once

#include <string>
#include <vector>

namespace ccrun {

// Where the far code and constants go: one bank, 0xFE, as a rule; a
// program whose far sections outgrow it gets banks 0xF0-0xFE, filled by
// the linker's allocation by type, and the simulator maps them all.
enum class FarCode { kOneBank, kBanks };

// The linker options of the layout: memory areas of its own (the chip's
// are not used: a small chip's RAM could not hold the console), the
// sections' places and the entry point.
std::vector<std::string> layout_linker_arguments(FarCode far_code = FarCode::kOneBank);

// The simulator commands that map the memory of the layout.
std::vector<std::string> layout_map_commands(FarCode far_code = FarCode::kOneBank);

}  // namespace ccrun
