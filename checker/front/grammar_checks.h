// The check notes of the grammar actions the compiler has no report of.
#pragma once

#include <string_view>

namespace chk {

struct ChkcomRun;

// An asm statement: its notes in place of the compiler's note on the
// keyword without underscores (true).
bool asm_statement(ChkcomRun& run, std::string_view keyword);

// A qualifier keyword read in a declaration: its notes; true when the
// compiler's own report is not given.
bool qualifier_keyword(ChkcomRun& run, std::string_view keyword);

// A condition that is a plain assignment: 8202, or 8203 in a loop, in
// place of the compiler's one warning (true).
bool assignment_in_condition(ChkcomRun& run, std::string_view context);

// A bit-field declared plain `int'.
void plain_int_bitfield(ChkcomRun& run, std::string_view member);

}  // namespace chk
