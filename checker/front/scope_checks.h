// The checks of a closing block's symbols, and the warnings printed at a
// symbol's declaration.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/declarations/scopes.h"

namespace chk {

struct ChkcomRun;

// A check warning at the symbol's declaration, naming the function being
// defined (when there is one) after its text.
void member_warning(ChkcomRun& run, uint16_t check, const cc::SymbolRec* sym, cc::DiagArgs args);

// The unused-symbol checks of a block or parameter scope that closes
// inside a function definition (always taken over).
bool scope_closing(ChkcomRun& run, const cc::ScopeRec* scope);

// A file-scope symbol at the unit's end: the unused and undefined checks
// in place of the compiler's unused static (always taken over).
bool unit_symbol(ChkcomRun& run, const cc::SymbolRec* sym);

// After the walk: the file-scope tags that never got their body.
void unit_end(ChkcomRun& run);

}  // namespace chk
