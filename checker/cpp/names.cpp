/*
 * Keeps names in chained hash buckets: a name is hashed, its chain compared byte for byte, and
 * look_up_or_enter adds at the head what look_up misses. Nodes live in the deque run.names, whose
 * emplace_back moves no element, so NameNode pointers stay valid.
 */
#include "checker/cpp/names.h"

#include <cstring>

namespace cpp {

// For "cpu": 3*99 + 2*112 + 1*117 + 3 = 641, so bucket 641.
uint32_t name_bucket(std::string_view name) {
  const size_t n = name.size();
  const size_t counted = n <= 12 ? n : 10;
  const size_t top = n <= 12 ? n : 10;
  uint32_t sum = 0;
  for (size_t i = 0; i < counted; ++i)
    sum += static_cast<uint32_t>(top - i) * static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(name[i])));
  sum += static_cast<uint32_t>(n);
  return sum % kNameBuckets;
}

NameNode* look_up(const CppRun& run, std::string_view name) {
  for (NameNode* n = run.buckets[name_bucket(name)]; n; n = n->next)
    if (n->name.size() == name.size() && std::memcmp(n->name.data(), name.data(), name.size()) == 0) return n;
  return nullptr;
}

NameNode* look_up_or_enter(CppRun& run, std::string_view name) {
  if (NameNode* n = look_up(run, name)) return n;
  const uint32_t b = name_bucket(name);
  NameNode& node = run.names.emplace_back();
  node.name.assign(name);
  node.bucket = b;
  node.next = run.buckets[b];
  if (node.next) node.next->prev = &node;
  run.buckets[b] = &node;
  return &node;
}

}  // namespace cpp
