/*
 * Hashes names into buckets made on first use, and pairs such a set with an ordered list for each
 * key. ManPtrMapPair::AddName asks the key's set first and appends to set and list only when the
 * name is new, so the list keeps the order of first arrival.
 */
#include "ide/manager/model/item/name_set.h"

uint32_t ManHashNameValue(std::string_view name) {
  uint32_t h = 0;
  for (char c : name) {
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // The byte is sign-extended, so one above 127 lowers the sum: 0xE9 adds -23. The sum wraps at
    // 32 bits, and "Ab" and "ab" both give 97 * 33 + 98 = 3299.
    h = h * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(lower)));
  }
  return h;
}

int ManNameSet::Init(uint32_t count) {
  buckets_.clear();
  buckets_.resize(count);
  return 1;
}

void ManNameSet::Add(std::string_view name) {
  if (name.empty() || buckets_.empty()) return;
  auto& bucket = buckets_[ManHashName(name, GetBucketCount())];
  if (!bucket) bucket = std::make_unique<std::vector<std::string>>();
  bucket->emplace_back(name);
}

int ManNameSet::Contains(std::string_view name) const {
  if (buckets_.empty()) return 0;
  const auto& bucket = buckets_[ManHashName(name, GetBucketCount())];
  if (!bucket) return 0;
  for (const std::string& n : *bucket)
    if (n == name) return 1;
  return 0;
}

void ManNameSet::Clear() {
  for (auto& b : buckets_) b.reset();
}

void ManPtrMapPair::AddName(Key key, std::string_view name) {
  if (name.empty()) return;
  auto& set = sets_[key];
  if (!set) set = std::make_unique<ManNameSet>();
  if (set->Contains(name)) return;
  set->Add(name);
  lists_[key].emplace_back(name);
}

int ManPtrMapPair::Contains(Key key, std::string_view name) const {
  const auto it = sets_.find(key);
  return it != sets_.end() && it->second->Contains(name) ? 1 : 0;
}

void ManPtrMapPair::RemoveKey(Key key) {
  lists_.erase(key);
  if (const auto it = sets_.find(key); it != sets_.end()) it->second->Clear();
}

void ManPtrMapPair::RemoveAll() {
  lists_.clear();
  sets_.clear();
}
