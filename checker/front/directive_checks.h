// The check notes of the pragmas: those the compiler takes, and the three
// it does not know (noinline, interrupt, save_reg).
#pragma once

#include <string_view>

namespace chk {

struct ChkcomRun;

// register, ilm, except or intvect taken.
void pragma_accepted(ChkcomRun& run, std::string_view word);
// True for the three words the checker knows: their note, then the
// unknown-directive check, in place of the compiler's unknown-pragma
// warning.
bool unknown_pragma_word(ChkcomRun& run, std::string_view word);

}  // namespace chk
