// The line each list phase shows on the console when a list is done
// (option -V): the absolute assembly list after each listing, and the
// cross-reference, local symbol and section map lists.
#pragma once

#include <string>
#include <string_view>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// The text for a list of the phase: the file, " : ", the list's words,
// then the errors and warnings counted ("NO" for none), with its line end.
std::string completion_text(Phase phase, std::string_view file, int errors, int warnings);

// With -V: the text of the running list phase, with the counts the list
// phase kept (the sink's phase counts), and a further line
// end, to standard output. Nothing without -V.
void write_completion_line(LinkContext& run, std::string_view file);

// Starts the counts the completion line shows afresh: at the start of
// each list, and of each listing of the absolute assembly list.
void reset_list_counts(LinkContext& run);

// The end of a list phase: its maximum raised to the result (a phase
// that stops with 3 after a message of severity 2 still counts 3) and
// the linker's list maximum raised to that; the phase's maximum.
int end_list_phase(LinkContext& run, int result);

}  // namespace lnk
