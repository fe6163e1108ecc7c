// The reports the declaration checks share: their messages with the
// catalogue's texts, the previous-declaration note and the type-mismatch
// report of a redeclaration.
#pragma once

#include <cstdint>
#include <string>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;

void decl_error(FrontRun& run, uint16_t number, const DiagArgs& args = {});
void decl_warning(FrontRun& run, uint16_t number, const DiagArgs& args = {});
// The text of a message number, for a %s.
std::string decl_word(const FrontRun& run, uint16_t number);
std::string name_of(const FrontRun& run, const SymbolRec* sym);
void previous_note(FrontRun& run, const SymbolRec* old);
// "redeclaration of", "incompatible types between" and the note, as
// warnings or as errors.
void type_mismatch(FrontRun& run, const SymbolRec* old, const SymbolRec* sym, bool as_error);
void type_mismatch_of(FrontRun& run, const SymbolRec* old, const SymbolRec* sym, const TypeRec* old_type,
                      const TypeRec* new_type, bool as_error);

bool language_mode(const FrontRun& run, char mode);
bool warning_level(const FrontRun& run, int level);

// Whether the declaration defines its entity or was given an initializer.
// Until initializer lists are laid out only the defined bit tells: an
// object with linkage gets it from its initializer alone.
inline bool defined_or_initialized(const SymbolRec* sym) { return (sym->sflags & kSymDefined) || sym->init; }

}  // namespace cc
