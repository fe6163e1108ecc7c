// The reports the declaration checks share: their messages with the
// catalogue's texts, the previous-declaration note and the type-mismatch
// report of a redeclaration.
#pragma once

#include <cstdint>
#include <string>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/scopes.h"
#include "toolchain/cc/parser/types.h"

namespace cc {

struct CcRun;

void decl_error(CcRun& run, uint16_t number, const DiagArgs& args = {});
void decl_warning(CcRun& run, uint16_t number, const DiagArgs& args = {});
// The text of a message number, for a %s.
std::string decl_word(const CcRun& run, uint16_t number);
std::string name_of(const CcRun& run, const SymbolRec* sym);
void previous_note(CcRun& run, const SymbolRec* old);
// "redeclaration of", "incompatible types between" and the note, as
// warnings or as errors.
void type_mismatch(CcRun& run, const SymbolRec* old, const SymbolRec* sym, bool as_error);
void type_mismatch_of(CcRun& run, const SymbolRec* old, const SymbolRec* sym, const TypeRec* old_type,
                      const TypeRec* new_type, bool as_error);

bool language_mode(const CcRun& run, char mode);
bool warning_level(const CcRun& run, int level);

// Whether the declaration defines its entity or was given an initializer.
// Until initializer lists are laid out only the defined bit tells: an
// object with linkage gets it from its initializer alone.
inline bool defined_or_initialized(const SymbolRec* sym) { return (sym->sflags & kSymDefined) || sym->init; }

}  // namespace cc
