// `.' and `->': the member looked up along its tag's member chain, the
// lenient lookup of traditional C, and the member's address as the
// object's address plus its offset.
#include <cstring>

#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/declarations/type_text.h"

namespace cc {

namespace {

using ops::is_error;

// Passed to member_access as the operator, for the spelling in messages and the arrow test. No
// node of this kind is built here: `.' ends as a star or bit-field node.
constexpr uint8_t kNodeDot = 51;

// Two distinct records with the same spelling count as the same name, so the text is compared when
// the pointers differ. The length test comes first and keeps memcmp within both texts.
bool same_name(const IdentRec* a, const IdentRec* b) {
  if (a == b) return true;
  if (!a || !b || !a->name || !b->name || a->name->length != b->name->length) return false;
  return std::memcmp(a->name->text(), b->name->text(), a->name->length) == 0;
}

// Walks the chain in order and returns the first match. The tag must not be null, and an unnamed
// inner struct is not descended into.
const SymbolRec* find_member(const SymbolRec* tag, const IdentRec* name) {
  for (const SymbolRec* m = tag->first_member; m; m = m->member_next)
    if (same_name(m->ident, name)) return m;
  return nullptr;
}

// Traditional C takes a member of that name from any struct or union in
// sight. Only a name missing from its own struct comes here.
const SymbolRec* member_anywhere(const FrontRun& run, const IdentRec* name) {
  // Scopes are searched from the innermost outwards, so when two tags in different scopes both
  // have the member, the inner one supplies the type and offset.
  for (const ScopeRec* scope = run.scopes.current; scope; scope = scope->outer)
    for (const SymbolRec* tag = scope->tags; tag; tag = tag->scope_next)
      if (const SymbolRec* m = find_member(tag, name)) return m;
  return nullptr;
}

// Common path of `.' and `->': the operand is already a pointer to the struct, and op only chooses
// the message spelling and the address space rule. Each failure is reported once and yields the
// error node.
TreeNode* member_access(FrontRun& run, TreeNode* pointer, IdentRec* name, unsigned op) {
  if (is_error(run, pointer)) return run.trees.error;
  TreeNode* p = as_value(run, prepare_operand(run, pointer));
  if (is_error(run, p)) return run.trees.error;
  TypeRec* object = p->type->tclass == kTcPointer ? p->type->base : nullptr;
  if (!object || !ops::is_struct_like(object)) {
    conv_msg::error(run, m::kPointerToStructRequired, {ident_text(run.diag, name), operator_spelling(op)});
    return run.trees.error;
  }
  // An incomplete tag is caught before the lookup, so that it gets its own message instead of an
  // undefined field.
  if (!tag_complete(object)) {
    conv_msg::error(run, m::kFieldOfIncomplete, {ident_text(run.diag, name), type_text(run, object), operator_spelling(op)});
    return run.trees.error;
  }
  const auto* tag = static_cast<const SymbolRec*>(object->upper);
  const bool lenient = ops::sw::lenient_member(run);
  IdentRec* member_name = lenient && name ? ident_member_of(run.scopes, name) : name;
  const SymbolRec* found = find_member(tag, member_name);
  if (!found && lenient) {
    found = member_anywhere(run, member_name);
    if (found)
      conv_msg::warning(run, m::kInvalidFieldUsed, {ident_text(run.diag, name)});
    else
      conv_msg::error(run, m::kUndefinedField, {ident_text(run.diag, name)});
  } else if (!found) {
    conv_msg::error(run, m::kFieldUndefinedIn, {ident_text(run.diag, name), type_text(run, object), operator_spelling(op)});
  }
  if (!found || !found->type) return run.trees.error;
  TypeRec* type = found->type;
  // A member takes on its object's qualifiers: in a const struct an int member becomes const int.
  // Far and near are left out here because the address type below carries the space.
  if (const uint16_t quals = object->quals & ~(kQualFar | kQualNear))
    type = type_requalify(run.types, type, static_cast<uint16_t>(type->quals | quals));
  // For an array member the address points to the element, while the result node keeps the array
  // type.
  TypeRec* target = type->kind == kTyArray && type->base ? type->base : type;
  // The address keeps the pointer's own space, unless the profile takes
  // the default data pointer for `->'.
  const bool own_space = op != kNodeArrow || run.profile.arrow_own_space;
  TypeRec* address_type = type_pointer_to(run.types, target, 0);
  // With a 32-bit pointer and a 16-bit default data pointer, the member's address would lose its
  // upper half, so it is made far.
  if (own_space && p->type->bits > address_type->bits) address_type = far_pointer_of(run, address_type);
  // Peels conversions off the address operand only; p still supplies the widths and the offset's
  // integer type.
  TreeNode* base = p;
  while (own_space && base->node_kind == kNodeTypeconv && base->first) base = ops::kid(base);
  const int64_t offset = found->offset ? const_int_value(found->offset) : 0;
  TreeNode* offset_node = int_constant_node(run, pointer_integer_type(run, p->type), offset);
  TreeNode* address = ops::make_folded(run, kNodeAdd, address_type, base, offset_node);
  if (is_error(run, address)) return run.trees.error;
  // A bit-field cannot be read through an address alone, so its node carries the member's symbol
  // in the second slot, cast to a tree. Code that walks operands must check the record tag before
  // treating it as a node.
  TreeNode* r = found->sflags & kSymBitfield
                    ? node_make(run.trees, kNodeBitfield, type, address, reinterpret_cast<TreeNode*>(const_cast<SymbolRec*>(found)))
                    : node_make1(run.trees, kNodeUnaryStar, type, address);
  if (ops::sw::front_end_optimise(run)) {
    const uint8_t mark = object->kind == kTyUnion ? kFlagUnionAccess : kFlagStructAccess;
    r->nflags |= mark;
    address->nflags |= mark;
  }
  if (type->kind == kTyArray) check_expr(run, {.site = ExprSite::kMemberArray, .left = r, .symbol = found});
  return r;
}

}  // namespace

TreeNode* member(FrontRun& run, TreeNode* object, IdentRec* name) {
  if (is_error(run, object)) return run.trees.error;
  if (!ops::is_struct_like(object->type)) {
    conv_msg::error(run, m::kStructRequired, {ident_text(run.diag, name), operator_spelling(kNodeDot)});
    return run.trees.error;
  }
  // Both facts are read from the object before its address is taken, since the star node built
  // from that address no longer shows them. For f().x the flag records that the aggregate was no
  // lvalue.
  const bool rvalue = !is_lvalue(run, object);
  const uint32_t in_register = object->aux & kAuxRegisterObject;
  TreeNode* r = member_access(run, take_address(run, object, 0), name, kNodeDot);
  if (is_error(run, r)) return run.trees.error;
  if (rvalue) r->nflags2 |= kFlag2RvalueAggregate;
  r->aux |= in_register;
  return r;
}

TreeNode* member_through_pointer(FrontRun& run, TreeNode* pointer, IdentRec* name) {
  return member_access(run, pointer, name, kNodeArrow);
}

}  // namespace cc
