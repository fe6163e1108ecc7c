/*
 * Looks up, adds and removes macros in hashed chains that own the entries; the one-entry cache
 * only borrows a pointer, so removal clears it before freeing its target.
 */
#include "toolchain/asm/pp/macro_table.h"

#include <algorithm>

#include "toolchain/asm/name_hash.h"

namespace qasm::pp {

Macro* MacroTable::find_hashed(std::string_view name) {
  uint32_t hash = name_hash(name);
  if (cache_ && cache_->hash == hash && cache_->name == name) return cache_;
  for (auto& entry : buckets_[hash % kBuckets]) {
    if (entry->hash == hash && entry->name == name) return cache_ = entry.get();
  }
  return nullptr;
}

Macro* MacroTable::define(MacroKind kind, std::string_view name) {
  if (find(name)) return nullptr;
  auto entry = std::make_unique<Macro>();
  entry->kind = kind;
  has_block_ |= kind == MacroKind::Block;
  entry->hash = name_hash(name);
  entry->name = std::string(name);
  if (!name.empty()) {
    if (!first_bytes_[static_cast<unsigned char>(name[0])]) {
      first_bytes_[static_cast<unsigned char>(name[0])] = true;
      ++first_byte_count_;
    }
    // For "AB" the index is 0x4142 = 16706, so bit 2 of word 261 is set; without it find() would
    // reject the new name before hashing.
    const size_t pair = pair_index(name);
    first_pairs_[pair / 64] |= uint64_t{1} << (pair % 64);
  }
  // Taken before the move below empties entry; the Macro itself stays put when the chain's vector
  // grows.
  cache_ = entry.get();
  buckets_[entry->hash % kBuckets].push_back(std::move(entry));
  return cache_;
}

void MacroTable::remove(std::string_view name) {
  uint32_t hash = name_hash(name);
  auto& chain = buckets_[hash % kBuckets];
  auto it = std::find_if(chain.begin(), chain.end(),
                         [&](const auto& e) { return e->hash == hash && e->name == name; });
  if (it == chain.end() || (*it)->builtin != kUser) return;
  if (cache_ == it->get()) cache_ = nullptr;
  chain.erase(it);
}

void MacroTable::remove_all_user() {
  // Dropped even if it points to a predefined entry; the next successful lookup sets it again.
  cache_ = nullptr;
  for (auto& chain : buckets_)
    std::erase_if(chain, [](const auto& e) { return e->builtin == kUser; });
}

}  // namespace qasm::pp
