// A table from names (views of the run's pools, which outlive it) to
// small values, by open addressing over one array: no allocation a name,
// as the node of a std::unordered_map costs, and a lookup that touches one
// or two slots. It has the part of that map's interface the linker uses
// (find, try_emplace, erase, count, iteration), so the tables read alike;
// its iteration order is its own, and no output depends on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/huge_blocks.h"

namespace lnk {

// The hash of a name: eight bytes at a time, multiplied and folded, then
// mixed whole (names of a program differ mostly in their last bytes).
inline uint64_t name_hash(std::string_view name) {
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  uint64_t h = name.size() * kMul;
  const char* p = name.data();
  size_t n = name.size();
  while (n >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * kMul;
    h = h << 31 | h >> 33;
    p += 8;
    n -= 8;
  }
  if (n) {
    uint64_t w = 0;
    std::memcpy(&w, p, n);
    h = (h ^ w) * kMul;
  }
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

// An array of zero bytes: a large one comes straight from the system's
// zero pages, on huge pages (platform/huge_blocks.h), so making a table
// writes none of its memory (the inserts touch what they use), where a
// vector filled every slot first. Zero bytes must be the value of an
// empty slot.
template <class T>
class ZeroedArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  ZeroedArray() = default;
  explicit ZeroedArray(size_t n) : size_(n) {
    if (n == 0) return;
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    items_ = static_cast<T*>(plat::allocate_zeroed_or_throw(n * sizeof(T)));
  }
  ZeroedArray(ZeroedArray&& o) noexcept : items_(std::exchange(o.items_, nullptr)), size_(std::exchange(o.size_, 0)) {}
  ZeroedArray& operator=(ZeroedArray&& o) noexcept {
    std::swap(items_, o.items_);
    std::swap(size_, o.size_);
    return *this;
  }
  ~ZeroedArray() {
    if (items_) plat::free_zeroed(items_, size_ * sizeof(T));
  }

  T& operator[](size_t i) { return items_[i]; }
  const T& operator[](size_t i) const { return items_[i]; }
  size_t size() const { return size_; }
  void clear() { *this = ZeroedArray(); }

 private:
  T* items_ = nullptr;
  size_t size_ = 0;
};

// A table's names are kept beside its values, unless KeyOf (a function
// object giving a value's name) says where each value holds its own: a
// symbol or a section knows its name, and a slot then holds the value
// alone (8 bytes and a tag rather than 24), which at a million names is
// tens of megabytes the link no longer touches. Such a table gives its
// entries as {name, value&}, built when asked.
template <class V, class KeyOf = void>
class NameTable {
  static constexpr bool kKeyed = !std::is_void_v<KeyOf>;

 public:
  struct Entry {
    std::string_view first;
    V second{};
  };
  template <class T>
  struct KeyedEntry {
    std::string_view first;
    T& second;
  };
  template <class R>
  struct Arrow {
    R entry;
    R* operator->() { return &entry; }
  };

 private:
  using Slot = std::conditional_t<kKeyed, V, Entry>;
  static std::string_view name_of(const Slot& slot) {
    if constexpr (kKeyed)
      return KeyOf{}(slot);
    else
      return slot.first;
  }

 public:
  template <class Table, class E>
  class Iterator {
   public:
    Iterator(Table* t, size_t i) : t_(t), i_(i) { skip(); }
    decltype(auto) operator*() const {
      if constexpr (kKeyed) {
        auto& slot = t_->slots_[i_];
        return KeyedEntry<std::remove_reference_t<decltype(slot)>>{name_of(slot), slot};
      } else {
        return static_cast<E&>(t_->slots_[i_]);
      }
    }
    auto operator->() const {
      if constexpr (kKeyed)
        return Arrow<decltype(**this)>{**this};
      else
        return &t_->slots_[i_];
    }
    Iterator& operator++() {
      ++i_;
      skip();
      return *this;
    }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }
    bool operator!=(const Iterator& o) const { return i_ != o.i_; }

   private:
    friend class NameTable;
    void skip() {
      while (i_ < t_->tags_.size() && t_->tags_[i_] < kFirstTag) ++i_;
    }
    Table* t_;
    size_t i_;
  };
  using iterator = Iterator<NameTable, Slot>;
  using const_iterator = Iterator<const NameTable, const Slot>;

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, tags_.size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, tags_.size()}; }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Room for n names without growing.
  void reserve(size_t n) {
    size_t want = 16;
    while (want < n + n / 2 + 1) want *= 2;
    if (want > tags_.size()) rehash(want);
  }

  void clear() {
    tags_.clear();
    slots_.clear();
    size_ = tombs_ = 0;
  }

  iterator find(std::string_view name) { return {this, lookup(name, name_hash(name))}; }
  // The same with the name's hash (name_hash) given, for a caller that
  // hashed it ahead to prefetch its slot.
  iterator find(std::string_view name, uint64_t hash) { return {this, lookup(name, hash)}; }
  // The value of a name the table holds (as std::map::at, but a name it
  // does not hold is the caller's fault: it gets a null value).
  V at(std::string_view name) const {
    const size_t i = lookup(name, name_hash(name));
    if (i == tags_.size()) return V{};
    if constexpr (kKeyed)
      return slots_[i];
    else
      return slots_[i].second;
  }
  const_iterator find(std::string_view name) const { return {this, lookup(name, name_hash(name))}; }
  size_t count(std::string_view name) const { return lookup(name, name_hash(name)) != tags_.size() ? 1 : 0; }

  // The lines a look-up of a name of this hash reads first, prefetched: a
  // big table misses the cache on nearly every look-up, and a caller that
  // hashes the next few names of its list ahead overlaps those misses.
  void prefetch(uint64_t hash) const {
    if (tags_.size() == 0) return;
    const size_t i = static_cast<size_t>(hash >> 32) & (tags_.size() - 1);
    __builtin_prefetch(&tags_[i]);
    __builtin_prefetch(&slots_[i]);
  }

  std::pair<iterator, bool> try_emplace(std::string_view name, V value) {
    return try_emplace(name, name_hash(name), std::move(value));
  }
  std::pair<iterator, bool> try_emplace(std::string_view name, uint64_t hash, V value) {
    // At most three slots in four taken (tombs count); a table mostly of
    // tombs is cleared at its size, one mostly full doubles.
    if ((size_ + tombs_ + 1) * 4 > tags_.size() * 3) {
      const size_t capacity = tags_.size();
      rehash(capacity == 0 ? 16 : (size_ + 1) * 2 > capacity ? capacity * 2 : capacity);
    }
    const uint64_t h = hash;
    const uint32_t tag = tag_of(h);
    const size_t mask = tags_.size() - 1;
    size_t free = tags_.size();
    for (size_t i = static_cast<size_t>(h >> 32) & mask;; i = (i + 1) & mask) {
      if (tags_[i] == kEmpty) {
        if (free == tags_.size()) free = i;
        break;
      }
      if (tags_[i] == kTomb) {
        if (free == tags_.size()) free = i;
      } else if (tags_[i] == tag && name_of(slots_[i]) == name) {
        return {iterator(this, i), false};
      }
    }
    if (tags_[free] == kTomb) --tombs_;
    tags_[free] = tag;
    if constexpr (kKeyed)
      slots_[free] = std::move(value);
    else
      slots_[free] = Entry{name, std::move(value)};
    ++size_;
    return {iterator(this, free), true};
  }
  std::pair<iterator, bool> emplace(std::string_view name, V value) { return try_emplace(name, std::move(value)); }

  void erase(iterator at) {
    if (at.i_ >= tags_.size() || tags_[at.i_] < kFirstTag) return;
    tags_[at.i_] = kTomb;
    slots_[at.i_] = Slot{};
    --size_;
    ++tombs_;
  }

 private:
  // A slot's tag says whether it is taken: the low bits of its name's
  // hash, never 0 (empty) or 1 (a tomb). One array read a probe, where a
  // separate state array was a further cache line.
  enum : uint32_t { kEmpty = 0, kTomb = 1, kFirstTag = 2 };
  static uint32_t tag_of(uint64_t h) {
    const uint32_t tag = static_cast<uint32_t>(h);
    return tag < kFirstTag ? tag + kFirstTag : tag;
  }

  size_t lookup(std::string_view name, uint64_t h) const {
    if (size_ == 0) return tags_.size();
    const uint32_t tag = tag_of(h);
    const size_t mask = tags_.size() - 1;
    for (size_t i = static_cast<size_t>(h >> 32) & mask;; i = (i + 1) & mask) {
      if (tags_[i] == kEmpty) return tags_.size();
      if (tags_[i] == tag && name_of(slots_[i]) == name) return i;
    }
  }

  void rehash(size_t capacity) {
    static_assert(kEmpty == 0);
    ZeroedArray<uint32_t> tags(capacity);
    ZeroedArray<Slot> slots(capacity);
    const size_t mask = capacity - 1;
    for (size_t j = 0; j < tags_.size(); ++j) {
      if (tags_[j] < kFirstTag) continue;
      const uint64_t h = name_hash(name_of(slots_[j]));
      size_t i = static_cast<size_t>(h >> 32) & mask;
      while (tags[i] != kEmpty) i = (i + 1) & mask;
      tags[i] = tags_[j];
      slots[i] = std::move(slots_[j]);
    }
    tags_ = std::move(tags);
    slots_ = std::move(slots);
    tombs_ = 0;
  }

  ZeroedArray<uint32_t> tags_;
  ZeroedArray<Slot> slots_;
  size_t size_ = 0;
  size_t tombs_ = 0;
};

// Walks a list whose items' names are looked up in tables too big for the
// cache: each name is hashed kAhead items before its turn and prefetch(hash)
// asks for the lines of its look-ups, so that the misses of several names
// overlap; visit(item, hash) then runs with the hash computed once, and
// stops the walk by returning false.
template <size_t kAhead = 8, class Item, class NameOf, class Prefetch, class Visit>
void visit_prefetched(const std::vector<Item>& items, NameOf name_of, Prefetch prefetch, Visit visit) {
  uint64_t ahead[kAhead];
  const size_t n = items.size();
  auto start = [&](size_t k) {
    const uint64_t h = name_hash(name_of(items[k]));
    prefetch(h);
    ahead[k % kAhead] = h;
  };
  for (size_t k = 0; k < n && k < kAhead; ++k) start(k);
  for (size_t k = 0; k < n; ++k) {
    const uint64_t h = ahead[k % kAhead];
    if (k + kAhead < n) start(k + kAhead);
    if (!visit(items[k], h)) return;
  }
}

}  // namespace lnk
