// The check notes of the grammar actions the compiler has no report of.
#pragma once

#include <string_view>

namespace chk {

struct ChkcomRun;

// An asm statement: its notes in place of the compiler's note on the
// keyword without underscores (true).
bool asm_statement(ChkcomRun& run, std::string_view keyword);

}  // namespace chk
