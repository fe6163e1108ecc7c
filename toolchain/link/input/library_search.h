// The library search of an absolute link: the library folders, the -l
// wildcards, then the -el libraries, the -l libraries and the libraries
// the modules ask for, each pass repeated while it brings members, and
// at warning level 2 the -l libraries that gave nothing. A -r or -il link
// searches none and says so when libraries were named.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/resolve/resolution_state.h"

namespace lnk {

// The members it takes are read as input files are (read_member): the
// resolution's open references decide which.
void search_libraries(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout);

}  // namespace lnk
