// A switch as a jump table, a compare tree or a chain of compares. The
// choice weighs the number of cases against the span of their values; a
// table is filled by direct index and the tree walks a sorted copy of the
// cases, so that thousands of cases cost n log n at most.
#include <algorithm>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/parser/lowering/lowering.h"
#include "toolchain/cc/parser/statements/switch_cases.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint16_t kOpSub = 10, kOpGoto = 152, kOpGotbl = 154, kOpBeq = 162, kOpBgt = 164;

enum Dispatch { kLinear = 0, kTable = 1, kTree = 2 };

// A compare tree gives each run of at most this many cases one compare
// apiece.
constexpr size_t kTreeLeaf = 4;

struct CaseEntry {
  int64_t value;
  CntRec* constant;
  TreeNode* node;
};

bool opt_letter(const FrontRun& run, char c) { return run.sw.optimisation[static_cast<size_t>(c - kFirstLetter)] != 0; }

CntRec* case_constant(const FrontRun& run, const TreeNode* c) {
  const auto* value = static_cast<const TreeNode*>(c->first);
  if (!value || value->node_kind != kNodeIntConst || !value->first) ir_internal_error(run.ir, 1144193);
  return static_cast<CntRec*>(value->first);
}

IrRecord* block_operand(OudRec* b) { return &b->h; }

OudRec* default_block(FrontRun& run, const TreeNode* sw, OudRec* end) {
  TreeNode* d = switch_default_case(sw);
  return d ? label_block(run, d) : end;
}

// The decision between the linear chain, a table and a tree, by the count
// of cases and the span of their values.
Dispatch decide(const FrontRun& run, const TypeRec* type, int64_t min, int64_t max, int64_t n) {
  if (type->bits > 32) return kLinear;
  int64_t range = static_cast<uint32_t>(static_cast<uint64_t>(max) - static_cast<uint64_t>(min));
  if (range > 0xFFFF) return kTree;
  range += 1;
  const bool is_unsigned = type->tflags & kTflagUnsigned;
  const int64_t lo = is_unsigned ? 0 : -16;
  const int64_t windows = opt_letter(run, 'O') ? 8 : 3;
  bool dense = false;
  for (int64_t i = 1; i <= windows && !dense; ++i) dense = i * (i - i / 2) * 5 < n && min > lo * i && max < 128 * i;
  if (range >= 0xFFFF) return kTree;
  if (n <= 5) return kLinear;
  const bool level3 = run.opt.level >= 3 && n > 15 && range < 385;
  if (level3 || dense || range * 4 + 26 < n * 4 + 116) return range * run.sw.c_number < n * 10 ? kTable : kTree;
  return kTree;
}

void branch_equal(FrontRun& run, unsigned kind, IrRecord* value, const CaseEntry& c) {
  emit(run, kOpBeq, kind, {block_operand(label_block(run, c.node)), value, &c.constant->h});
}

struct TreeBuilder {
  FrontRun& run;
  unsigned kind;
  IrRecord* value;
  OudRec* otherwise;

  void leaves(const CaseEntry* first, const CaseEntry* last) {
    for (const CaseEntry* c = first; c != last; ++c) branch_equal(run, kind, value, *c);
    emit(run, kOpGoto, 0, {block_operand(otherwise)});
  }

  // The middle case splits the run; the cases below it recurse, those
  // above it go round again, so the depth stays logarithmic.
  void build(const CaseEntry* first, const CaseEntry* last) {
    do {
      const size_t n = static_cast<size_t>(last - first);
      const CaseEntry* middle = first + ((n + 1) / 2 - 1);
      OudRec* above = block_new(run);
      branch_equal(run, kind, value, *middle);
      emit(run, kOpBgt, kind, {block_operand(above), value, &middle->constant->h});
      if (static_cast<size_t>(middle - first) <= kTreeLeaf)
        leaves(first, middle);
      else
        build(first, middle);
      block_start(run, above);
      first = middle + 1;
    } while (static_cast<size_t>(last - first) > kTreeLeaf);
    leaves(first, last);
  }
};

void emit_table(FrontRun& run, const TreeNode* sw, OudRec* end, IrRecord* value, const std::vector<CaseEntry>& cases,
                const CaseEntry& min, int64_t size) {
  const unsigned kind = sw->type->ir_kind;
  IrRecord* index = value;
  unsigned table_kind = kind;
  if (min.value != 0) {
    StdRec* t = new_temp(run, kind);
    emit(run, kOpSub, kind, {&t->h, value, &min.constant->h});
    index = &t->h;
  }
  BtlRec* table = make_jump_table(run.ir, static_cast<uint16_t>(size));
  OudRec* otherwise = default_block(run, sw, end);
  if (kDataKinds[kind].size > 2) {
    // The table jump bounds a word index: a wider value outside the table
    // leaves for the default first, whatever its high word, and the rest
    // index the table by their low word.
    emit(run, kOpBgt, kDkU4, {block_operand(otherwise), index, &int_const(run.ir, kDkU4, 0, static_cast<uint32_t>(size - 1))->h});
    StdRec* word = new_temp(run, kDkU2);
    index = move_converted(run, &word->h, index, false);
    table_kind = kDkU2;
  }
  OudRec** targets = table->targets();
  for (int64_t i = 0; i <= size; ++i) targets[i] = otherwise;
  for (const CaseEntry& c : cases) targets[c.value - min.value] = label_block(run, c.node);
  emit(run, kOpGotbl, table_kind, {&table->h, index});
}

}  // namespace

bool switch_dispatch(FrontRun& run, TreeNode* sw, OudRec* end, IrRecord* value) {
  if (!switch_first_case(sw) || !opt_letter(run, 'E') || !sw->type) return false;
  std::vector<CaseEntry> cases;
  cases.reserve(switch_case_count(sw));
  for (TreeNode* c = switch_first_case(sw); c; c = case_next(c)) {
    CntRec* k = case_constant(run, c);
    cases.push_back(CaseEntry{const_int_value(k), k, c});
  }
  // The constants carry the controlling type's kind, so their values
  // compare as that type does.
  const auto [lo, hi] = std::minmax_element(cases.begin(), cases.end(),
                                            [](const CaseEntry& a, const CaseEntry& b) { return a.value < b.value; });
  const CaseEntry min = *lo, max = *hi;
  const auto n = static_cast<int64_t>(cases.size());
  const Dispatch how = decide(run, sw->type, min.value, max.value, n);
  if (how == kLinear) return false;
  value = load_value(run, value);
  if (how == kTable) {
    emit_table(run, sw, end, value, cases, min, max.value - min.value + 1);
    return true;
  }
  if (run.sw[Named::kCaseIfBranch]) return false;
  std::sort(cases.begin(), cases.end(), [](const CaseEntry& a, const CaseEntry& b) { return a.value < b.value; });
  TreeBuilder tree{run, sw->type->ir_kind, value, default_block(run, sw, end)};
  tree.build(cases.data(), cases.data() + cases.size());
  return true;
}

void switch_linear(FrontRun& run, TreeNode* sw, OudRec* end, IrRecord* value) {
  value = load_value(run, value);
  const unsigned kind = sw->type ? sw->type->ir_kind : 0;
  for (TreeNode* c = switch_first_case(sw); c; c = case_next(c))
    branch_equal(run, kind, value, CaseEntry{0, case_constant(run, c), c});
  emit(run, kOpGoto, 0, {block_operand(default_block(run, sw, end))});
}

}  // namespace cc
