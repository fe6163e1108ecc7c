// Placing the sections: the location counter, the rule for one
// section, the -sc lists and the groups, the default allocation, the
// sizes of a relocatable link, the address-ordered list and the overlap
// check.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/layout/layout_state.h"

namespace lnk {

// What placed a section, for the map list.
enum class Marker : uint8_t { kNone, kByOption };

// `kind`: the -sc entry's location kind (0 none, 1 offset, 2 address, 3 area).
void place_section(LinkContext& run, LayoutState& layout, Section& section, Side side, bool report_absolute,
                   uint16_t override_alignment, int kind, Marker marker);

// Giving the merged sections and groups their addresses: `allocate`
// picks the method by output kind and allocation level; sequential
// placement in option order (-AL 0, and incremental output), or only the
// sizes for relocatable output, where nothing gets an address.
void allocate_sequential(LinkContext& run, LayoutState& layout);
void size_relocatable(LinkContext& run, LayoutState& layout);
void allocate(LinkContext& run, LayoutState& layout);

// The pieces of the sequential method that the area methods use too.
void align_location(Location& loc, uint32_t alignment);
// The location (and area bounds) a -sc entry sets.
void set_entry_location(LinkContext& run, LayoutState& layout, const Placement& entry);
// Out of the area the location was left in, to the area's end + 1.
void leave_current_area(LayoutState& layout);
// The sections some -sc entry names with "@", patterns expanded; taken
// once, when the lists no longer change.
const std::unordered_set<std::string_view>& copied_sections(LinkContext& run, LayoutState& layout);
// The ROM and RAM tests of a section a -sc entry names.
void test_named_section(LinkContext& run, const LayoutState& layout, const Section& section, bool at_b, bool is_copied);
void place_named_group(LinkContext& run, LayoutState& layout, SectionGroup& group, uint16_t override_alignment,
                       int kind, std::string_view area, Marker marker);
// A "@" entry at an address marks the section fixed, but places only its
// copy: the run address is still to be given.
bool only_copy_placed(const Section& section);
// Whether the end of an allocation still has to give the section its run
// address: no option, group or address of its own gave it one.
bool left_to_place(const Section& section);
// The groups no -sc entry placed, in option order, at the location.
void place_groups_left(LinkContext& run, LayoutState& layout);

// After allocation: the sections in address order (copies of address B
// among them) for the map list and the output, then the warnings for
// entries of that list that overlap.
void list_by_address(LayoutState& layout);
void check_overlaps(LinkContext& run, const LayoutState& layout);

}  // namespace lnk
