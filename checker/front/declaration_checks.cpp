/*
 * Handles the declaration sites that expression_check passes on: types used by symbols, enum
 * specifiers, long strings, layout gaps, parameters and objects without initializer.
 * declaration_check picks the case by site, tests the items, and raises the check. Its result does
 * not depend on whether something was printed: true takes over the front end's report even while
 * the items are off.
 */
#include "checker/front/declaration_checks.h"

#include <string>

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/policy.h"
#include "checker/front/scope_checks.h"
#include "toolchain/cc/parser/declarations/type_text.h"

namespace chk {
namespace {

using cc::ExprCheck;
using cc::ExprSite;

// The typedef name a symbol's type was written with; a typedef name's own
// type counts as written with that very name.
std::string written_name(ChkcomRun& run, const ExprCheck& c, const cc::TypeRec* type) {
  const cc::SymbolRec* sym = c.symbol;
  if (c.written == cc::kScTypedef || sym->sym_kind == cc::kSymTypeName) return cc::sym_name(run.diag, sym);
  // For a symbol that is not itself a typedef name, the name comes from the type record. The tag
  // is tested before the record is used as a symbol; without a typedef the result is empty and so
  // never equals "size_t".
  const auto* td = static_cast<const cc::SymbolRec*>(type->typedef_sym);
  return td && td->rec_tag == cc::kTagSymbol ? cc::sym_name(run.diag, td) : std::string();
}

// The return types a port looks at, for each function level of a
// declarator's type from the outside in.
void return_types(ChkcomRun& run, const cc::TypeRec* t) {
  if (!run.items[Item::pn]) return;
  // Goes on through the base types, so inner functions are seen too. For a function returning a
  // pointer to a function returning double, the first level has a pointer as its base and is
  // silent, and the second raises 9906.
  for (; t; t = t->base) {
    if (t->kind != cc::kTyFunction || !t->base) continue;
    const uint8_t k = t->base->kind;
    if (k == cc::kTyStruct || k == cc::kTyUnion) check_warning(run, 9905);
    if (k == cc::kTyDouble || k == cc::kTyLongDouble) check_warning(run, 9906);
  }
}

// In place of the compiler's warning on `int' declarations.
void type_use(ChkcomRun& run, const ExprCheck& c) {
  const cc::TypeRec* t = c.type;
  if (!t) return;
  // Stands before the return for members, so that a member's function type still gets the port
  // checks.
  return_types(run, t);
  // Members are no objects: their types go unchecked.
  if (c.op) return;
  if (c.written == cc::kScRegister && run.items[Item::t]) check_warning(run, 8826);
  if (t->kind == cc::kTyInt || t->kind == cc::kTyUInt) {
    // A size_t never reaches 8081, even when the items of 8823 are all off.
    if (written_name(run, c, t) == "size_t") {
      if (items_of({Item::t, Item::s0, Item::s1}).on(run.items)) check_warning(run, 8823);
    } else if (run.items[Item::t]) {
      const std::string name = cc::sym_name(run.diag, c.symbol);
      // A typedef declaration shows its own name in both places of the text; other symbols show
      // their type and then their name.
      const std::string type = c.written == cc::kScTypedef ? name : cc::type_text(run, t);
      check_warning(run, 8081, {type, name});
    }
  } else if (t->kind == cc::kTyChar && run.items[Item::t]) {
    check_warning(run, 8814, {cc::sym_name(run.diag, c.symbol)});
  }
}

}  // namespace

bool declaration_check(ChkcomRun& run, const ExprCheck& c) {
  switch (c.site) {
    case ExprSite::kTypeUse: type_use(run, c); return true;
    case ExprSite::kEnumSpecifier:
      if (items_of({Item::t, Item::s0, Item::s1}).on(run.items)) check_warning(run, 8832);
      return false;
    case ExprSite::kStringTooLong:
      if (run.items[Item::m])
        check_warning(run, 8300, {int64_t{c.written}, c.symbol ? cc::sym_name(run.diag, c.symbol) : std::string()});
      return true;
    case ExprSite::kLayoutGap:
      if (run.items[Item::pa]) member_warning(run, c.written ? 9956 : 9954, c.symbol, {});
      return false;
    case ExprSite::kParameterPromoted:
      if (run.items[Item::pa]) check_warning(run, 9959);
      return false;
    case ExprSite::kParameterAggregate:
      if (run.items[Item::pn]) check_warning(run, 9904, {cc::sym_name(run.diag, c.symbol)});
      return false;
    case ExprSite::kObjectWithoutInitializer: {
      const cc::SymbolRec* s = c.symbol;
      // Only a static object in a block is reported; an automatic one, or a static one at file
      // scope, is passed over.
      if (run.items[Item::m] && s->sclass == cc::kScStatic && c.written == cc::kScopeBlock)
        check_warning(run, 8086, {cc::sym_name(run.diag, s)});
      return false;
    }
    default: return false;
  }
}

}  // namespace chk
