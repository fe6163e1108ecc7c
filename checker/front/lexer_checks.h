// The check diagnostics of the lexer that the compiler has no counterpart
// of: the bank operator, the addressing keywords and the floating
// constants without a suffix.
#pragma once

#include <string_view>

#include "toolchain/cc/parser/front_run.h"

namespace chk {

// The front end's check hook of a chkcom run.
void lexer_check(cc::FrontRun& run, cc::CheckSite site, std::string_view text);

}  // namespace chk
