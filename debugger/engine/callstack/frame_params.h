// What the frame walk reads of a function's debug records: its
// parameters in order, and whether a position is its entry.
#pragma once

#include <cstdint>

#include "debugger/engine/debug_info/model.h"

namespace callstack {

// The function's first parameter (kind 7), or null; next_param the one
// after p.
const dbg_symbol* first_param(const dbg_symbol* function);
const dbg_symbol* next_param(const dbg_symbol* p);

// The class of the stack slot a parameter takes; the records keep it in
// the symbol's second size word.
inline int32_t param_class(const dbg_symbol* p) { return p->width; }

// The module's language code 1 with a function whose block byte is 0:
// its first arguments are pushed by the function itself after the call.
bool pushes_own_args(const dbg_symbol* function);

}  // namespace callstack
