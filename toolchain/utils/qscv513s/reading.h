// The reading of a source into line records: assembler lines split into
// fields, C lines copied with their #pragma section names, #pragma asm
// blocks and __asm strings converted.
#pragma once

#include <cstdio>

#include "run_state.h"

namespace qscv {

// Reads the whole input into the source's records.
void read_source(Run& run, std::FILE* input);

}  // namespace qscv
