// A hash index of names over references: the index of a section of the
// project store, of a project's members by base name and of a
// configuration's include files. Names hash without case (so that a name
// and its other spelling meet in one bucket), and each bucket keeps its
// references in the order they came; the caller compares within a bucket
// by its own rule.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ide/manager/model/item/positions.h"

// h = h * 33 + b over the name with its single-byte letters in lower case,
// each byte taken as a signed 8-bit value, modulo 2^32.
uint32_t ManHashNameValue(std::string_view name);
// The bucket of name among count (0 for no buckets).
inline uint32_t ManHashName(std::string_view name, uint32_t count) {
  return count == 0 ? 0 : ManHashNameValue(name) % count;
}

template <class T>
class CManNameIndex {
 public:
  // Empties the index and gives it count buckets; 1.
  int Init(uint32_t count) {
    buckets_.clear();
    buckets_.resize(count);
    return 1;
  }
  uint32_t GetCount() const { return static_cast<uint32_t>(buckets_.size()); }
  uint32_t Bucket(std::string_view name) const { return ManHashName(name, GetCount()); }
  // 1 and the bucket's list; 0 for an empty bucket; -1 for a number
  // outside the index.
  int GetBucketList(int64_t bucket, ManList<T>*& list) const {
    list = nullptr;
    if (bucket < 0 || bucket >= static_cast<int64_t>(buckets_.size())) return -1;
    list = buckets_[static_cast<size_t>(bucket)].get();
    return list != nullptr ? 1 : 0;
  }
  ManList<T>* GetList(uint32_t bucket) const { return bucket < buckets_.size() ? buckets_[bucket].get() : nullptr; }
  // Appends to the bucket, making its list on first use; none for a
  // bucket outside the index.
  ManPos Add(uint32_t bucket, T* value) {
    if (bucket >= buckets_.size()) return nullptr;
    auto& list = buckets_[bucket];
    if (!list) list = std::make_unique<ManList<T>>();
    return list->AddTail(value);
  }
  // Takes the element at pos out of the bucket; a bucket left empty loses
  // its list.
  void RemoveAt(uint32_t bucket, ManPos pos) {
    if (bucket >= buckets_.size() || !buckets_[bucket] || pos == nullptr) return;
    buckets_[bucket]->RemoveAt(pos);
    if (buckets_[bucket]->IsEmpty()) buckets_[bucket].reset();
  }
  void Clear(uint32_t bucket) {
    if (bucket < buckets_.size()) buckets_[bucket].reset();
  }
  void ClearAll() {
    for (auto& b : buckets_) b.reset();
  }

 private:
  std::vector<std::unique_ptr<ManList<T>>> buckets_;
};
