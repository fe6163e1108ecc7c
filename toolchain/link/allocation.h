// Placing the sections: the location counter, the rule for one
// section, the -sc lists and the groups, the default allocation, the
// sizes of a relocatable link, the address-ordered list and the overlap
// check.
#pragma once

#include <cstdint>

#include "toolchain/link/run_state.h"

namespace lnk {

// What placed a section, for the map list.
enum class Marker : uint8_t { kNone, kByOption };

// `kind`: the -sc entry's location kind (0 none, 1 offset, 2 address, 3 area).
void place_section(LinkRun& run, Section& section, Side side, bool report_absolute, uint16_t override_alignment,
                   int kind, Marker marker);

// Link step 11.
void allocate_sequential(LinkRun& run);
void size_relocatable(LinkRun& run);
void allocate(LinkRun& run);

// Link steps 13 and 14.
void list_by_address(LinkRun& run);
void check_overlaps(LinkRun& run);

}  // namespace lnk
