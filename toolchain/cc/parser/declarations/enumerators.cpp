/*
 * Builds the nodes that stand for enumerators and numbers those written without a value.
 * enumerator_make declares the symbol and stores a value in its node; enumerator_next then counts
 * on from the preceding node, which must already hold its final value.
 */
#include "toolchain/cc/parser/declarations/enumerators.h"

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr int32_t kIntMax = 32767, kIntMin = -32768;

bool is_enumerator(const FrontRun& run, const TreeNode* n) {
  return n && n != run.trees.error && n->rec_tag == kTagTree && n->node_kind == kNodeNone;
}

// The cast brings the sign back: a stored 0xFFFFFFFF reads as -1.
int32_t value_of(const TreeNode* n) { return static_cast<int32_t>(n->aux); }

}  // namespace

TreeNode* enumerator_make(FrontRun& run, IdentRec* name, TreeNode* value) {
  const BodyFrame* frame = body_open(run);
  TypeRec* type = frame && frame->tag ? frame->tag->type : run.types.t_error;
  SymbolRec* sym = declare_enumerator(run, name, value, type);
  // Under -g the tag keeps its enumerators, in order, for the debug
  // directives' member list.
  if (sym && (run.scopes.debug_info || run.recorder) && frame && frame->tag) {
    BodyFrame* open = body_open(run);
    if (open->last)
      open->last->member_next = sym;
    else
      open->first = sym;
    open->last = sym;
  }
  TreeNode* n = node_make1(run.trees, kNodeNone, nullptr, sym);
  int64_t v = 0;
  // The symbol's own constant comes first. Without one, a written literal is cut to 16 bits, so
  // 65535 counts as -1 and an unvalued successor gets 0.
  if (sym && sym->init)
    v = const_int_value(static_cast<const CntRec*>(sym->init));
  else if (value && value != run.trees.error && value->node_kind == kNodeIntConst && value->first)
    v = static_cast<int16_t>(const_int_value(static_cast<const CntRec*>(value->first)));
  n->aux = static_cast<uint32_t>(static_cast<int32_t>(v));
  // An error node also counts as written, so enumerator_next leaves that enumerator's value alone.
  n->extra()[0] = value ? 1 : 0;
  return n;
}

TreeNode* enumerator_next(FrontRun& run, TreeNode* previous, TreeNode* next) {
  if (!is_enumerator(run, previous) || !is_enumerator(run, next) || next->extra()[0]) return next;
  int32_t v = value_of(previous);
  // After 32767 the count warns and wraps to -32768.
  if (v >= kIntMax) {
    decl_warning(run, m::kEnumeratorExceedsIntMax);
    v = kIntMin;
  } else {
    ++v;
  }
  next->aux = static_cast<uint32_t>(v);
  // The symbol's constant must change together with aux, which the next enumerator counts from.
  if (auto* sym = static_cast<SymbolRec*>(next->first))
    sym->init = int_constant_node(run, run.types.t_int, v)->first;
  return next;
}

}  // namespace cc
