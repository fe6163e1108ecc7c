// The lowering of expression trees into operations over temporaries,
// variables, constants and memory references, one node kind at a time.
#include <pthread.h>

#include <array>
#include <exception>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

// Lowers an expression tree by recursion: lower checks the node and counts the depth, lower_node
// looks up the node kind in kRoutes, and the handler chosen there calls lower again for its
// children. What comes back is an operand, which may be a temporary, a variable, a constant or an
// unloaded memory reference, so handlers that need a value pass it through load_value. Null means
// that there is no operand. Operations are emitted as the recursion proceeds, so the order of the
// calls is the order of evaluation. State that outlives one node, such as the depth and the
// targets already evaluated, is kept in run.low.
enum : uint8_t {
  kKindFunction = 5, kKindArray = 6, kKindAssign = 9, kKindFirstCompound = 10, kKindLastCompound = 19,
  kKindShl = 28, kKindShrParsed = 29, kKindDiv = 30, kKindBinaryMinus = 37, kKindPreInc = 38, kKindPostDec = 41,
  kKindAddressOf = 43, kKindUnaryPlus = 45, kKindUnaryMinus = 46, kKindBitNot = 47, kKindLogNot = 48,
  kKindSubscript = 49, kKindCall = 50, kKindDot = 51, kKindArrow = 52, kKindComma = 53, kKindConditional = 54,
  kKindDeb = 58, kKindReg = 72, kKindLhs = 73, kKindFloatConst = 75, kKindAddressConst = 77, kKindBitfield = 78,
  kKindAggrAssign = 108, kKindShrArith = 111, kKindShrLogical = 112, kKindAsmStmt = 91, kKindEvalLeft = 126,
  kKindEvalRight = 127, kKindTypeconv = 129, kKindSignedExtend = 132, kKindEComma = 137, kKindLast = 138,
};

// Internal error codes of the expression lowering.
constexpr uint32_t kErrBadKind = 0x126010, kErrBadMode = 0x126011;

// Levels of nesting lowered on one stack before the lowering moves on
// to a fresh one: a source may nest an expression many thousands deep.
constexpr uint32_t kLevelsPerStack = 2000;
// 64 MiB, which leaves about 33 KB for each of the 2000 levels.
constexpr size_t kStackBytes = size_t{64} << 20;

// How each node kind is lowered.
enum class Route : uint8_t {
  kInvalid, kNothing, kSymbol, kObject, kConstant, kString, kAssign, kCompound, kBinary, kIncrement,
  kAddressOf, kIndirect, kUnary, kCall, kComma, kConditional, kDeb, kReg, kLhs, kAddressConst, kBitfield,
  kFirst, kSecond, kBoth, kForceLoad, kAggregateInit, kStatement, kConversion, kSubscript, kMember,
};

struct KindRoute {
  Route route;
  // Zero where the route needs no operation; lower_unary takes zero to mean that the loaded
  // operand is itself the result, as for unary plus.
  uint16_t code;  // the operation of arithmetic kinds
};

// Builds the table at compile time, indexed by the number of the node kind. Entries that are not
// set stay kInvalid, the first enumerator, so a kind left out, such as 29, ends in an internal
// error when it is lowered. A new kind needs an entry here, and kKindLast must cover it.
constexpr std::array<KindRoute, kKindLast + 1> make_routes() {
  std::array<KindRoute, kKindLast + 1> r{};
  for (unsigned k : {2, 63, 64, 68, 69, 70, 71, 93, 94, 95, 96, 99, 100, 104, 116, 117, 118, 119, 138})
    r[k] = {Route::kNothing, 0};
  r[3] = {Route::kSymbol, 0};
  r[5] = r[6] = {Route::kObject, 0};
  r[7] = r[75] = {Route::kConstant, 0};
  r[8] = {Route::kString, 0};
  r[9] = {Route::kAssign, 0};
  const uint16_t compound[] = {kOpShftll, kOpShftra, kOpExor, kOpOr, kOpMult, kOpDiv, kOpMod, kOpAnd, kOpAdd, kOpSub};
  // The order of the compound array must follow the kinds: kind 10 takes entry 0, the left shift,
  // and kind 18 takes entry 8, the addition.
  for (unsigned k = kKindFirstCompound; k <= kKindLastCompound; ++k) r[k] = {Route::kCompound, compound[k - 10]};
  r[28] = {Route::kBinary, kOpShftll};
  r[30] = {Route::kBinary, kOpDiv};
  r[31] = {Route::kBinary, kOpMod};
  r[32] = {Route::kBinary, kOpMult};
  r[33] = {Route::kBinary, kOpOr};
  r[34] = {Route::kBinary, kOpExor};
  r[35] = {Route::kBinary, kOpAnd};
  r[36] = {Route::kBinary, kOpAdd};
  r[37] = {Route::kBinary, kOpSub};
  r[111] = {Route::kBinary, kOpShftra};
  r[112] = {Route::kBinary, kOpShftrl};
  r[38] = r[40] = {Route::kIncrement, kOpAdd};
  r[39] = r[41] = {Route::kIncrement, kOpSub};
  r[43] = {Route::kAddressOf, 0};
  r[44] = {Route::kIndirect, 0};
  r[45] = {Route::kUnary, 0};
  r[46] = {Route::kUnary, kOpUmin};
  r[47] = {Route::kUnary, kOpNot};
  // Logical not is a comparison with zero, which lower_unary builds when it sees kOpEq.
  r[48] = {Route::kUnary, kOpEq};
  r[49] = {Route::kSubscript, 0};
  r[50] = {Route::kCall, 0};
  r[51] = r[52] = {Route::kMember, 0};
  r[53] = {Route::kComma, 0};
  r[54] = {Route::kConditional, 0};
  r[58] = {Route::kDeb, 0};
  r[72] = {Route::kReg, 0};
  r[73] = {Route::kLhs, 0};
  r[77] = {Route::kAddressConst, 0};
  r[78] = {Route::kBitfield, 0};
  r[80] = r[126] = {Route::kFirst, 0};
  r[127] = {Route::kSecond, 0};
  r[137] = {Route::kBoth, 0};
  r[128] = {Route::kForceLoad, 0};
  r[108] = {Route::kAggregateInit, 0};
  for (unsigned k : {81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 97, 98, 101, 102, 103, 105, 106, 107, 121, 122, 123,
                     124, 125})
    r[k] = {Route::kStatement, 0};
  for (unsigned k = kKindTypeconv; k <= kKindSignedExtend; ++k) r[k] = {Route::kConversion, 0};
  return r;
}
constexpr std::array<KindRoute, kKindLast + 1> kRoutes = make_routes();

bool is_zero_constant(const TreeNode* n) {
  return n && n->node_kind == kNodeIntConst && const_is_zero(static_cast<const CntRec*>(n->first));
}

// In value mode a variable is copied to a temporary at this point, so a store emitted later in the
// same expression does not change the value already read. Target mode, blocks and the switch
// kNoLoadVariable give the variable itself. A symbol kept in memory gives an unloaded reference in
// either mode.
IrRecord* lower_symbol(FrontRun& run, TreeNode* n, int mode) {
  SymbolRec* sym = sym_of(n);
  IrRecord* v = object_operand(run, sym);
  if (!v) return nullptr;
  if (v->kind == kKindVar && in_memory(sym)) return &direct_reference(run, v, n, n->type)->h;
  if (mode == kLowerValue && !run.sw[Named::kNoLoadVariable] && !is_block(n->type) && v->kind == kKindVar) {
    StdRec* t = temp_for(run, v->data_kind, n->type);
    emit(run, kOpMove, v->data_kind, {&t->h, v});
    return &t->h;
  }
  return v;
}

// A binary operator: a pointer sum that is an address form becomes the
// address of its reference; the operands in registers, the left first.
IrRecord* lower_binary(FrontRun& run, TreeNode* n, uint16_t code) {
  TreeNode* left = kid(n);
  TreeNode* right = n->second;
  // `x + 0` and `x - 0` give the left operand, possibly still an unloaded reference.
  if ((code == kOpAdd || code == kOpSub) && is_zero_constant(right)) return lower(run, left, kLowerValue);
  if (code == kOpAdd && is_pointer(n->type) && left && left->node_kind == kKindAddressOf) {
    // The reference covers the whole sum and has the pointed-to type. If memory_reference gives
    // null, the sum is lowered as ordinary arithmetic below.
    MemRefRec* m = memory_reference(run, n, n, n->type && n->type->base ? n->type->base : n->type, false);
    if (m) {
      StdRec* t = temp_for(run, repr_kind(n->type), n->type);
      emit(run, ops::sw::front_end_optimise(run) ? kOpAddrb : kOpAddr, t->h.data_kind, {&t->h, &m->h});
      return &t->h;
    }
  }
  IrRecord* a = lower(run, left, kLowerValue);
  IrRecord* b = nullptr;
  // With kDelayLoad both operands are lowered before either is loaded. Otherwise the left one is
  // loaded first, so in `*p + f()` the value of *p is read before the call.
  if (run.sw[Named::kDelayLoad]) {
    b = lower(run, right, kLowerValue);
    a = load_value(run, a);
    b = load_value(run, b);
  } else {
    a = load_value(run, a);
    b = load_value(run, lower(run, right, kLowerValue));
  }
  // The left operand sets the data kind of the operation; the right one is not converted here, so
  // the tree must already have brought both to a common type.
  const unsigned k = a ? a->data_kind : repr_kind(n->type);
  StdRec* t = temp_for(run, k, n->type);
  emit(run, code, k, {&t->h, a, b});
  return &t->h;
}

IrRecord* lower_unary(FrontRun& run, TreeNode* n, uint16_t code) {
  IrRecord* v = load_value(run, lower(run, kid(n), kLowerValue));
  if (!code || !v) return v;
  const unsigned k = v->data_kind;
  if (code == kOpEq) {
    // The comparison runs in the operand's kind while the result has the node's kind: for a
    // floating `!d`, d is compared with a floating zero and the temporary takes the kind of the
    // node's type. Should that kind be zero, the operand's is used.
    StdRec* t = temp_for(run, repr_kind(n->type) ? repr_kind(n->type) : k, nullptr);
    emit(run, kOpEq, k, {&t->h, v, &zero_const(run.ir, k)->h});
    return &t->h;
  }
  StdRec* t = temp_for(run, k, n->type);
  emit(run, code, k, {&t->h, v});
  return &t->h;
}

IrRecord* lower_address_of(FrontRun& run, TreeNode* n) {
  // &*p is p itself.
  if (kid(n) && kid(n)->node_kind == kNodeUnaryStar) return load_value(run, lower(run, kid(kid(n)), kLowerValue));
  IrRecord* x = lower(run, kid(n), kLowerTarget);
  if (!x) return nullptr;
  // A temporary or a constant is returned as it stands, without an address operation.
  if (x->kind == kKindStd || x->kind == kKindCnt) return x;  // already an address
  StdRec* t = temp_for(run, repr_kind(n->type), n->type);
  const bool function = x->kind >= kKindPud && x->kind <= kKindLbd;
  mark_address(&t->h, function || points_to_function(n->type));
  // kOpAddrb needs a memory reference as well as the switch; a plain object takes kOpAddr even
  // when optimising.
  const bool forming = ops::sw::front_end_optimise(run) && is_memref(x);
  emit(run, forming ? kOpAddrb : kOpAddr, t->h.data_kind, {&t->h, x});
  return &t->h;
}

// The reference comes back unloaded whatever the mode, so the same result serves as a store target
// or, after load_value, as a value.
IrRecord* lower_indirect(FrontRun& run, TreeNode* n) {
  MemRefRec* m = memory_reference(run, kid(n), n, n->type, true);
  if (is_pointer(n->type)) mark_address(&m->h, points_to_function(n->type));
  return &m->h;
}

// `[]` and the member accesses, when a tree still has them.
IrRecord* lower_subscript(FrontRun& run, TreeNode* n) {
  IrRecord* base = lower(run, kid(n), kLowerTarget);
  const uint32_t size = type_size(run, n->type);
  IrRecord* index = load_value(run, lower(run, n->second, kLowerValue));
  if (size != 1 && index) {
    StdRec* t = new_temp(run, index->data_kind);
    emit(run, kOpMult, index->data_kind, {&t->h, index, &int_const(run.ir, index->data_kind, 0, size)->h});
    index = &t->h;
  }
  MemRefRec* m;
  // A reference has a single index field, so the base's reference is reused only while that field
  // is free. It is copied first, because the base's own record may be in use elsewhere.
  if (is_memref(base) && !as_memref(base)->index) {
    m = reference_copy(run, as_memref(base));
  } else {
    m = direct_reference(run, load_value(run, base), n, n->type);
  }
  m->index = index;
  // A copied reference still carries the data kind of the base and must take that of the element.
  m->h.data_kind = static_cast<uint8_t>(repr_kind(n->type));
  return &m->h;
}

IrRecord* lower_member(FrontRun& run, TreeNode* n) {
  // For member nodes `second` holds the member's symbol record, not a tree node, so it must never
  // be passed to lower.
  const auto* member = static_cast<const SymbolRec*>(static_cast<const void*>(n->second));
  const int64_t offset = member && member->offset ? const_int_value(member->offset) : 0;
  MemRefRec* m;
  if (n->node_kind == kKindArrow) {
    m = direct_reference(run, load_value(run, lower(run, kid(n), kLowerValue)), n, n->type);
  } else {
    IrRecord* s = lower(run, kid(n), kLowerTarget);
    // Nested members add up on copies of one reference: with member a at offset 8 and b at offset
    // 4 inside it, `s.a.b` adds 8 and then 4, moving the displacement by 12.
    m = is_memref(s) ? reference_copy(run, as_memref(s)) : direct_reference(run, s, n, n->type);
  }
  m->displacement += static_cast<int32_t>(offset);
  m->h.data_kind = static_cast<uint8_t>(repr_kind(n->type));
  return &m->h;
}

// The first use creates the temporary and stores it in the node; later uses return that same
// record, which is how the places sharing the node see one value. From then on `first` holds an IR
// record. The node is also noted in evaluated_registers.
IrRecord* lower_reg(FrontRun& run, TreeNode* n) {
  if (!n->first) {
    n->first = temp_for(run, repr_kind(n->type), n->type);
    run.low.evaluated_registers.push_back(n);
  }
  return static_cast<IrRecord*>(n->first);
}

// The target of a compound assignment, evaluated once; each later use
// gets its own copy of a reference.
IrRecord* lower_lhs(FrontRun& run, TreeNode* n) {
  if (n->second) {
    // After the first use `second` holds the IR record of the target, cast to a tree pointer, so
    // nothing may walk it as a tree.
    auto* r = reinterpret_cast<IrRecord*>(n->second);
    return is_memref(r) ? &reference_copy(run, as_memref(r))->h : r;
  }
  IrRecord* r = lower(run, kid(n), kLowerTarget);
  n->second = reinterpret_cast<TreeNode*>(r);
  run.low.evaluated_targets.push_back(n);
  return r;
}

// An address constant reaches the lowering as the value of an automatic
// pointer's initializer (`char *s = "text";`): its value is the address
// of the base object moved by the offset, not the object's content.
IrRecord* lower_address_const(FrontRun& run, TreeNode* n) {
  TreeNode* base = kid(n);
  // The pointed-to type is used for the reference when the node has one, otherwise the node's own
  // type.
  MemRefRec* m = memory_reference(run, base, n, n->type && n->type->base ? n->type->base : n->type, true);
  if (n->second && n->second->node_kind == kNodeIntConst)
    m->displacement += static_cast<int32_t>(const_int_value(static_cast<const CntRec*>(n->second->first)));
  StdRec* t = temp_for(run, repr_kind(n->type), n->type);
  // The address is marked as a function's if either the base node is a function or the pointer
  // type points to one.
  mark_address(&t->h, (base && base->node_kind == kNodeFunction) || points_to_function(n->type));
  const bool forming = ops::sw::front_end_optimise(run);
  emit(run, forming ? kOpAddrb : kOpAddr, t->h.data_kind, {&t->h, &m->h});
  return &t->h;
}

// Gives a value of its own: a reference is loaded, and any other operand, even a constant or a
// temporary, is moved into a new temporary.
IrRecord* lower_force_load(FrontRun& run, TreeNode* n) {
  IrRecord* v = lower(run, kid(n), kLowerValue);
  if (!v) return v;
  if (is_memref(v)) return load_value(run, v);
  StdRec* t = temp_for(run, v->data_kind, n->type);
  emit(run, kOpMove, v->data_kind, {&t->h, v});
  return &t->h;
}

// The operand is lowered before the type is looked at, so a cast to void still emits its side
// effects and then gives no operand.
IrRecord* lower_conversion(FrontRun& run, TreeNode* n) {
  IrRecord* v = lower(run, kid(n), kLowerValue);
  if (!n->type || n->type->kind == kTyVoid || !v) return nullptr;
  const unsigned want = repr_kind(n->type);
  // An equal data kind is not enough to skip the conversion when the operand holds an address and
  // the result is not a pointer; convert_value then still runs. Without such a change of meaning,
  // an operand of the wanted kind is returned as it is, perhaps unloaded.
  const bool pointer_lost = holds_address(v) && !is_pointer(n->type);
  if (v->data_kind == want && !pointer_lost) return v;
  IrRecord* c = convert_value(run, load_value(run, v), want);
  if (c->kind == kKindStd && is_pointer(n->type)) mark_address(c, points_to_function(n->type));
  return c;
}

// Only symbols and increments look at the mode; the other routes do the same work for a value and
// for a target.
IrRecord* lower_node(FrontRun& run, TreeNode* n, int mode) {
  const KindRoute& r = kRoutes[n->node_kind];
  switch (r.route) {
    case Route::kInvalid:
      // A relation or logical operation met as a value without a
      // condition-value node above it (one whose value a comma drops,
      // `(a < b, c)`) is lowered as that node's.
      if (n->node_kind >= kNodeOrOr && n->node_kind <= kNodeGe) return condition_value(run, n);
      ir_internal_error(run.ir, kErrBadKind);
    case Route::kNothing: return nullptr;
    case Route::kSymbol: return lower_symbol(run, n, mode);
    case Route::kObject: return object_operand(run, sym_of(n));
    case Route::kConstant: return static_cast<IrRecord*>(n->first);
    case Route::kString: return string_object(run, n);
    case Route::kAssign: return lower_assignment(run, n);
    case Route::kCompound: return lower_compound(run, n);
    case Route::kBinary: return lower_binary(run, n, r.code);
    case Route::kIncrement: return lower_increment(run, n, mode);
    case Route::kAddressOf: return lower_address_of(run, n);
    case Route::kIndirect: return lower_indirect(run, n);
    case Route::kUnary: return lower_unary(run, n, r.code);
    case Route::kCall: return lower_call(run, n, nullptr);
    case Route::kComma: {
      lower(run, kid(n), kLowerValue);
      // The comma is a sequence point: work deferred by the left operand is lowered before the
      // right one starts, so `(i++, i)` reads the new i. The kBoth route has no such step between
      // its operands.
      lower_deferred(run);
      IrRecord* v = lower(run, n->second, kLowerValue);
      lower_deferred(run);
      return v;
    }
    case Route::kConditional: return lower_conditional(run, n, nullptr);
    case Route::kDeb: return condition_value(run, n);
    case Route::kReg: return lower_reg(run, n);
    case Route::kLhs: return lower_lhs(run, n);
    case Route::kAddressConst: return lower_address_const(run, n);
    case Route::kBitfield: return &bit_field_reference(run, n)->h;
    case Route::kFirst: return lower(run, kid(n), kLowerValue);
    case Route::kSecond: return lower(run, n->second, kLowerValue);
    case Route::kBoth:
      lower(run, kid(n), kLowerValue);
      return lower(run, n->second, kLowerValue);
    case Route::kForceLoad: return lower_force_load(run, n);
    case Route::kAggregateInit: return lower_aggregate_init(run, n);
    case Route::kStatement:
      // Set before the statement is lowered, because op_append stops splitting blocks at kOpSid
      // once has_asm is true.
      if (n->node_kind == kKindAsmStmt) run.low.has_asm = true;
      lower_statement(run, n);
      return nullptr;
    case Route::kConversion: return lower_conversion(run, n);
    case Route::kSubscript: return lower_subscript(run, n);
    case Route::kMember: return lower_member(run, n);
  }
  return nullptr;
}

// Carries the arguments to the new thread and the outcome back. It lives on the caller's stack, so
// the caller must not leave before the thread has ended.
struct FreshStackCall {
  FrontRun* run;
  TreeNode* node;
  int mode;
  IrRecord* result;
  std::exception_ptr failure;  // rethrown on the caller's stack
};

void* fresh_stack_entry(void* p) {
  auto* c = static_cast<FreshStackCall*>(p);
  // An exception that left a thread's start function would end the process, so it is kept here and
  // lower throws it again after the join.
  try {
    c->result = lower_node(*c->run, c->node, c->mode);
  } catch (...) {
    c->failure = std::current_exception();
  }
  return nullptr;
}

// The lowering of the node on a thread of its own, which lends it a new
// stack; the caller waits, so nothing runs concurrently.
bool lower_on_fresh_stack(FreshStackCall& call) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_t thread;
  const bool made = pthread_attr_setstacksize(&attr, kStackBytes) == 0 &&
                    pthread_create(&thread, &attr, fresh_stack_entry, &call) == 0;
  pthread_attr_destroy(&attr);
  if (!made) return false;
  // The join makes the result and the failure written by the thread visible before the caller
  // reads them.
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace

// Zero for a kind beyond the table or without an operation. The assignment lowering uses it to
// find the operation of a compound assignment or of a value computed directly.
uint16_t operation_of(unsigned node_kind) { return node_kind <= kKindLast ? kRoutes[node_kind].code : 0; }

}  // namespace lowx

using namespace lowx;

// Entry point for each child as well as for whole expressions. A null node or the shared error
// node gives null, so handlers need not test a child first but must accept a null operand.
IrRecord* lower(FrontRun& run, TreeNode* node, int mode) {
  if (mode != kLowerValue && mode != kLowerTarget) ir_internal_error(run.ir, kErrBadMode);
  if (!node || node == run.trees.error) return nullptr;
  // Keeps the lookup in kRoutes within the table.
  if (node->node_kind > kKindLast) ir_internal_error(run.ir, kErrBadKind);
  struct DepthGuard {
    uint32_t& depth;
    explicit DepthGuard(uint32_t& d) : depth(++d) {}
    // The destructor restores the depth on exceptions too, so a failed lowering does not leave the
    // count too high.
    ~DepthGuard() { --depth; }
  } guard(run.low.depth);
  // The depth is already counted, so the outermost node has depth 1. The node at depth 2000 moves
  // to a new stack, its children stay there, and depth 4000 moves again while the earlier threads
  // wait. If no thread can be made, the lowering goes on along the present stack.
  if (run.low.depth % kLevelsPerStack == 0) {
    FreshStackCall call{&run, node, mode, nullptr, nullptr};
    if (lower_on_fresh_stack(call)) {
      if (call.failure) std::rethrow_exception(call.failure);
      return call.result;
    }
  }
  return lower_node(run, node, mode);
}

}  // namespace cc
