#include "common/omf/name_pool.h"

#include <cstring>

namespace omf {

const char* NamePool::copy(const uint8_t* text, size_t n) {
  const size_t need = n + 1;
  char* out;
  if (need > kBlock) {
    large_.push_back(std::make_unique_for_overwrite<char[]>(need));
    out = large_.back().get();
  } else {
    if (kBlock - used_ < need) {
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
      used_ = 0;
    }
    out = blocks_.back().get() + used_;
    used_ += need;
  }
  if (n) std::memcpy(out, text, n);
  out[n] = '\0';
  return out;
}

void NamePool::clear() {
  blocks_.clear();
  large_.clear();
  used_ = kBlock;
}

}  // namespace omf
