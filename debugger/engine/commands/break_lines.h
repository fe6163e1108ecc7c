// The lines of the break listings.
#pragma once

#include <string>

#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/breaks/break_list.h"

namespace brkcmd {

// A code break's line, and on the simulator with the option CommandList
// its control and command lines.
void print_code_break_lines(const BreakListing& entry);
// The control and command lines that follow a break's line when they are
// shown.
void print_control_lines(const BreakRecord& record);
void print_data_watch_line(int number, const evbrk_record& r);
// The pass-count column: the count and the passes when the target keeps
// them, else dashes.
void append_pass_counts(std::string& line, const BreakRecord& record, bool kept);

}  // namespace brkcmd
