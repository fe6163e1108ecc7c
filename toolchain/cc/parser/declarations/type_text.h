// Types and declarations in C notation, as the messages print them.
#pragma once

#include <string>

#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;

// %T.
std::string type_text(const FrontRun& run, const TypeRec* type);
// %N: the symbol's type written around its name.
std::string decl_text(const FrontRun& run, const SymbolRec* sym);
// One parameter of a function level.
std::string param_text(const FrontRun& run, const TypeRec* type, const char* name);

}  // namespace cc
