// The object input: the first pass over the input files' headers, the
// second that reads each file's module tables with every check an input
// module gets, and the duplicate module names. The modules and pieces are
// the input's; each file's symbols go to the resolution as the file is
// read whole, and an incremental base's sections start the layout's
// section table.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/resolve/resolution_state.h"

namespace lnk {

// The second pass, after the first module numbers were kept for the
// generated module (input.modules_read).
void read_module_tables(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout);

// A library member the search appended to the inputs (its start set):
// read as an input file is, from the member's format record on.
void read_member(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout, size_t index);

// After the library search: 1367 for each module whose name another
// module has.
void report_duplicate_modules(LinkContext& run, const InputState& input);

}  // namespace lnk
