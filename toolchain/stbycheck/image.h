// The bytes of the code section being checked, and the warnings found in
// it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace stby {

inline constexpr uint8_t kImageFill = 0x0D;

struct SectionImage {
  static constexpr uint32_t kSize = 0x20000;

  std::vector<uint8_t> bytes = std::vector<uint8_t>(kSize, kImageFill);
  uint32_t base = 0;      // start address of the section the image holds
  uint32_t end = 0;       // highest address + 1 written so far
  uint32_t length = 0;    // end - base; the scans stop there
  uint32_t module = 0;    // the section whose data the image holds
  uint32_t section = 0;
  bool started = false;

  // Instructions and patterns that run over the data read the fill, also
  // beyond the buffer (a long run of prefixes can take a unit that far).
  uint8_t at(uint32_t offset) const { return offset < kSize ? bytes[offset] : kImageFill; }
  void clear(uint32_t new_base) {
    std::fill(bytes.begin(), bytes.end(), kImageFill);
    base = end = new_base;
    length = 0;
    started = true;
  }
};

enum class ScanMode : int { kByte = 0, kFetchUnit = 1 };

struct TransitionWarning {
  uint32_t address = 0;        // of the instruction's first byte, prefixes included
  uint32_t reserved = 0;
  uint16_t reserved_short = 0;
  const char* pattern = nullptr;
  int fetch_unit = 0;
};

// Every warning in the order found; one per address.
class WarningList {
 public:
  void add(const TransitionWarning& w) {
    if (addresses_.insert(w.address).second) list_.push_back(w);
  }
  const std::vector<TransitionWarning>& list() const { return list_; }
  size_t count() const { return list_.size(); }

 private:
  std::vector<TransitionWarning> list_;
  std::unordered_set<uint32_t> addresses_;
};

}  // namespace stby
