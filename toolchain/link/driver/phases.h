// The phases of a link after the defaults, in the order the driver runs
// them (`kLinkSteps` in driver.cpp says under which conditions each
// runs). Each takes the run's context and the state of the phases before
// it, and fills its own: the object input its InputState, the link the
// input's, the resolution's, the layout's and the output's in the order
// of its steps, the checks and lists only read. Each calls the steps of
// the modules that do its work, looking at the abort flag between them;
// the link stops early after a fatal message or when memory ran out.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/lists/link_results.h"
#include "toolchain/link/output/output_state.h"
#include "toolchain/link/resolve/resolution_state.h"

namespace lnk {

// The first pass over the input files ("OBJ start").
void read_object_headers(LinkContext& run, InputState& input);
// Library search, allocation, relocation and the load module ("LINK start").
void link_objects(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout,
                  OutputState& output);
// The -check_rora test of the areas against the chip (defaults phase).
void check_option_areas(LinkContext& run);
// -check_locate, -check_section, -check_dirsize after an absolute link.
void post_link_checks(LinkContext& run, const LayoutState& layout);
// The map list ("MP1 start").
void write_map_list(LinkContext& run, const LinkResults& link);
// The absolute assembly list, then the cross-reference, local symbol and
// section map lists.
void write_optional_lists(LinkContext& run, const LinkResults& link);

}  // namespace lnk
