/*
 * Turns a table of rules written as text into the constant arrays the selection reads, all while
 * the compiler itself is being built. A first pass over the pattern texts counts their nodes,
 * which fixes the size of the pool; a second pass writes the nodes and shifts their indices from
 * each pattern's own numbering to the pool's. make_rules then joins each row with the root of its
 * pattern. Rows refer to each other by number, so a row's number, its position and its index in
 * kRules have to agree, and static assertions stop the build when they do not.
 */
#include "toolchain/cc/co/selection/s_dprules.h"

#include <string_view>

#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/selection/s_dpptck.h"

namespace cc {

namespace {

// One row as it is written: the pattern in the dumps' kind names,
// kind(left, right), with `none` for an absent operand, `rule n` for a
// subtree matched by rule n and `emp` for a memory operand. The pool of
// pattern nodes is made from these texts when the compiler is built.
struct RuleRow {
  int number;
  const char* pattern;
  // kReg for a value left in a register, kStmt for a statement without one. The result stands
  // before the cost here, the reverse of Rule, and both are int32_t, so swapping them in a row
  // would still compile.
  int32_t result;
  // Rows 7 to 11 and row 105 cost 2, the others 1.
  int32_t cost;
  RuleCheck check;
  // On rule 12, "L" takes the check from the move to the cont on its left, so the type tested is
  // that of the destination.
  const char* path;
  const char* generator_name;
};

constexpr int32_t kReg = kMdReg, kStmt = kMdStmt;
// check_r8 accepts the long long types too, so the rows marked kR8 are open to 8-byte integers as
// well as to R8 values.
constexpr RuleCheck kRegOperands = check_register_operands, kByteStore = check_byte_store, kR8 = check_r8,
                    kInlineNumber = check_inline_number;
constexpr const char* kMove = "move generator";

// Many register rules are paired with statement rules that name them: rule 67 matches a call, 68
// moves its result to a register and 69, with none on the left, takes the call whose result is
// dropped. Rule 99 spells out the tree of rule 92 instead of naming it, so it repeats the check
// and needs the path "R" to bring it to the inline node. A row inserted in the middle shifts all
// later numbers; the assertions below catch a wrong row number, but not a "rule n" text that now
// means a different row.
constexpr RuleRow kRuleRows[] = {
    // Moves, leaves and memory operands.
    {1, "move(reg, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {2, "disp", kReg, 1, nullptr, nullptr, kMove},
    {3, "const", kReg, 1, nullptr, nullptr, kMove},
    {4, "riraz", kReg, 1, nullptr, nullptr, kMove},
    {5, "conv(reg, rule 4)", kReg, 1, kRegOperands, nullptr, "s_conv"},
    {6, "asmst", kStmt, 1, nullptr, nullptr, "s_asm_text"},
    {7, "cont(add(breg, rule 2))", kReg, 2, nullptr, nullptr, kMove},
    {8, "cont(add(reg, rule 2))", kReg, 2, nullptr, nullptr, kMove},
    {9, "cont(reg)", kReg, 2, nullptr, nullptr, kMove},
    {10, "cont(rule 4)", kReg, 2, nullptr, nullptr, kMove},
    {11, "cont(add(rule 4, rule 2))", kReg, 2, nullptr, nullptr, kMove},
    {12, "move(cont(reg), cont(reg))", kStmt, 1, kR8, "L", kMove},
    {13, "move(rule 7, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {14, "move(rule 8, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {15, "move(rule 9, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {16, "move(rule 10, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {17, "move(rule 11, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {18, "move(emp, conv(reg, rule 4))", kStmt, 1, kByteStore, "R", kMove},
    {19, "move(emp, rule 3)", kStmt, 1, nullptr, nullptr, kMove},
    {20, "move(emp, umin(rule 3))", kStmt, 1, nullptr, nullptr, kMove},
    {21, "move(cont(reg), umin(cont(reg)))", kStmt, 1, kR8, "L", "s_umin_double"},
    {22, "move(cont(breg), umin(cont(breg)))", kStmt, 1, kR8, "L", "s_umin_double"},
    {23, "umin(reg)", kReg, 1, nullptr, nullptr, "s_umin_float"},
    {24, "add(breg, rule 2)", kReg, 1, nullptr, nullptr, "s_addr_frame"},
    {25, "move(reg, rule 24)", kStmt, 1, nullptr, nullptr, "s_addr_frame"},
    // Arithmetic and logic.
    {26, "add(reg, rule 2)", kReg, 1, nullptr, nullptr, "s_binop_const"},
    {27, "add(breg, reg)", kReg, 1, nullptr, nullptr, "s_binop_reg"},
    {28, "add(reg, reg)", kReg, 1, nullptr, nullptr, "s_binop_reg"},
    {29, "add(rule 4, rule 2)", kReg, 1, nullptr, nullptr, "s_addr_symbol"},
    {30, "add(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_binop_const"},
    {31, "add(reg, emp)", kReg, 1, nullptr, nullptr, "s_binop_mem"},
    {32, "sub(reg, reg)", kReg, 1, nullptr, nullptr, "s_binop_reg"},
    {33, "sub(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_binop_const"},
    {34, "sub(reg, emp)", kReg, 1, nullptr, nullptr, "s_binop_mem"},
    {35, "and(reg, reg)", kReg, 1, nullptr, nullptr, "s_binop_reg"},
    {36, "and(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_binop_const"},
    {37, "and(reg, emp)", kReg, 1, nullptr, nullptr, "s_binop_mem"},
    {38, "or(reg, reg)", kReg, 1, nullptr, nullptr, "s_binop_reg"},
    {39, "or(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_binop_const"},
    {40, "or(reg, emp)", kReg, 1, nullptr, nullptr, "s_binop_mem"},
    {41, "exor(reg, reg)", kReg, 1, nullptr, nullptr, "s_binop_reg"},
    {42, "exor(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_binop_const"},
    {43, "exor(reg, emp)", kReg, 1, nullptr, nullptr, "s_binop_mem"},
    {44, "shftll(reg, reg)", kReg, 1, nullptr, nullptr, "s_shift_reg"},
    {45, "shftll(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_shift_const"},
    {46, "shftla(reg, reg)", kReg, 1, nullptr, nullptr, "s_shift_reg"},
    {47, "shftla(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_shift_const"},
    {48, "shftrl(reg, reg)", kReg, 1, nullptr, nullptr, "s_shift_reg"},
    {49, "shftrl(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_shift_const"},
    {50, "shftra(reg, reg)", kReg, 1, nullptr, nullptr, "s_shift_reg"},
    {51, "shftra(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_shift_const"},
    {52, "mult(reg, reg)", kReg, 1, nullptr, nullptr, "s_mult_reg"},
    {53, "div(reg, reg)", kReg, 1, nullptr, nullptr, "s_div_reg"},
    {54, "mod(reg, reg)", kReg, 1, nullptr, nullptr, "s_mod_reg"},
    {55, "not(reg)", kReg, 1, nullptr, nullptr, "s_not"},
    // Compares and branches.
    {56, "cmp(reg, reg)", kReg, 1, nullptr, nullptr, "s_cmp_reg"},
    {57, "cmp(reg, rule 3)", kReg, 1, nullptr, nullptr, "s_cmp_const"},
    {58, "cmp(reg, emp)", kReg, 1, nullptr, nullptr, "s_cmp_mem"},
    {59, "cmp", kReg, 1, nullptr, nullptr, "s_cmp_flags"},
    {60, "goto(rule 4, bcc(reg, reg))", kStmt, 1, nullptr, nullptr, "s_branch_reg"},
    {61, "goto(rule 4, bcc(reg, rule 3))", kStmt, 1, nullptr, nullptr, "s_branch_const"},
    {62, "goto(rule 4, bcc(reg, emp))", kStmt, 1, nullptr, nullptr, "s_branch_mem"},
    {63, "goto(rule 4, bcc)", kStmt, 1, nullptr, nullptr, "s_branch_flags"},
    {64, "goto(rule 4, gotbl(reg, rule 3))", kStmt, 1, nullptr, nullptr, "s_jump_table"},
    {65, "goto(rule 4)", kStmt, 1, nullptr, nullptr, "s_goto"},
    // Calls and returns.
    {66, "move(breg, rule 24)", kStmt, 1, nullptr, nullptr, "s_stack_adjust"},
    {67, "call(rule 4, rule 2)", kReg, 1, nullptr, nullptr, "s_call_direct"},
    {68, "move(reg, rule 67)", kStmt, 1, nullptr, nullptr, "s_call_direct"},
    {69, "move(none, rule 67)", kStmt, 1, nullptr, nullptr, "s_call_direct"},
    {70, "call(reg, rule 2)", kReg, 1, nullptr, nullptr, "s_call_reg"},
    {71, "move(reg, rule 70)", kStmt, 1, nullptr, nullptr, "s_call_reg"},
    {72, "move(none, rule 70)", kStmt, 1, nullptr, nullptr, "s_call_reg"},
    {73, "call(emp, rule 2)", kReg, 1, nullptr, nullptr, "s_call_mem"},
    {74, "move(reg, rule 73)", kStmt, 1, nullptr, nullptr, "s_call_mem"},
    {75, "move(none, rule 73)", kStmt, 1, nullptr, nullptr, "s_call_mem"},
    {76, "hparam", kReg, 1, nullptr, nullptr, "s_hparam_load"},
    {77, "return", kStmt, 1, nullptr, nullptr, "s_return"},
    {78, "lib", kReg, 1, nullptr, nullptr, "s_lib_call"},
    {79, "move(reg, rule 78)", kStmt, 1, nullptr, nullptr, "s_lib_call"},
    {80, "move(none, rule 78)", kStmt, 1, nullptr, nullptr, "s_lib_call"},
    {81, "rsc", kReg, 1, nullptr, nullptr, "s_rsc_call_code"},
    {82, "rsc(reg)", kReg, 1, nullptr, nullptr, "s_rsc_call_code"},
    {83, "rsc(reg, reg)", kReg, 1, nullptr, nullptr, "s_rsc_call_code"},
    {84, "move(none, rule 81)", kStmt, 1, nullptr, nullptr, "s_rsc_call_code"},
    {85, "move(none, rule 82)", kStmt, 1, nullptr, nullptr, "s_rsc_call_code"},
    {86, "move(none, rule 83)", kStmt, 1, nullptr, nullptr, "s_rsc_call_code"},
    // Inline routines.
    {87, "inline(ilarg(reg, reg), reg)", kReg, 1, nullptr, nullptr, "s_inline_main"},
    {88, "inline(ilarg(reg, reg), rule 3)", kReg, 1, nullptr, nullptr, "s_inline_main"},
    {89, "inline(ilarg(reg, reg))", kReg, 1, nullptr, nullptr, "s_inline_main"},
    {90, "inline(ilarg(reg))", kReg, 1, nullptr, nullptr, "s_inline_main"},
    {91, "inline", kReg, 1, nullptr, nullptr, "s_inline_main"},
    {92, "inline(ilarg(rule 3, reg))", kReg, 1, kInlineNumber, nullptr, "s_inline_main"},
    {93, "inline(ilarg(rule 3))", kReg, 1, nullptr, nullptr, "s_inline_main"},
    {94, "move(none, rule 87)", kStmt, 1, nullptr, nullptr, "s_inline_main"},
    {95, "move(none, rule 88)", kStmt, 1, nullptr, nullptr, "s_inline_main"},
    {96, "move(none, rule 89)", kStmt, 1, nullptr, nullptr, "s_inline_main"},
    {97, "move(none, rule 90)", kStmt, 1, nullptr, nullptr, "s_inline_main"},
    {98, "move(none, rule 91)", kStmt, 1, nullptr, nullptr, "s_inline_main"},
    {99, "move(none, inline(ilarg(rule 3, reg)))", kStmt, 1, kInlineNumber, "R", "s_inline_main"},
    {100, "move(none, rule 93)", kStmt, 1, nullptr, nullptr, "s_inline_main"},
    // Argument pushes and result pops.
    {101, "push(none, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {102, "push(none, rule 3)", kStmt, 1, nullptr, nullptr, kMove},
    {103, "push(none, emp)", kStmt, 1, nullptr, nullptr, kMove},
    {104, "pop(reg)", kStmt, 1, nullptr, nullptr, kMove},
    {105, "pop(emp)", kStmt, 2, nullptr, nullptr, kMove},
    {106, "pconv(reg, rule 4)", kReg, 1, nullptr, nullptr, "s_pconv"},
    {107, "pconv(rule 24, rule 4)", kReg, 1, nullptr, nullptr, "s_addr_frame"},
    // Bits in memory.
    {108, "band(emp, rule 3)", kStmt, 1, nullptr, nullptr, kMove},
    {109, "bor(emp, rule 3)", kStmt, 1, nullptr, nullptr, kMove},
    {110, "move(cont(rule 76), emp)", kStmt, 1, kR8, "R", kMove},
    {111, "pop(cont(rule 76))", kStmt, 1, kR8, "L", kMove},
    {112, "goto(rule 4, bbc(rule 10, rule 3))", kStmt, 1, nullptr, nullptr, "s_branch_bit_clear"},
    {113, "goto(rule 4, bbc(cont(rule 29), rule 3))", kStmt, 1, nullptr, nullptr, "s_branch_bit_clear"},
    {114, "goto(rule 4, bbs(rule 10, rule 3))", kStmt, 1, nullptr, nullptr, "s_branch_bit_set"},
    {115, "goto(rule 4, bbs(cont(rule 29), rule 3))", kStmt, 1, nullptr, nullptr, "s_branch_bit_set"},
    {116, "bcont(rule 10, rule 3)", kReg, 1, nullptr, nullptr, kMove},
    {117, "bcont(cont(rule 29), rule 3)", kReg, 1, nullptr, nullptr, kMove},
    {118, "move(rule 116, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {119, "move(rule 117, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {120, "move(rule 116, rule 3)", kStmt, 1, nullptr, nullptr, kMove},
    {121, "move(rule 117, rule 3)", kStmt, 1, nullptr, nullptr, kMove},
    {122, "push(none, umin(emp))", kStmt, 1, kR8, "R", kMove},
    {123, "push(none, umin(rule 3))", kStmt, 1, kR8, "R", kMove},
    {124, "move(cont(rule 76), rule 3)", kStmt, 1, kR8, "R", kMove},
    {125, "move(none, inline(ilarg(rule 76, reg), rule 3))", kStmt, 1, nullptr, nullptr, "s_inline_return"},
    {126, "goto(rule 4, bbc(rule 9, rule 3))", kStmt, 1, nullptr, nullptr, "s_bra_bbtest"},
    {127, "goto(rule 4, bbc(cont(rule 26), rule 3))", kStmt, 1, nullptr, nullptr, "s_bra_bbtest"},
    {128, "goto(rule 4, bbs(rule 9, rule 3))", kStmt, 1, nullptr, nullptr, "s_bra_bbtest"},
    {129, "goto(rule 4, bbs(cont(rule 26), rule 3))", kStmt, 1, nullptr, nullptr, "s_bra_bbtest"},
    {130, "bcont(rule 9, rule 3)", kReg, 1, nullptr, nullptr, kMove},
    {131, "bcont(cont(rule 26), rule 3)", kReg, 1, nullptr, nullptr, kMove},
    {132, "move(rule 130, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {133, "move(rule 131, reg)", kStmt, 1, nullptr, nullptr, kMove},
    {134, "move(rule 130, rule 3)", kStmt, 1, nullptr, nullptr, kMove},
    {135, "move(rule 131, rule 3)", kStmt, 1, nullptr, nullptr, kMove},
};

// kRuleCount also sizes the arrays of roots and rules, so a new row needs the count in the header
// raised with it.
static_assert(std::size(kRuleRows) == kRuleCount, "the rule table has 135 rules");
// rule_by_number(n) reads kRules[n - 1] and tests no stored number, so a row out of place would
// hand back a different rule without notice. Row 0 has to be rule 1 and row 134 rule 135.
constexpr bool numbered_in_order() {
  for (int i = 0; i < kRuleCount; ++i)
    if (kRuleRows[i].number != i + 1) return false;
  return true;
}
static_assert(numbered_in_order(), "rule n is row n");

// The kind names the patterns use.
struct KindName {
  std::string_view name;
  int32_t op;
};
// The words rule and none have no entry, because operand handles both before it looks here; emp
// has one, as it is an ordinary leaf to the reader. A kind used in a new pattern has to be listed,
// or the build stops.
constexpr KindName kPatternKinds[] = {
    {"move", kMdMove},     {"add", kMdAdd},       {"sub", kMdSub},       {"mult", kMdMult},
    {"div", kMdDiv},       {"mod", kMdMod},       {"shftll", kMdShftll}, {"shftrl", kMdShftrl},
    {"shftla", kMdShftla}, {"shftra", kMdShftra}, {"conv", kMdConv},     {"pconv", kMdPconv},
    {"and", kMdAnd},       {"or", kMdOr},         {"exor", kMdExor},     {"not", kMdNot},
    {"call", kMdCall},     {"return", kMdReturn}, {"goto", kMdGoto},     {"gotbl", kMdGotbl},
    {"asmst", kMdAsmst},   {"inline", kMdInline}, {"ilarg", kMdIlarg},   {"umin", kMdUmin},
    {"push", kMdPush},     {"pop", kMdPop},       {"lib", kMdLib},       {"rsc", kMdRsc},
    {"cmp", kMdCmp},       {"bcc", kMdBcc},       {"cont", kMdCont},     {"bcont", kMdBcont},
    {"reg", kMdReg},       {"breg", kMdBreg},     {"disp", kMdDisp},     {"const", kMdConst},
    {"hparam", kMdHparam}, {"riraz", kMdRiraz},   {"band", kMdBand},     {"bor", kMdBor},
    {"bbc", kMdBbc},       {"bbs", kMdBbs},       {"emp", kMdEmp},
};

// A reader of one pattern text. Each node is written when its children
// are, so a parent always follows its children in the pool. A text it
// cannot read throws, which stops the build.
struct PatternReader {
  std::string_view text;
  // Next character to read. It only moves forward, and one character is enough to decide each
  // step.
  size_t at = 0;
  // The slot for this pattern's first node, so indices start again at 0 for each pattern.
  PatternNode* out;  // none: only count
  // Nodes read so far, which is also the index the next node gets. It grows in the counting pass
  // too, so both passes number the nodes alike.
  int count = 0;

  // Only the space counts as a blank; a tab inside a pattern stops the build.
  constexpr void blanks() {
    while (at < text.size() && text[at] == ' ') ++at;
  }
  // Takes the longest run of lower-case letters and digits. "rule 4" is therefore two words, split
  // at the blank, while "rule4" would be a single word that names no kind.
  constexpr std::string_view word() {
    blanks();
    const size_t from = at;
    while (at < text.size() && ((text[at] >= 'a' && text[at] <= 'z') || (text[at] >= '0' && text[at] <= '9'))) ++at;
    // An operand left out after a comma ends here as well: in "move(reg, )" the closing bracket
    // comes next and the run is empty.
    if (at == from) throw "a pattern names a kind where this text has none";
    return text.substr(from, at - from);
  }
  // Consumes the character only when it comes next. On false just the blanks before it are
  // skipped, so operand can use it to try for optional punctuation.
  constexpr bool take(char c) {
    blanks();
    if (at < text.size() && text[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  // The index returned counts within this pattern; read_patterns turns it into a pool index later.
  constexpr int16_t put(PatternNode n) {
    if (out) out[count] = n;
    return static_cast<int16_t>(count++);
  }
  // One operand: none, rule n, or a kind with its operands.
  constexpr int16_t operand() {
    // The recursion follows the nesting of the text. For "conv(reg, rule 4)" the reg becomes node
    // 0, the rule 4 leaf node 1, and the conv, written once its bracket has closed, node 2 with
    // children 0 and 1.
    const std::string_view w = word();
    // No node is written for none. It holds the left place open, as in "push(none, reg)", where
    // the reg has to be the right child.
    if (w == "none") return -1;
    if (w == "rule") {
      const std::string_view digits = word();
      int n = 0;
      // Digits are gathered from the left: "24" gives 2, then 2 * 10 + 4.
      for (char c : digits) {
        if (c < '0' || c > '9') throw "rule takes a number";
        n = n * 10 + (c - '0');
      }
      // A leaf thus has a row to point to. A reference to a later row would pass as well.
      if (n < 1 || n > kRuleCount) throw "rule number outside the table";
      // The leaf holds the number alone; the pattern of rule n is not copied in.
      return put({kMdRule, n, -1, -1});
    }
    // -1 means not found, which works as long as no listed kind is negative.
    int32_t op = -1;
    for (const KindName& k : kPatternKinds)
      if (k.name == w) op = k.op;
    if (op < 0) throw "unknown kind name in a pattern";
    int16_t left = -1, right = -1;
    // A kind without brackets keeps -1 on both sides, the same as none would give: the plain cmp
    // of rule 59 has no operands, and the goto of rule 65 has no right one.
    if (take('(')) {
      left = operand();
      // Two operands are the limit, as a node has two child fields. A second comma fails the
      // bracket test below and throws.
      if (take(',')) right = operand();
      if (!take(')')) throw "a pattern's operand list is not closed";
    }
    return put({op, 0, left, right});
  }
  // Reads a full rule text and returns its root, which is the last node written and so has index
  // count - 1.
  constexpr int16_t whole() {
    const int16_t root = operand();
    blanks();
    // Without this test a stray closing bracket, as in "move(reg, reg))", would end the pattern
    // early and still build.
    if (at != text.size()) throw "text after a pattern";
    // In read_patterns, -1 plus the offset would otherwise point at the last node of the rule
    // before.
    if (root < 0) throw "a pattern is more than none";
    return root;
  }
};

// Runs the reader without output, since the size of the pool has to be a constant before an array
// of that size can be declared and filled.
constexpr int count_pattern_nodes() {
  int n = 0;
  for (const RuleRow& row : kRuleRows) {
    PatternReader r{row.pattern, 0, nullptr};
    r.whole();
    n += r.count;
  }
  return n;
}
// Node indices are int16_t and the casts that make them give no warning, so the pool has to stay
// within 32768 nodes.
constexpr int kPatternNodeCount = count_pattern_nodes();

struct Patterns {
  // The patterns end to end in rule order, each with its root last.
  std::array<PatternNode, kPatternNodeCount> nodes{};
  // roots[i] is the pool index of the root of rule i + 1.
  std::array<int16_t, kRuleCount> roots{};
};
constexpr Patterns read_patterns() {
  Patterns p;
  // Where the current pattern starts, which equals the number of nodes written before it.
  int used = 0;
  for (int i = 0; i < kRuleCount; ++i) {
    PatternReader r{kRuleRows[i].pattern, 0, p.nodes.data() + used};
    const int16_t root = r.whole();
    // Rule 5 shows the shift: rules 1 to 4 take 3 + 1 + 1 + 1 = 6 nodes, so its own nodes 0, 1 and
    // 2 land in places 6, 7 and 8, the conv's children change from 0 and 1 to 6 and 7, and its
    // root becomes 2 + 6 = 8.
    for (int k = 0; k < r.count; ++k) {
      PatternNode& n = p.nodes[static_cast<size_t>(used + k)];
      // An absent operand has to stay -1; once shifted it would look like a real node.
      if (n.left >= 0) n.left = static_cast<int16_t>(n.left + used);
      if (n.right >= 0) n.right = static_cast<int16_t>(n.right + used);
    }
    p.roots[static_cast<size_t>(i)] = static_cast<int16_t>(root + used);
    used += r.count;
  }
  return p;
}
// Evaluated as a constant, so the pool is ready before any start-up code runs.
constexpr Patterns kPatterns = read_patterns();

// The rule index takes a table of root kinds 0-281; the rules of the
// selection are indexed by their root, which is never a pattern leaf
// (`rule`, `emp`) nor the statement nonterminal.
constexpr bool roots_index() {
  for (int16_t r : kPatterns.roots) {
    const int32_t op = kPatterns.nodes[static_cast<size_t>(r)].op;
    // A text that is just "rule 4" gets through the reader without complaint and is turned down
    // here.
    if (op < 0 || op >= kMdKinds || op == kMdRule || op == kMdEmp) return false;
  }
  return true;
}
static_assert(roots_index());

// Row i and root i belong to the same rule because read_patterns walks the rows in this same
// order.
constexpr std::array<Rule, kRuleCount> make_rules() {
  std::array<Rule, kRuleCount> rules{};
  for (int i = 0; i < kRuleCount; ++i) {
    const RuleRow& row = kRuleRows[i];
    // The values follow the field order of Rule, cost before result.
    rules[static_cast<size_t>(i)] = {row.cost,  row.result,    row.check, row.path, kPatterns.roots[static_cast<size_t>(i)],
                                     row.generator_name};
  }
  return rules;
}

}  // namespace

// A constexpr object at namespace scope has internal linkage unless it was declared extern before.
// The declarations in the header are what let other units link to this array and to the pool
// pointer below.
constexpr std::array<Rule, kRuleCount> kRules = make_rules();
// Points into kPatterns, which has static storage, so it stays valid for the whole run.
// pattern_node indexes it without a range test, so -1 must be caught by the caller.
constexpr const PatternNode* kPatternPool = kPatterns.nodes.data();

}  // namespace cc
