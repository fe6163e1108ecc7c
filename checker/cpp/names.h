// The name table: every name the preprocessor knows (macros, `defined`,
// assertion predicates and answers) in 3037 buckets of doubly linked
// nodes, the newest at the head of its bucket. Nodes are never removed.
#pragma once

#include <cstdint>
#include <string_view>

#include "checker/cpp/run_state.h"

namespace cpp {

// The bucket of a name: up to 12 bytes, the sum of (n - i) times byte i
// plus n; from 13 bytes on the same over the first 10 bytes with weights
// 10 down to 1, plus n. Bytes count as signed values.
uint32_t name_bucket(std::string_view name);

NameNode* look_up(const CppRun& run, std::string_view name);
NameNode* look_up_or_enter(CppRun& run, std::string_view name);

}  // namespace cpp
