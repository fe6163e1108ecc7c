// The selection rules: each rule's pattern over node kinds, its cost, the
// nonterminal it produces, an optional check and the code generator that
// turns a statement matched by it into instructions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cc {

struct CcRun;
struct Mdt;

inline constexpr int kRuleCount = 135;

// A pattern tree node; children are indices into the pattern pool, -1 for
// an absent operand. `value` is the rule number of a `rule` leaf.
struct PatternNode {
  int32_t op;
  int32_t value;
  int16_t left;
  int16_t right;
};

// Answers whether a node the pattern matched may take the rule.
using RuleCheck = bool (*)(const CcRun& run, const Mdt* node);
// Called with the statement's root; appends instruction statements after
// the statement the walk stands on.
using CodeGenerator = void (*)(CcRun& run, Mdt* root);

struct Rule {
  int32_t rule_cost;
  int32_t rule_result;     // kMdReg, or kMdStmt for a statement that produces nothing
  RuleCheck rule_check;    // none: always
  const char* rule_path;   // L and R steps from the node to the one checked; none: the node
  int16_t rule_pattern;    // root of the pattern in the pool
  const char* generator_name;  // the generator the code walk calls (see s_generators.h)
};

// Rule n is kRules[n - 1].
extern const std::array<Rule, kRuleCount> kRules;
extern const PatternNode* const kPatternPool;

inline const Rule& rule_by_number(int n) { return kRules[static_cast<std::size_t>(n - 1)]; }
inline const PatternNode& pattern_node(int index) { return kPatternPool[index]; }

}  // namespace cc
