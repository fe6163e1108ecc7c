// The old statements and their rules, and the conversion of a source's
// line records.
#pragma once

#include "run_state.h"

namespace qscv {

// The number of the output's first line after its header.
inline constexpr int kFirstOutputLine = 2;

// Converts the records of the source from next up to end in list order,
// next left at end; line_number counts the output's lines.
void convert_lines(Run& run, LineList::iterator& next, LineList::iterator end, int& line_number);

// Converts one record as a statement (the string of an __asm statement);
// records it splits off are inserted after it in lines.
void convert_statement(Run& run, LineList& lines, LineList::iterator at, int& line_number);

}  // namespace qscv
