// What the structured options add besides their handlers: the area
// options made from the chip, and the library folders of the environment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/cpuinfo/cpuinfo.h"
#include "toolchain/link/driver/run_state.h"

namespace lnk {

// What a library name without a dot gets, in the options and the search.
inline constexpr std::string_view kLibrarySuffix = ".lib";

// "-ro _ROM_n_=0x%x/0x%x" for each ROM area of the chip's list, numbered
// from 1, then "-ra _RAM_n_=..." for its RAM areas.
std::vector<std::string> chip_area_options(const cpui::ChipRecord& chip);

// Those options, each analysed as if typed.
void add_chip_areas(LinkContext& run, const cpui::ChipRecord& chip);

// The folders of LIB513 (separated by ";") not yet in the list, then the
// tool root's lib/513: read when the link begins.
void add_environment_library_dirs(LinkContext& run);

}  // namespace lnk
