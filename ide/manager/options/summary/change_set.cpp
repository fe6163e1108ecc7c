/*
 * Keeps edits as a list of distinct group and item pairs, because the same item bit recurs in
 * several groups.
 */
#include "ide/manager/options/summary/change_set.h"

#include <algorithm>

void ManChangeSet::Add(uint32_t group, uint32_t item) {
  if (!Has(group, item)) pairs_.emplace_back(group, item);
}

bool ManChangeSet::Has(uint32_t group, uint32_t item) const {
  return std::find(pairs_.begin(), pairs_.end(), std::make_pair(group, item)) != pairs_.end();
}

bool ManChangeSet::HasGroup(uint32_t group) const {
  return std::any_of(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.first == group; });
}

// Pairs (0x10000, 0x1) and (0x80000, 0x4) give 0x90005, which loses the pairing.
uint32_t ManChangeSet::Mask() const {
  uint32_t mask = 0;
  for (const auto& [group, item] : pairs_) mask |= group | item;
  return mask;
}
