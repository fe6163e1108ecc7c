#include "common/omf/name_pool.h"

#include <cstring>
#include <new>

#include "platform/huge_blocks.h"

namespace omf {

char* NamePool::add_block(size_t size) {
  blocks_.reserve(blocks_.size() + 1);
  char* bytes = static_cast<char*>(plat::allocate_zeroed_or_throw(size));
  blocks_.push_back({bytes, size});
  return bytes;
}

const char* NamePool::copy(const uint8_t* text, size_t n) {
  const size_t need = n + 1;
  char* out;
  if (room_ >= need) {
    out = blocks_.back().bytes + used_;
  } else if (need > next_) {
    // Its own block, before the one being filled, whose room stays.
    out = add_block(need);
    if (blocks_.size() > 1 && room_ > 0) std::swap(blocks_[blocks_.size() - 1], blocks_[blocks_.size() - 2]);
    if (n) std::memcpy(out, text, n);
    out[n] = '\0';
    return out;
  } else {
    out = add_block(next_);
    used_ = 0;
    room_ = next_;
    if (next_ < kLargestBlock) next_ *= 2;
  }
  used_ += need;
  room_ -= need;
  if (n) std::memcpy(out, text, n);
  out[n] = '\0';
  return out;
}

void NamePool::clear() {
  for (const Block& b : blocks_) plat::free_zeroed(b.bytes, b.size);
  blocks_.clear();
  next_ = kFirstBlock;
  used_ = room_ = 0;
}

}  // namespace omf
