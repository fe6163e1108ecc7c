// The old statements and their rules, and the conversion of a source's
// line records.
#pragma once

#include "run_state.h"

namespace qscv {

// Converts every record of the source in list order.
void convert_lines(Run& run);

// Converts one record as a statement (the string of an __asm statement);
// records it splits off are inserted after it in lines.
void convert_statement(Run& run, LineList& lines, LineList::iterator at, int& line_number);

}  // namespace qscv
