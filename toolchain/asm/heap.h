// The assembler's two heap areas: the constant area, handed out in pieces
// that live for the whole run, and individually freed zero-filled pieces.
// Both keep statistics for the "@" test argument.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolchain/asm/page_supply.h"

namespace qasm {

class Heap {
 public:
  virtual ~Heap() = default;

  static constexpr size_t kFirstBlockSize = 65000;
  static constexpr size_t kMinBlockSize = 64;

  // A new zero-filled constant block; when the block cannot
  // be had its size is halved (and stays halved) down to kMinBlockSize.
  // 0, or -1 when no block could be made.
  int const_init();
  // A piece of the constant area, rounded up to a multiple of 4; it must
  // end strictly before the block's end. nullptr when no block fits.
  void* const_alloc(size_t size);
  // A zero-filled piece that can be freed; nullptr when memory ran out.
  void* alloc(size_t size);
  void free(void* piece);

  uint32_t const_blocks() const { return block_count_; }
  size_t block_size() const { return block_size_; }
  uint64_t const_total() const { return const_total_; }
  uint64_t malloc_total() const { return malloc_total_; }

  // When set, each new block prints its line.
  bool print_blocks = false;

 protected:
  // Allocation of a raw block, replaceable so tests can make it fail.
  virtual std::unique_ptr<uint8_t[]> allocate_block(size_t size);

 private:
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
  size_t block_size_ = kFirstBlockSize;
  size_t offset_ = 0;
  uint32_t block_count_ = 0;
  uint64_t const_total_ = 0;
  uint64_t malloc_total_ = 0;
};

// Blocks of record arenas. One of kHugeBlock bytes or more is aligned to
// and marked for huge pages: a large program fills gigabytes of records,
// and touching them one small page at a time costs a page fault per 4 KB.
// Such a block is watched for the page supply, which makes its pages
// resident ahead of the fill.
constexpr size_t kHugeBlock = size_t{2} << 20;
static_assert(kHugeBlock == pages::kPage, "the supply's pages are the blocks' huge pages");
void* arena_block(size_t bytes);
void arena_block_free(void* block, size_t bytes);

// Records that live for the whole run at stable addresses, made one at a
// time: a growing list of blocks, each twice the size of the one before up
// to kMaxBlock bytes. A deque would do the same in blocks of 512 bytes,
// which for records of about 100 bytes leaves a fifth of each block unused
// and costs an allocation every few records; the program's millions of
// statement records make that matter.
template <typename T, size_t kFirstBlock = 256>
class RecordArena {
 public:
  RecordArena() = default;
  RecordArena(const RecordArena&) = delete;
  RecordArena& operator=(const RecordArena&) = delete;
  RecordArena(RecordArena&& other) noexcept { take(other); }
  RecordArena& operator=(RecordArena&& other) noexcept {
    if (this != &other) {
      clear();
      take(other);
    }
    return *this;
  }
  ~RecordArena() { clear(); }

  template <typename... Args>
  T& emplace_back(Args&&... args) {
    if (spare_) {
      T* room = spare_;
      std::memcpy(&spare_, static_cast<const void*>(room), sizeof spare_);
      return *::new (static_cast<void*>(room)) T(std::forward<Args>(args)...);
    }
    if (blocks_.empty() || blocks_.back().used == mark_) pass_mark();
    Block& b = blocks_.back();
    T* made = ::new (static_cast<void*>(b.records + b.used)) T(std::forward<Args>(args)...);
    ++b.used;
    ++size_;
    return *made;
  }

  // Takes back a record that nothing reaches any more; the next
  // emplace_back makes its record there. The record may be one of another
  // arena of the same type that lives as long as this one: the back end
  // reuses the records of the statements its expansions replace, and
  // fresh records cost the page faults of their room.
  void recycle(T& record) {
    static_assert(std::is_trivially_destructible_v<T> && sizeof(T) >= sizeof(T*),
                  "a spare record holds the link to the next one");
    std::memcpy(static_cast<void*>(&record), &spare_, sizeof spare_);
    spare_ = &record;
  }

  // Records made in this arena's own room (a recycled one reused is not counted again).
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  void clear() {
    for (Block& b : blocks_) {
      for (size_t i = 0; i < b.used; ++i) b.records[i].~T();
      arena_block_free(b.records, b.capacity * sizeof(T));
    }
    blocks_.clear();
    if (next_) arena_block_free(next_, next_capacity_ * sizeof(T));
    next_ = nullptr;
    size_ = 0;
    spare_ = nullptr;
    mark_ = 0;
  }

 private:
  static constexpr size_t kMaxBlock = size_t{8} << 20;
  struct Block {
    T* records;
    size_t used;
    size_t capacity;
  };

  size_t next_capacity() const {
    size_t capacity = blocks_.empty() ? kFirstBlock : blocks_.back().capacity * 2;
    if (capacity * sizeof(T) > kMaxBlock) capacity = std::max<size_t>(kMaxBlock / sizeof(T), 1);
    // A block for huge pages fills its last one.
    if (capacity * sizeof(T) >= kHugeBlock)
      capacity = (capacity * sizeof(T) + kHugeBlock - 1) / kHugeBlock * kHugeBlock / sizeof(T);
    return capacity;
  }

  // The block is full, or its fill went past a mark of the page supply.
  [[gnu::noinline]] void pass_mark() {
    if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity) add_block();
    Block& b = blocks_.back();
    watch_.passed((b.used + 1) * sizeof(T));
    mark_ = std::min(b.capacity, watch_.next_mark() / sizeof(T));
    if (watch_.wants_next_block()) {
      // Made before it is needed, so that its first page can be asked for too.
      watch_.next_block_made();
      next_capacity_ = next_capacity();
      next_ = static_cast<T*>(arena_block(next_capacity_ * sizeof(T)));
      if (next_) pages::ahead(next_);
    }
  }

  void add_block() {
    size_t capacity = next_capacity();
    // Room first, so that a failing push cannot lose the new block.
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(blocks_.size() * 2 + 8);
    void* block = next_;
    next_ = nullptr;
    if (!block) block = arena_block(capacity * sizeof(T));
    if (!block) throw std::bad_alloc();
    blocks_.push_back({static_cast<T*>(block), 0, capacity});
    const size_t bytes = capacity * sizeof(T);
    watch_.start(static_cast<uint8_t*>(block), bytes, bytes >= kHugeBlock && pages::block_taken());
  }

  void take(RecordArena& other) {
    blocks_ = std::move(other.blocks_);
    size_ = other.size_;
    spare_ = other.spare_;
    next_ = other.next_;
    next_capacity_ = other.next_capacity_;
    mark_ = other.mark_;
    watch_ = other.watch_;
    other.blocks_.clear();
    other.size_ = 0;
    other.spare_ = nullptr;
    other.next_ = nullptr;
    other.mark_ = 0;
  }

  std::vector<Block> blocks_;
  size_t size_ = 0;
  T* spare_ = nullptr;   // recycled records, each holding the next
  size_t mark_ = 0;      // the last block's fill that calls pass_mark
  T* next_ = nullptr;    // the next block, made early for the page supply
  size_t next_capacity_ = 0;
  pages::FillWatch watch_;
};

// Byte strings that live for the whole run at stable addresses, laid end
// to end in blocks that double in size up to kHugeBlock. Each instruction's
// code is a few bytes; a fixed-size piece per instruction would mostly
// hold nothing.
class ByteArena {
 public:
  ByteArena() = default;
  ByteArena(const ByteArena&) = delete;
  ByteArena& operator=(const ByteArena&) = delete;
  ~ByteArena() { release(); }

  // Gives every block back: the arena is as new, and nothing it handed
  // out may be used again.
  void release() {
    for (const Block& b : blocks_) arena_block_free(b.bytes, b.size);
    if (next_) arena_block_free(next_, kHugeBlock);
    blocks_ = std::vector<Block>();
    free_ = next_ = nullptr;
    left_ = 0;
    watch_ = pages::FillWatch();
  }

  // Room for `count` bytes; throws std::bad_alloc when no block can be had.
  uint8_t* allocate(size_t count) {
    if (count > left_) return allocate_past_mark(count);
    uint8_t* made = free_;
    free_ += count;
    left_ -= count;
    return made;
  }
  // Takes back the last `count` bytes handed out when they end at `end`
  // (the most recent piece, or its tail); false when they do not.
  bool give_back(const uint8_t* end, size_t count) {
    if (end != free_ || count > static_cast<size_t>(free_ - blocks_.back().bytes)) return false;
    free_ -= count;
    left_ += count;
    return true;
  }

 private:
  struct Block {
    uint8_t* bytes;
    size_t size;
  };

  // The piece does not fit before the block's end or a mark of the page supply.
  [[gnu::noinline]] uint8_t* allocate_past_mark(size_t count) {
    if (blocks_.empty() || count > static_cast<size_t>(blocks_.back().bytes + blocks_.back().size - free_))
      add_block(count);
    const Block& b = blocks_.back();
    uint8_t* made = free_;
    free_ += count;
    watch_.passed(static_cast<size_t>(free_ - b.bytes));
    left_ = static_cast<size_t>(b.bytes + std::min(watch_.next_mark(), b.size) - free_);
    if (watch_.wants_next_block()) {
      // Made before it is needed, so that its first page can be asked for too.
      watch_.next_block_made();
      next_ = static_cast<uint8_t*>(arena_block(kHugeBlock));
      if (next_) pages::ahead(next_);
    }
    return made;
  }

  void add_block(size_t count) {
    size_t size = blocks_.empty() ? size_t{4096} : std::min(blocks_.back().size * 2, kHugeBlock);
    size = std::max(size, count);
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(blocks_.size() * 2 + 8);
    void* block = nullptr;
    if (next_ && size == kHugeBlock) block = next_;
    else if (next_) arena_block_free(next_, kHugeBlock);
    next_ = nullptr;
    if (!block) block = arena_block(size);
    if (!block) throw std::bad_alloc();
    blocks_.push_back({static_cast<uint8_t*>(block), size});
    free_ = blocks_.back().bytes;
    left_ = size;
    watch_.start(free_, size, size >= kHugeBlock && pages::block_taken());
  }

  std::vector<Block> blocks_;
  uint8_t* free_ = nullptr;
  size_t left_ = 0;       // up to the block's end or the supply's next mark
  uint8_t* next_ = nullptr;   // the next block, made early for the page supply
  pages::FillWatch watch_;
};

}  // namespace qasm
