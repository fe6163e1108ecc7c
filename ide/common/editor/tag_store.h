// The bookmarks of files not open in an editor: a list per file, found
// by the file's path without regard to case. Each entry keeps the path as
// it was given, so a bookmark written out and read back names the file
// that was marked, not a lower-cased name no file has.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cmn {

struct TagEntry {
  std::string path;
  uint32_t line = 0;
};
using TagList = std::vector<TagEntry>;

class CTagStore {
 public:
  void ClearTags() { lists_.clear(); }
  bool HasTags() const { return !lists_.empty(); }
  // In the map's own order (by folded path).
  const std::map<std::string, TagList>& lists() const { return lists_; }

  const TagList* FindTagList(std::string_view path) const;
  TagList& GetOrCreateTagList(std::string_view path);
  void RemoveTagList(std::string_view path);
  static size_t AddTag(TagList& list, std::string_view path, uint32_t line);
  // Ascending lines; equal lines keep no particular order.
  static void SortTags(TagList& list);
  // The entry of exactly that line (the list is sorted), of exactly that
  // path where several have the line; a list left empty goes with it.
  void RemoveTag(std::string_view path, uint32_t line);
  // Takes out of the path's list the entries that belong to the file (a
  // name that folds alike may be another file); the list goes once empty.
  TagList TakeTags(std::string_view path, const std::function<bool(const TagEntry&)>& belongs);
  // Every list that became empty during a fill goes; every other is sorted.
  void Settle();

  static std::string Key(std::string_view path);

 private:
  std::map<std::string, TagList> lists_;
};

}  // namespace cmn
