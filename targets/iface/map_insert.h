// An area put into a map that covers the address space without gaps, as
// the emulator layers keep their maps: what the new area covers is cut
// out of the old areas, and it joins a neighbour (or an area that held
// it) whose attribute is the same.
#pragma once

#include "targets/iface/records.h"

namespace wvdi {

// old holds *count areas sorted by address; out has room for *count + 2.
// Only the attribute word (the record's third word, the simulators'
// kind) is compared when areas are joined; a joined area keeps the other
// words of the old area it grew from.
void map_insert_area(const WvdiMapRecord* area, const WvdiMapRecord* old, WvdiMapRecord* out, int* count);

}  // namespace wvdi
