// The phases of a link after the defaults, in the order the driver runs
// them (`kLinkSteps` in driver.cpp says under which conditions each
// runs). Each calls the steps of the modules that do its work, looking at
// the abort flag between them; the link stops early after a fatal
// message or when memory ran out.
#pragma once

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// The first pass over the input files ("OBJ start").
void read_object_headers(LinkRun& run);
// Library search, allocation, relocation and the load module ("LINK start").
void link_objects(LinkRun& run);
// The -check_rora test of the areas against the chip (defaults phase).
void check_option_areas(LinkRun& run);
// -check_locate, -check_section, -check_dirsize after an absolute link.
void post_link_checks(LinkRun& run);
// The map list ("MP1 start").
void write_map_list(LinkRun& run);
// The absolute assembly list, then the cross-reference, local symbol and
// section map lists.
void write_optional_lists(LinkRun& run);

}  // namespace lnk
