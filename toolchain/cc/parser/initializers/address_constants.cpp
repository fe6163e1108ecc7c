// The values static data may hold: constants, and addresses of objects,
// functions and string literals plus a constant offset.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/initializers/initializer_context.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool is_pointer_or_integer(const TypeRec* t) { return t && (t->tclass == kTcPointer || t->tclass == kTcIntegral); }

// Valid to read through only where the node's first field holds a tree; for an integer constant it
// holds a CntRec. strip forms this pointer for other nodes too, but reads it only after testing
// the kind.
TreeNode* operand(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }

// Conversions that leave an address what it is; with `widening', an
// integer or pointer value extended to a wider integer or pointer too.
TreeNode* strip(TreeNode* n, bool widening) {
  while (n && n->first) {
    TreeNode* inner = operand(n);
    const bool extended = n->node_kind == kNodeZeroExtend || n->node_kind == kNodeSignExtend;
    // Two pointers are left out here, so they reach the branches below: a zero extension between
    // pointers is stripped whatever `widening' says, a sign extension between them ends the walk.
    if (widening && extended && n->type && inner->type && is_pointer_or_integer(n->type) &&
        is_pointer_or_integer(inner->type) && !(n->type->tclass == kTcPointer && inner->type->tclass == kTcPointer)) {
      // an integer or pointer widened stays its address
    } else if (n->node_kind == kNodeTypeconv) {
      // A conversion that keeps or reduces the width is dropped, such as 32 bits to 16; one from
      // 16 to 32 stops the walk and stays in the tree.
      if (!inner->type || !n->type || !is_pointer_or_integer(n->type) || !is_pointer_or_integer(inner->type) ||
          n->type->bits > inner->type->bits)
        break;
    } else if (n->node_kind == kNodeZeroExtend) {
      if (!n->type || !inner->type || n->type->tclass != kTcPointer || inner->type->tclass != kTcPointer) break;
    } else {
      break;
    }
    n = inner;
  }
  return n;
}

// Such an object has no address before run time. A static or extern declared in a block fails the
// storage class test and so remains usable as a base.
bool is_auto_object(const SymbolRec* s) {
  return s->sym_kind == kSymObject && s->scope_kind == kScopeBlock &&
         (s->sclass == kScNone || s->sclass == kScAuto || s->sclass == kScRegister);
}

struct Address {
  TreeNode* base = nullptr;
  int64_t offset = 0;
};

// The base and offset of an address expression, or false.
bool address_of(FrontRun& run, TreeNode* n, Address& a, int guard) {
  // Each level strips its own conversions, so they may sit anywhere in a sum. The guard bounds the
  // recursion on deeply nested expressions, which then count as not constant.
  n = strip(n, run.profile.init_pointer_conversions_kept);
  if (!n || guard > kInitNestingMost) return false;
  switch (n->node_kind) {
    case kNodeFunction:
    case kNodeArray: a.base = n; return true;
    case kNodeAddressConst:
      a.base = operand(n);
      a.offset += n->second && n->second->first ? const_int_value(static_cast<const CntRec*>(n->second->first)) : 0;
      return true;
    case kNodeAddressOf: {
      TreeNode* target = operand(n);
      if (!target) return false;
      // Taking the address of a dereference cancels out, so the walk goes on with the pointer
      // expression itself: &*(&x + 4) gives base x and offset 4.
      if (target->node_kind == kNodeUnaryStar) return address_of(run, operand(target), a, guard + 1);
      if (target->node_kind == kNodeStringConst || target->node_kind == kNodeFunction ||
          target->node_kind == kNodeArray || target->node_kind == kNodeSymbol) {
        const SymbolRec* s = node_symbol(target);
        if (s && is_auto_object(s)) return false;
        a.base = target;
        return true;
      }
      return false;
    }
    case kNodeAdd:
    case kNodeSub: {
      // Only the right operand may be the integer constant, and the left must itself lead to a
      // base. For (&a + 8) - 2 the recursion reaches a first, then the offset becomes 8 and
      // finally 6.
      TreeNode* right = strip(n->second, run.profile.init_pointer_conversions_kept);
      if (!right || right->node_kind != kNodeIntConst || !right->first) return false;
      if (!address_of(run, operand(n), a, guard + 1)) return false;
      const int64_t v = const_int_value(static_cast<const CntRec*>(right->first));
      a.offset += n->node_kind == kNodeAdd ? v : -v;
      return true;
    }
    default: return false;
  }
}

uint16_t scope_word(const SymbolRec* sym) {
  // The storage class is tested before the scope, so a static at file level is reported as static
  // and not as a file-scope variable.
  if (sym->sclass == kScStatic) return m::kWordStaticVariable;
  if (sym->sclass == kScExtern) return m::kWordExternalVariable;
  if (sym->scope_kind == kScopeFile) return m::kWordFileScopeVariable;
  return m::kWordVariable;
}

}  // namespace

// Returns a constant node, or null with in.failed set. A null expression passes both attempts by
// and ends in the error.
TreeNode* address_constant(Initializing& in, TreeNode* expr) {
  FrontRun& run = in.run;
  TreeNode* n = strip(expr, run.profile.init_pointer_conversions_kept);
  if (n) {
    switch (n->node_kind) {
      case kNodeIntConst:
      case kNodeFloatConst:
      case kNodeStringConst: return n;
      case kNodeAddressConst: {
        // Conversions were stripped on the way to n, so a copy takes the outer type and the node
        // inside the expression keeps its own.
        if (n == expr || !expr->type) return n;
        TreeNode* retyped = node_copy(run.trees, n);
        retyped->type = expr->type;
        return retyped;
      }
      default: break;
    }
    Address a;
    if (address_of(run, n, a, 0) && a.base) {
      if (run.recorder && a.base->node_kind != kNodeStringConst)
        if (const SymbolRec* s = node_symbol(a.base)) run.recorder->address_used(run, s);
      TypeRec* type = expr->type && expr->type->tclass == kTcPointer ? expr->type : n->type;
      // The offset takes the integer type that matches the pointer; an address whose type is no
      // pointer uses unsigned int instead.
      TypeRec* offset_type = type && type->tclass == kTcPointer ? pointer_integer_type(run, type) : run.types.t_uint;
      // The offset is cut to 32 bits, so -2 is stored as 0xfffffffe.
      TreeNode* offset = constant_node(run, offset_type,
                                       int_const(run.ir, offset_type->ir_kind, 0, static_cast<uint32_t>(a.offset)));
      return node_make(run.trees, kNodeAddressConst, type, a.base, offset);
    }
  }
  // Only the first failure of an initialization is reported; the flag set below silences the ones
  // after it.
  if (!in.failed)
    in.error(m::kInitNotConstant, {run.diag.text(scope_word(in.sym)), in.name()});
  in.failed = true;
  return nullptr;
}

TreeNode* string_address(Initializing& in, TreeNode* string) {
  FrontRun& run = in.run;
  // The pointer is to the string's element type, not to the whole array, and the offset is zero:
  // the address of the first character.
  TypeRec* type = type_pointer_to(run.types, string->type->base, 0);
  TypeRec* offset_type = pointer_integer_type(run, type);
  return node_make(run.trees, kNodeAddressConst, type, string,
                   constant_node(run, offset_type, zero_const(run.ir, offset_type->ir_kind)));
}

// Turns a near pointer extended to a far one into a far constant or address in the bank given by
// i_number. A value of another form comes back unchanged, null included.
TreeNode* static_value_fold(Initializing& in, TreeNode* value) {
  FrontRun& run = in.run;
  if (!value || value->node_kind != kNodeZeroExtend || !value->type || value->type->tclass != kTcPointer) return value;
  TreeNode* near = operand(value);
  if (!near || !near->type || near->type->tclass != kTcPointer) return value;
  if (type_is_far(run.types, value->type) != 2 || type_is_far(run.types, near->type) != 1) return value;
  // The warning precedes the profile test, so it is given even where the conversion is then kept
  // as written.
  in.warning(m::kInitPointerConversion, {in.type_text(near->type), in.type_text(value->type), in.name()});
  if (run.profile.init_pointer_conversions_kept) return value;
  TypeRec* integer = pointer_integer_type(run, value->type);
  const uint32_t bank = static_cast<uint32_t>(run.sw.i_number) << 16;
  if (near->node_kind == kNodeIntConst && near->first) {
    // The mask drops whatever lies above the low 16 bits, so that the bank alone sets the upper
    // part: with i_number 2, 0x1234 becomes 0x21234.
    const auto low = static_cast<uint32_t>(const_int_value(static_cast<const CntRec*>(near->first))) & 0xffff;
    return constant_node(run, value->type, int_const(run.ir, value->type->ir_kind, 0, low + bank));
  }
  // An address has no number yet, so the bank is added to it as an offset and the sum folded.
  // Retyping a copy leaves the near node as it was.
  TreeNode* retyped = node_copy(run.trees, near);
  retyped->type = value->type;
  TreeNode* offset = constant_node(run, integer, int_const(run.ir, integer->ir_kind, 0, bank));
  return fold_tree(run, node_make(run.trees, kNodeAdd, value->type, retyped, offset));
}

}  // namespace cc
