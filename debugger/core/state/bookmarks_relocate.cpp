// Labelled bookmarks follow their symbols into a rebuilt program: the
// label names the place again in the new load module's symbols.
#include <cstring>

#include "debugger/core/state/bookmarks.h"
#include "debugger/core/state/source_names.h"
#include "debugger/core/state/var_table.h"
#include "debugger/core/state/var_table_record.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "debugger/engine/symbols/sym_ref.h"
#include "debugger/engine/symbols/symbol_info.h"
#include "debugger/engine/symbols/symbol_lookup.h"

namespace {

// What a label's lookup pushes is never shown.
class DroppedErrors {
 public:
  DroppedErrors() : count_(err_count()) {}
  ~DroppedErrors() {
    while (err_count() > count_) err_remove(err_count() - 1);
  }
  DroppedErrors(const DroppedErrors&) = delete;
  DroppedErrors& operator=(const DroppedErrors&) = delete;

 private:
  int32_t count_;
};

// The file and line a label names now; false when it names none.
bool label_line(const std::string& label, std::string& file, uint32_t& line) {
  deb_addr address{};
  if (eval_to_deb_addr(label.c_str(), &address) != 0) return false;
  SourcePosition where{};
  if (addr_to_line(address.address, &where) != 1 || !where.file) return false;
  char path[kPathMax + 1] = "";
  if (src_find_file(where.file, path) != 1) {
    std::strncpy(path, where.file, kPathMax);
    path[kPathMax] = 0;
  }
  path_make_absolute(path);
  file = path;
  line = where.line;
  return true;
}

enum class Range { kNone, kKept, kFound };

// The range a label's variable occupies, or its address alone; kKept for
// a variable the engine keeps outside memory.
Range label_range(const std::string& label, uint32_t& from, uint32_t& to) {
  sym_ref ref{};
  if (sym_parse(label.c_str(), &ref) == 0) {
    SymbolInfo info{};
    const int found = sym_lookup(&info, &ref, kLookupScope, 0);
    sym_ref_free(&ref);
    if (found == 1) {
      const uint32_t cls = var_classify(info) >> 16;
      if (cls >= 1 && cls <= 5) {
        if (info.storage == kStorageRegister) return Range::kKept;
        from = static_cast<uint32_t>(info.value);
        to = from + (info.size > 0 ? static_cast<uint32_t>(info.size) : 1u) - 1;
        return Range::kFound;
      }
    }
  }
  deb_addr address{};
  if (eval_to_deb_addr(label.c_str(), &address) != 0) return Range::kNone;
  from = to = address.address;
  return Range::kFound;
}

}  // namespace

void CDebBookmarks::RelocateSourceBookmarks() {
  const DroppedErrors dropped;
  // Each labelled bookmark once, whatever moves meanwhile.
  std::vector<SourceBookmark> labelled;
  for (const auto& [key, list] : files_)
    for (const SourceBookmark& b : list)
      if (!b.label.empty()) labelled.push_back(b);
  for (const SourceBookmark& b : labelled) {
    std::string file;
    uint32_t line = 0;
    if (!label_line(b.label, file, line)) continue;
    // The engine may name the bookmark's own file otherwise (relative, or
    // from another folder of the search path): it stays the file it was.
    if (same_source_name(file, b.file)) {
      if (line == b.line) continue;
      file = b.file;
    }
    if (RemoveSourceBookmarkOfFile(b.file, b.line, &b.text, &b.label) == 0) continue;
    AddSourceBookmark(SourceListOrAdd(file), file, b.text, line, b.label, true);
  }
}

void CDebBookmarks::RelocateMemoryBookmarks() {
  const DroppedErrors dropped;
  std::vector<std::pair<MemoryBookmark, deb_addr_range>> moved;
  for (const MemoryBookmark& b : memory_) {
    if (b.label.empty()) continue;
    uint32_t from = 0, to = 0;
    if (label_range(b.label, from, to) != Range::kFound) continue;
    if (from == b.start.address && to == b.end) continue;
    deb_addr_range range{};
    range.start.address = from;
    range.end.address = to;
    moved.emplace_back(b, range);
  }
  // Every old place is left before any new one is taken: two bookmarks
  // may trade places.
  for (const auto& [b, range] : moved) RemoveMemoryBookmark(b.start.address);
  for (const auto& [b, range] : moved) AddMemoryBookmark(range, b.text, b.label, b.mark, true);
}
