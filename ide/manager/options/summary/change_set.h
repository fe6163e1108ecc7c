// What the user changed on a settings page that edits several option
// objects at once: each change a pair of a group and an item of it, so
// that applying the page writes exactly the items the user touched. The
// mask word of group bits and item bits is made from the pairs for those
// who read it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// What a summary of several objects holds where they differ: an on/off
// value 2, a number -2, a text emptied (a range "*****"). Applying never
// writes one of these.
inline constexpr uint8_t kManMixedFlag = 2;
inline constexpr int kManMixedNumber = -2;

// Of each further object merged into a summary: a value that differs
// from the one held makes it mixed.
inline void ManMergeFlag(uint8_t& held, int32_t value, bool offered) {
  if (offered && held != (value ? 1 : 0)) held = kManMixedFlag;
}
inline void ManMergeNumber(int& held, int value, bool offered) {
  if (offered && held != value) held = kManMixedNumber;
}

class ManChangeSet {
 public:
  // Records a change of item (a bit below 0x10000) of group (a bit from
  // 0x10000 up); a pair recorded twice is held once.
  void Add(uint32_t group, uint32_t item);
  bool Has(uint32_t group, uint32_t item) const;
  bool HasGroup(uint32_t group) const;
  bool Empty() const { return pairs_.empty(); }
  void Clear() { pairs_.clear(); }
  // Every group bit and every item bit of the pairs.
  uint32_t Mask() const;
  const std::vector<std::pair<uint32_t, uint32_t>>& Pairs() const { return pairs_; }

 private:
  std::vector<std::pair<uint32_t, uint32_t>> pairs_;
};
