// Section statements of the old syntax as ".SECTION" lines, a fixed
// address as a 24-bit location, and an ORG after an absolute section
// joined into that section's location.
#pragma once

#include "operand.h"
#include "run_state.h"

namespace qscv {

enum class SectionStatement { kCseg, kDseg, kIoseg, kSseg };

void convert_section(Run& run, SourceLine& line, const Analysis& analysis, SectionStatement which);
void convert_org(Run& run, SourceLine& line, const Analysis& analysis);

}  // namespace qscv
