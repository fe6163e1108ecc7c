// Code selection: the rule table's index, the matcher with its tree
// cutting, and the walk that calls each statement's code generator.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "toolchain/cc/co/n_mdt.h"

namespace cc {

struct CcRun;

inline constexpr int kRuleCount = 135;

struct SelectState {
  std::array<int16_t, kMdKinds> rule_first{};  // the first rule (from 0) of each root kind, -1 none
  std::array<int16_t, kRuleCount> rule_next{};
};

// Once per run, from the rule table.
void build_rule_index(CcRun& run);
// BE5a and BE5b over the current procedure.
void s_dpmain(CcRun& run);
void s_code_mdt(CcRun& run);

}  // namespace cc
