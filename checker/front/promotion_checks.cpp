/*
 * Gives warning 8401 for operands of unsigned integral types narrower than `int`. An expression is
 * first reduced to the leaf at the end of its first operands, and run.marks, keyed by that leaf
 * node, carries an attribute word and a reported flag from one call to the next. Arithmetic marks
 * both operands before it compares them, since the comparison reads what the marking stored.
 */
#include "checker/front/promotion_checks.h"

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/policy.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/operator_support.h"

namespace chk {
namespace {

using cc::TreeNode;
using cc::TypeRec;

// The attribute word's value-preserved candidate bit and class bits. No
// declaration of this front end sets the candidate bit, so no mark is
// ever set and only an operand's own type gives the warning.
inline constexpr uint32_t kCandidate = 0x1, kClassA = 0x10000, kClassB = 0x20000;
constexpr uint32_t attribute_word(const TypeRec*) { return 0; }

constexpr uint8_t kNodeReg = 72;

bool marked_kind(const TreeNode* n) {
  return n->node_kind == cc::kNodeSymbol || n->node_kind == kNodeReg || n->node_kind == cc::kNodeIntConst ||
         n->node_kind == cc::kNodeNone;
}

// Down the first operands to a variable, register variable, integer
// constant or empty node; nullptr when the chain ends first.
const TreeNode* leaf_of(const TreeNode* n) {
  // For `(a + b) * c` this stops at `a`; second operands are not visited. A first operand whose
  // record is no tree node ends the walk with nullptr.
  while (n && !marked_kind(n)) {
    const auto* first = static_cast<const TreeNode*>(n->first);
    n = first && first->rec_tag == cc::kTagTree ? first : nullptr;
  }
  return n;
}

bool narrow_unsigned(const ChkcomRun& run, const TypeRec* t) {
  // The width test is strict: where `int` has 16 bits, an 8-bit unsigned type passes and `unsigned
  // int` does not.
  return t && t->tclass == cc::kTcIntegral && t->bits < run.types.t_int->bits && cc::ops::is_unsigned(t);
}

// A word with neither class bit gets class B: 0x1 becomes 0x20001, while 0x10001 stays as it is.
uint32_t mark_of_word(uint32_t word) { return word & (kClassA | kClassB) ? word : word | kClassB; }

uint32_t mark(const ChkcomRun& run, const TreeNode* n) {
  const auto it = run.marks.find(n);
  return it == run.marks.end() ? 0 : it->second.word;
}

bool reported(const ChkcomRun& run, const TreeNode* n) {
  const auto it = run.marks.find(n);
  return it != run.marks.end() && it->second.reported;
}

void report(ChkcomRun& run, const TreeNode* leaf) {
  check_warning(run, 8401);
  // Clears the word as well as setting the flag, so the leaf no longer counts as a candidate and
  // later comparisons skip it.
  run.marks[leaf] = {0, true};
}

void mark_operand(ChkcomRun& run, const TreeNode* operand) {
  const TreeNode* leaf = leaf_of(operand);
  if (!leaf) leaf = operand;
  if (!narrow_unsigned(run, leaf->type) || !cc::conv_sw::unsigned_preserve(run)) return;
  if (!items_of({Item::m, Item::pa}).on(run.items)) return;
  const uint32_t word = attribute_word(leaf->type);
  if ((leaf->node_kind == cc::kNodeSymbol || leaf->node_kind == kNodeReg) && (word & kCandidate)) {
    run.marks[leaf].word = mark_of_word(word);
    return;
  }
  // The leaf was tested above, and the whole operand must be narrow too: a narrow variable below
  // an operand of type `int` gives no warning.
  if (narrow_unsigned(run, operand->type)) check_warning(run, 8401);
}

// A small constant takes the mark of the variable it meets.
bool adopts(const TreeNode* constant, uint32_t mark) {
  if (constant->node_kind != cc::kNodeIntConst || !(mark & kClassB)) return false;
  const auto* c = cc::ops::constant_of(constant);
  const bool narrow = c && c->h.data_kind != cc::kDkI8 && c->h.data_kind != cc::kDkU8;
  // The unsigned cast turns negative values into large ones, so only 0 to 255 pass: 255 adopts the
  // mark, 256 and -1 do not.
  return narrow && static_cast<uint32_t>(cc::const_int_value(c)) < 256;
}

void compare_marks(ChkcomRun& run, const TreeNode* left, const TreeNode* right) {
  const TreeNode* l = leaf_of(left);
  const TreeNode* r = leaf_of(right);
  if (!l || !r || l->node_kind == cc::kNodeNone || r->node_kind == cc::kNodeNone) return;
  // Adoption comes before the comparison, so a constant that takes over its partner's mark
  // compares equal below and nothing is reported.
  if ((mark(run, l) & kCandidate) && adopts(r, mark(run, l)))
    run.marks[r].word = mark(run, l);
  else if ((mark(run, r) & kCandidate) && adopts(l, mark(run, r)))
    run.marks[l].word = mark(run, r);
  if (reported(run, l) || mark(run, l) == mark(run, r)) return;
  report(run, l);
}

}  // namespace

void arithmetic_operands(ChkcomRun& run, const TreeNode* left, const TreeNode* right) {
  mark_operand(run, left);
  mark_operand(run, right);
  compare_marks(run, left, right);
}

void assignment_marks(ChkcomRun& run, const TreeNode* target, const TreeNode* source) {
  const TreeNode* s = leaf_of(source);
  if (!s || s->node_kind == cc::kNodeNone) return;
  const uint32_t word = attribute_word(target->type);
  // The target's mark is stored before the test, because the next line compares the source's mark
  // with it.
  if (word & kCandidate) run.marks[target].word = mark_of_word(word);
  if (reported(run, s) || !(mark(run, s) & kCandidate) || mark(run, s) == mark(run, target)) return;
  report(run, s);
}

}  // namespace chk
