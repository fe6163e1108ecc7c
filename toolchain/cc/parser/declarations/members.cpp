// Member declarators of a struct or union body: the type a member may
// have, its size, and the qualifiers it may not carry.
#include <vector>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarator_shared.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// %Z: "member declaration".
constexpr int kMemberContext = 7;

struct MemorySpaceRow {
  uint16_t qual;
  uint16_t number;
};
constexpr MemorySpaceRow kMemorySpaceRows[] = {
    {kQualIo, m::kIoMember},
    {kQualFar, m::kFarMember},
    {kQualNear, m::kNearMember},
    {kQualDirect, m::kDirectMember},
};

// The walk goes through array levels only. It stops at a pointer, so what a pointer refers to is
// not looked at.
TypeRec* element_of(TypeRec* type) {
  while (type && type->kind == kTyArray && type->base) type = type->base;
  return type;
}

// Gives back the same record when none of the bits is set; strip_quals compares the pointers to
// learn whether anything changed.
TypeRec* without_quals(TypeState& ts, TypeRec* type, uint16_t bits) {
  const auto quals = static_cast<uint16_t>(type->quals & ~bits);
  if (quals == type->quals) return type;
  // These kinds depend on their base, which type_make is not given, so the whole record is copied
  // and only its qualifiers replaced.
  if (type->kind == kTyPointer || type->kind == kTyReference || type->kind == kTyFunction) {
    TypeRec* t = type_copy(ts, type);
    t->quals = quals;
    return t;
  }
  // The kind field alone does not tell the second void kind apart, so the flag has to choose the
  // kind passed on.
  return type_make(ts, (type->tflags & kTflagVoid2) ? unsigned{kTyVoid2} : unsigned{type->kind}, quals, type->upper);
}

// The size, found without the size computation's own messages: the
// member's message says what is wrong.
CntRec* quiet_size(FrontRun& run, SymbolRec* sym) {
  DiagState& d = run.diag.state();
  const bool reporting = d.reporting;
  d.reporting = false;
  CntRec* size = size_of(run, sym->type, sym, kMemberContext, 0);
  // The former setting is put back rather than plain true, so a caller that had reporting off
  // keeps it off.
  d.reporting = reporting;
  return size;
}

}  // namespace

// The given type is left as it was, since other declarations may point to the same records. A
// changed type comes back as a new chain, so the caller must store the answer.
TypeRec* strip_quals(FrontRun& run, TypeRec* type, uint32_t bits) {
  if (!type) return type;
  // The array levels are copied from the outside in, without recursion.
  std::vector<TypeRec*> levels;
  TypeRec* t = type;
  while (t->kind == kTyArray && t->base) {
    levels.push_back(t);
    t = t->base;
  }
  TypeRec* inner = without_quals(run.types, t, static_cast<uint16_t>(bits));
  if (inner == t) return type;
  // Rebuilt from the innermost level outwards, each copy needing its finished base. For int
  // m[2][3] the new int goes under a copy of [3], and that under a copy of [2].
  for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
    TypeRec* copy = type_copy(run.types, *it);
    copy->base = inner;
    inner = copy;
  }
  return inner;
}

// On success the symbol passed in has been released, and only the returned copy may be used
// afterwards.
SymbolRec* member_enter(FrontRun& run, SymbolRec* sym) {
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  const std::string name = sym_name(run.diag, sym);
  if (sym->type && sym->type->kind == kTyVoid) {
    decl_error(run, m::kVoidTypeSpecified, {kMemberContext, name});
    return nullptr;
  }
  sym->size = quiet_size(run, sym);
  // No size means the member is dropped. A size of zero only draws the warning below, and the
  // member stays.
  if (!sym->size) {
    // A type reported already (the error type) needs no second message.
    if (sym->type && sym->type->kind != kTyError) decl_error(run, m::kInvalidDataMember, {name});
    return nullptr;
  }
  if (const_int_value(sym->size) == 0) decl_warning(run, m::kMemberSizeZero, {name});
  // Set ahead of the bit-field check, which receives the symbol with its declared type already in
  // place.
  sym->bf_type = sym->type;
  if (sym->bf_expr &&
      !bitfield_check(run, static_cast<TreeNode*>(sym->bf_expr), sym, sym->ident == nullptr))
    return nullptr;
  SymbolRec* member = sym_copy(run.scopes, sym);
  sym_release(run.scopes, sym);
  return member;
}

SymbolRec* declare_member(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator) {
  if (spec_is_error(run, spec) || !declarator || declarator == run.trees.error) return nullptr;
  SymbolRec* sym = declarator_symbol(run, declarator);
  if (!sym) return nullptr;
  // A member is placed by the layout, not as a local variable.
  FinishContext how;
  how.member = true;
  sym->type = finish_type(run, spec, declarator, how);
  if (!sym->type) return nullptr;
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  // Only a function type itself is refused; a pointer to a function has the pointer kind and
  // passes.
  if (sym->type->kind == kTyFunction) {
    decl_error(run, m::kFunctionMember, {sym_name(run.diag, sym)});
    return nullptr;
  }
  // For an array the qualifiers are read from the element, where strip_quals removes them as well.
  const TypeRec* element = element_of(sym->type);
  for (const MemorySpaceRow& row : kMemorySpaceRows)
    if (element->quals & row.qual) {
      decl_warning(run, row.number);
      // Stripping copies, so element still shows the qualifiers as written and later rows test
      // them unchanged. A member with both io and far gets two warnings, and its type loses first
      // one and then the other.
      sym->type = strip_quals(run, sym->type, row.qual);
    }
  // Filled in before member_enter, because the member that is kept is a copy of this symbol.
  sym->sym_kind = kSymMember;
  sym->scope_kind = kScopeMember;
  sym->linkage = kLinkNone;
  sym->sclass = kScNone;
  return member_enter(run, sym);
}

}  // namespace cc
