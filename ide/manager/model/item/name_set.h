// Sets of names per key: the files a source-control operation hands to
// its provider, one list per context, each name once. The names are
// paths, so two names that differ only in case are two files here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/model/item/name_index.h"

class ManNameSet {
 public:
  ManNameSet() { Init(500); }
  // count empty buckets; the names held before are dropped. 1.
  int Init(uint32_t count);
  // Appends name to its bucket (no test for a name already there); an
  // empty name is not added.
  void Add(std::string_view name);
  int Contains(std::string_view name) const;
  // Every bucket emptied, the count kept.
  void Clear();
  uint32_t GetBucketCount() const { return static_cast<uint32_t>(buckets_.size()); }

 private:
  std::vector<std::unique_ptr<std::vector<std::string>>> buckets_;
};

class ManPtrMapPair {
 public:
  using Key = const void*;
  // Adds name to key's list unless the key's set holds it already.
  void AddName(Key key, std::string_view name);
  int Contains(Key key, std::string_view name) const;
  // The key's names go; its emptied set stays registered.
  void RemoveKey(Key key);
  void RemoveAll();
  // The lists by key, for the users that hand each key's names on.
  const std::map<Key, std::vector<std::string>>& lists() const { return lists_; }

 private:
  std::map<Key, std::vector<std::string>> lists_;
  std::map<Key, std::unique_ptr<ManNameSet>> sets_;
};
