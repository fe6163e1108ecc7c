// Memory references: a base variable or an address in a register, an
// index operand and a constant displacement, with the marks and the
// alignment the later phases read.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/declarations/types.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

constexpr uint8_t kNodeAddressOf = 43, kNodeArray = 6, kNodeBinaryPlus = 36, kNodeBinaryStar = 32,
                  kNodeTypeconv = 129;

// What an address expression is made of while its reference is formed.
struct AddressParts {
  IrRecord* base_var = nullptr;  // a variable (bxd)
  IrRecord* base_reg = nullptr;  // an address in a register (axd)
  IrRecord* index = nullptr;
  int64_t displacement = 0;
  bool constant_base = false;  // an absolute address or a string: alignment 1
  const TypeRec* pointer = nullptr;  // the type of the address, for the restrict mark
};

bool is_int_constant(const TreeNode* n) { return n && n->node_kind == kNodeIntConst; }
int64_t constant_of(const TreeNode* n) { return const_int_value(static_cast<const CntRec*>(n->first)); }

// The variable an address-of or array node names, none for another form.
bool variable_base(FrontRun& run, TreeNode* n, AddressParts& parts) {
  TreeNode* x = n;
  if (n->node_kind == kNodeAddressOf) x = kid(n);
  if (!x) return false;
  if (x->node_kind == kNodeSymbol || x->node_kind == kNodeArray) {
    if (n->node_kind != kNodeAddressOf && x->node_kind == kNodeSymbol) return false;
    parts.base_var = object_operand(run, sym_of(x));
    return parts.base_var != nullptr;
  }
  if (x->node_kind == kNodeStringConst) {
    parts.base_var = string_object(run, x);
    parts.constant_base = true;
    return parts.base_var != nullptr;
  }
  return false;
}

// The index operand, with the index folding of front-end optimisation:
// a conversion that keeps the representation is looked through, and a
// converted value times a constant multiplies in the value's own kind.
IrRecord* index_operand(FrontRun& run, TreeNode* index) {
  if (ops::sw::front_end_optimise(run)) {
    while (index->node_kind == kNodeTypeconv && kid(index) && repr_kind(kid(index)->type) == repr_kind(index->type))
      index = kid(index);
    if (index->node_kind == kNodeBinaryStar && kid(index) && kid(index)->node_kind == kNodeTypeconv &&
        is_int_constant(index->second)) {
      TreeNode* x = kid(kid(index));
      const unsigned k = x ? repr_kind(x->type) : 0;
      if (x && k >= kDkI1 && k <= kDkU4 && k != kDkI8 && k != kDkU8 && dk_is_signed_int(k) != dk_is_unsigned_int(k)) {
        IrRecord* v = load_value(run, lower(run, x, kLowerValue));
        IrRecord* c = &convert_const(run.ir, k, static_cast<const CntRec*>(index->second->first))->h;
        StdRec* t = new_temp(run, k);
        emit(run, kOpMult, k, {&t->h, v, c});
        return &t->h;
      }
    }
  }
  return load_value(run, lower(run, index, kLowerValue));
}

void address_in_register(FrontRun& run, TreeNode* address, AddressParts& parts) {
  parts.base_reg = load_value(run, lower(run, address, kLowerValue));
  parts.pointer = address->type;
}

// A reference of the parts so far, its address taken into a register,
// so that a second index can be added. The register holds an address of
// the sum's pointer type (near or far), whatever the element it points to.
void collapse(FrontRun& run, AddressParts& parts, const TypeRec* pointer) {
  const TypeRec* type = pointer && pointer->base ? pointer->base : pointer;
  MemRefRec* m = as_memref(ir_new_record(run.ir, parts.base_var ? kKindBxd : kKindAxd, repr_kind(type), sizeof(MemRefRec)));
  m->base = parts.base_var ? parts.base_var : parts.base_reg;
  m->index = parts.index;
  m->displacement = static_cast<int32_t>(parts.displacement);
  StdRec* t = new_temp(run, repr_kind(pointer));
  mark_address(&t->h, false);
  emit(run, ops::sw::front_end_optimise(run) ? kOpAddrb : kOpAddr, t->h.data_kind, {&t->h, &m->h});
  parts = AddressParts{};
  parts.base_reg = &t->h;
}

// The parts of an address expression; any expression can be an address
// in a register, so this always succeeds when forced.
bool address_parts(FrontRun& run, TreeNode* a, AddressParts& parts, bool force) {
  if (!a) return false;
  switch (a->node_kind) {
    case kNodeAddressOf:
      if (kid(a) && kid(a)->node_kind == kNodeUnaryStar) return address_parts(run, kid(kid(a)), parts, true);
      if (variable_base(run, a, parts)) return true;
      break;
    case kNodeArray:
      parts.base_var = object_operand(run, sym_of(a));
      if (parts.base_var) return true;
      break;
    case kNodeStringConst:
      parts.base_var = string_object(run, a);
      parts.constant_base = true;
      if (parts.base_var) return true;
      break;
    case kNodeIntConst:
      // A far address is a bank and an offset, which no displacement
      // holds: it is an address in a register, as a far pointer's value.
      if (is_pointer(a->type) && type_is_far(run.types, a->type) == 2) {
        address_in_register(run, a, parts);
        return true;
      }
      parts.displacement = constant_of(a);
      parts.constant_base = true;
      return true;
    case kNodeBinaryPlus: {
      TreeNode* left = kid(a);
      TreeNode* right = a->second;
      if (!left || !right) break;
      if (!is_pointer(left->type) && left->type && left->type->kind != kTyArray && is_pointer(right->type))
        std::swap(left, right);
      address_parts(run, left, parts, true);
      if (!parts.pointer) parts.pointer = left->type;
      if (is_int_constant(right)) {
        parts.displacement += constant_of(right);
        return true;
      }
      if (parts.index) collapse(run, parts, a->type);
      parts.index = index_operand(run, right);
      return true;
    }
    default: break;
  }
  if (!force) return false;
  address_in_register(run, a, parts);
  return true;
}

bool struct_with_volatile_member(const TypeRec* t, int depth = 0) {
  if (!is_block(t) || depth > 64) return false;
  const auto* tag = static_cast<const SymbolRec*>(t->upper);
  for (const SymbolRec* m = tag ? tag->first_member : nullptr; m; m = m->member_next)
    if (m->type && ((m->type->quals & kQualVolatile) || struct_with_volatile_member(m->type, depth + 1))) return true;
  return false;
}

uint8_t base_alignment(FrontRun& run, const AddressParts& parts, const TypeRec* type) {
  if (parts.constant_base) return 1;
  if (parts.base_var && parts.base_var->kind == kKindVar) {
    const auto* v = reinterpret_cast<const VarRec*>(parts.base_var);
    if (v->align) return v->align;
  }
  return type_align(run, type);
}

MemRefRec* finish(FrontRun& run, const AddressParts& parts, const TreeNode* node, const TypeRec* type) {
  const uint8_t kind = parts.base_var || !parts.base_reg ? kKindBxd : kKindAxd;
  MemRefRec* m = as_memref(ir_new_record(run.ir, kind, 0, sizeof(MemRefRec)));
  m->base = parts.base_var ? parts.base_var : parts.base_reg;
  m->index = parts.index;
  m->displacement = static_cast<int32_t>(parts.displacement);
  unsigned k = repr_kind(type);
  if (k == kDkNone && parts.base_var) k = parts.base_var->data_kind;
  m->h.data_kind = static_cast<uint8_t>(k);
  if (type) {
    if ((type->quals & kQualVolatile) || is_volatile_object(type) || struct_with_volatile_member(type)) m->marks |= kRefV;
    if (is_const(type) && run.sw[Named::kEvalConst]) m->marks |= kRefC;
    if (is_io(type)) {
      m->access |= kAccessIo;
      if (run.sw[Named::kVolatileIo]) m->marks |= kRefV;
    }
    if (is_direct(type)) m->access |= kAccessDirect;
    if (is_pointer(type)) mark_address(&m->h, points_to_function(type));
    if (is_block(type)) m->size = type_size(run, type);
  }
  if (run.sw[Named::kRestrict] && parts.pointer && is_pointer(parts.pointer) && (parts.pointer->quals & kQualRestrict))
    m->access |= kAccessRestrict;
  if (node) {
    if (node->nflags & kFlagS) m->marks |= kRefS;
    if (node->nflags & kFlagU) m->marks |= kRefT;
    m->alias = node->aux;
  }
  // Aligned to the type's own alignment when that is smaller and the
  // access may leave the base's.
  const uint8_t b = base_alignment(run, parts, type);
  const uint8_t a = type_align(run, type);
  const bool off_base = parts.index || (b > 0 && parts.displacement % b != 0);
  m->align = (a < b && off_base) ? a : b;
  const int64_t r = m->align ? parts.displacement % m->align : 0;
  m->misalign = static_cast<uint8_t>(r < 0 ? r + m->align : r);
  return m;
}

}  // namespace

MemRefRec* direct_reference(FrontRun& run, IrRecord* base, const TreeNode* node, const TypeRec* type) {
  AddressParts parts;
  if (base && base->kind == kKindVar) {
    parts.base_var = base;
  } else {
    parts.base_reg = base;
  }
  return finish(run, parts, node, type);
}

MemRefRec* memory_reference(FrontRun& run, TreeNode* address, const TreeNode* node, const TypeRec* type, bool force) {
  AddressParts parts;
  if (!address_parts(run, address, parts, force)) return nullptr;
  return finish(run, parts, node, type);
}

MemRefRec* reference_copy(FrontRun& run, const MemRefRec* m) {
  auto* c = as_memref(ir_new_record(run.ir, m->h.kind, m->h.data_kind, sizeof(MemRefRec)));
  const IrRecord h = c->h;
  *c = *m;
  c->h = h;
  return c;
}

}  // namespace lowx
}  // namespace cc
