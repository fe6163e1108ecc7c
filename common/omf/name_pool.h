// Names copied out of record bodies: carved from large blocks, released
// only all together, so that a name stays valid for the whole module and
// decoding one costs no allocation of its own. The blocks double from
// 64 KiB to 4 MiB: a link of a million names fills tens of megabytes of
// them, which then lie on huge pages (platform/huge_blocks.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace omf {

class NamePool {
 public:
  NamePool() = default;
  NamePool(const NamePool&) = delete;
  NamePool& operator=(const NamePool&) = delete;
  NamePool(NamePool&& o) noexcept { swap(o); }
  NamePool& operator=(NamePool&& o) noexcept {
    swap(o);
    return *this;
  }
  ~NamePool() { clear(); }

  // A NUL-terminated copy of the bytes.
  const char* copy(const uint8_t* text, size_t n);
  void clear();
  size_t blocks() const { return blocks_.size(); }

 private:
  static constexpr size_t kFirstBlock = 65536;
  static constexpr size_t kLargestBlock = size_t{4} << 20;
  struct Block {
    char* bytes;
    size_t size;
  };
  char* add_block(size_t size);
  void swap(NamePool& o) noexcept {
    blocks_.swap(o.blocks_);
    std::swap(next_, o.next_);
    std::swap(used_, o.used_);
    std::swap(room_, o.room_);
  }
  // The blocks carved from, the last one being filled; a name longer than
  // the next block's size has one of its own, put before that one.
  std::vector<Block> blocks_;
  size_t next_ = kFirstBlock;  // the size of the next block
  size_t used_ = 0;            // of the last block
  size_t room_ = 0;            // left in it
};

}  // namespace omf
