// The checks of an absolute link against the chip's memory and the -ro
// and -ra areas. Their findings are warnings: they never change the link.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/layout/layout_state.h"

namespace lnk {

// -check_rora, in the defaults phase: each -ro area inside the chip's ROM,
// each -ra area inside its RAM.
void check_areas_against_chip(LinkContext& run);

// -check_locate: each section of the address-ordered list in memory of its
// kind and inside one bank.
void check_locations(LinkContext& run, const LayoutState& layout);
// -check_section: each relocatable section placed by an option.
void check_sections_placed(LinkContext& run, const LayoutState& layout);
// -check_dirsize: the direct-page sections within 256 bytes in all.
void check_direct_size(LinkContext& run, const LayoutState& layout);

}  // namespace lnk
