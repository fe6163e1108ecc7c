// The reading of a source into line records: assembler lines split into
// fields, C lines copied with their #pragma section names, #pragma asm
// blocks and __asm strings converted.
#pragma once

#include <functional>
#include <string_view>

#include "run_state.h"

namespace qscv {

// Reads the input into the source's records, line by line: after each
// line after_line may take the records the reading is done with (those
// before reading_boundary). Then E4002 for a parenthesis left open.
void read_source(Run& run, std::string_view input, const std::function<void()>& after_line);

// The first record the reading may still change: the one whose operand a
// continued line goes on extending, else the record the next line fills.
LineList::iterator reading_boundary(SourceState& src);

}  // namespace qscv
