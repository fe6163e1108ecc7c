/*
 * Keeps bookmarks in a map from folded path to list. Fill lists with AddTag, then call SortTags or
 * Settle: RemoveTag searches by halves and misses entries in an unsorted list.
 */
#include "ide/common/editor/tag_store.h"

#include <algorithm>

namespace cmn {

// Folds ASCII letters only; other bytes, such as those of UTF-8 names, must match exactly.
std::string CTagStore::Key(std::string_view path) {
  std::string k(path);
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}

const TagList* CTagStore::FindTagList(std::string_view path) const {
  const auto it = lists_.find(Key(path));
  return it == lists_.end() ? nullptr : &it->second;
}

// The reference stays valid while other lists are added, since map entries do not move. A list
// left empty still counts for HasTags until Settle drops it.
TagList& CTagStore::GetOrCreateTagList(std::string_view path) { return lists_[Key(path)]; }

void CTagStore::RemoveTagList(std::string_view path) { lists_.erase(Key(path)); }

size_t CTagStore::AddTag(TagList& list, std::string_view path, uint32_t line) {
  list.push_back(TagEntry{std::string(path), line});
  return list.size() - 1;
}

void CTagStore::SortTags(TagList& list) {
  std::sort(list.begin(), list.end(), [](const TagEntry& a, const TagEntry& b) { return a.line < b.line; });
}

void CTagStore::RemoveTag(std::string_view path, uint32_t line) {
  const auto it = lists_.find(Key(path));
  if (it == lists_.end()) return;
  TagList& list = it->second;
  auto hit = std::lower_bound(list.begin(), list.end(), line,
                              [](const TagEntry& e, uint32_t l) { return e.line < l; });
  if (hit == list.end() || hit->line != line) return;
  // Looks among equal lines for the exact path; without one, the first entry of that line is
  // removed.
  for (auto same = hit; same != list.end() && same->line == line; ++same)
    if (same->path == path) {
      hit = same;
      break;
    }
  list.erase(hit);
  if (list.empty()) lists_.erase(it);
}

TagList CTagStore::TakeTags(std::string_view path, const std::function<bool(const TagEntry&)>& belongs) {
  TagList taken;
  const auto it = lists_.find(Key(path));
  if (it == lists_.end()) return taken;
  TagList& list = it->second;
  // The partition is stable, so a sorted list yields a sorted remainder and a sorted result.
  const auto rest = std::stable_partition(list.begin(), list.end(), [&](const TagEntry& e) { return !belongs(e); });
  taken.assign(std::make_move_iterator(rest), std::make_move_iterator(list.end()));
  list.erase(rest, list.end());
  if (list.empty()) lists_.erase(it);
  return taken;
}

void CTagStore::Settle() {
  for (auto it = lists_.begin(); it != lists_.end();) {
    if (it->second.empty()) {
      it = lists_.erase(it);
    } else {
      SortTags(it->second);
      ++it;
    }
  }
}

}  // namespace cmn
