// The check diagnostics of the lexer that the compiler has no counterpart
// of: the bank operator, the addressing keywords and the floating
// constants without a suffix.
#pragma once

#include <string_view>

#include "toolchain/cc/parser/front_run.h"

namespace chk {

struct ChkcomRun;

// The lexer's sites: '$', identifiers, floating constants.
void lexer_check(ChkcomRun& run, cc::CheckSite site, std::string_view text);

}  // namespace chk
