#include "debugger/core/state/bookmarks.h"

#include <algorithm>
#include <iterator>

#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/symbols/symbol_texts.h"

namespace {

// The marks are shared by every memory window of the process.
int32_t g_last_mark = 1;

std::string lowered(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The file part of a source name: directories end at "/" or "\".
std::string file_part(const std::string& name) {
  const size_t at = name.find_last_of("/\\");
  return at == std::string::npos ? name : name.substr(at + 1);
}

bool by_line(const SourceBookmark& b, uint32_t line) { return b.line < line; }
bool line_first(uint32_t line, const SourceBookmark& b) { return line < b.line; }

}  // namespace

// ---- Source bookmarks ----

int CDebBookmarks::FindSourceLine(const SourceBookmarkList& list, uint32_t line, int how) {
  const auto first = std::lower_bound(list.begin(), list.end(), line, by_line);
  auto at = list.end();
  if (how == kBookmarkHere) at = first != list.end() && first->line == line ? first : list.end();
  else if (how == kBookmarkAfter) at = std::upper_bound(first, list.end(), line, line_first);
  else if (how == kBookmarkBefore && first != list.begin()) at = std::prev(first);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

namespace {

const SourceBookmark* found(const SourceBookmarkList& list, int at) {
  return at < 0 ? nullptr : &list[static_cast<size_t>(at)];
}

}  // namespace

const SourceBookmark* CDebBookmarks::BookmarkAt(const SourceBookmarkList& list, uint32_t line) {
  return found(list, FindSourceLine(list, line, kBookmarkHere));
}

const SourceBookmark* CDebBookmarks::NextBookmark(const SourceBookmarkList& list, uint32_t line) {
  return found(list, FindSourceLine(list, line, kBookmarkAfter));
}

const SourceBookmark* CDebBookmarks::PreviousBookmark(const SourceBookmarkList& list, uint32_t line) {
  return found(list, FindSourceLine(list, line, kBookmarkBefore));
}

const SourceBookmarkList* CDebBookmarks::SourceList(const std::string& file) const {
  const auto it = files_.find(lowered(file));
  return it == files_.end() ? nullptr : &it->second;
}

SourceBookmarkList& CDebBookmarks::SourceListOrAdd(const std::string& file) { return files_[lowered(file)]; }

void CDebBookmarks::index_label(const SourceBookmark& b) {
  if (!b.label.empty()) source_labels_[b.label] = b;
}

void CDebBookmarks::unindex_label(const SourceBookmark& b) {
  if (b.label.empty()) return;
  const auto it = source_labels_.find(b.label);
  if (it != source_labels_.end() && it->second == b) source_labels_.erase(it);
}

int CDebBookmarks::AddSourceBookmark(SourceBookmarkList& list, const std::string& file, const std::string& text,
                                     uint32_t line, const std::string& label, bool sorted) {
  const auto at = sorted ? std::upper_bound(list.begin(), list.end(), line, line_first) : list.end();
  const auto added = list.insert(at, SourceBookmark{text, file, line, label});
  index_label(*added);
  return static_cast<int>(added - list.begin());
}

int CDebBookmarks::RemoveSourceBookmark(SourceBookmarkList& list, uint32_t line, const std::string* text,
                                        const std::string* label) {
  const auto first = std::lower_bound(list.begin(), list.end(), line, by_line);
  const auto last = std::upper_bound(first, list.end(), line, line_first);
  if (text) {
    const std::string wanted_label = label ? *label : std::string();
    const auto at =
        std::find_if(first, last, [&](const SourceBookmark& b) { return b.text == *text && b.label == wanted_label; });
    if (at == last) return 0;
    unindex_label(*at);
    list.erase(at);
    return 1;
  }
  std::for_each(first, last, [this](const SourceBookmark& b) { unindex_label(b); });
  const int removed = static_cast<int>(last - first);
  list.erase(first, last);
  return removed;
}

int CDebBookmarks::RemoveSourceBookmarkOfFile(const std::string& file, uint32_t line, const std::string* text,
                                              const std::string* label) {
  const auto it = files_.find(lowered(file));
  if (it == files_.end()) return 0;
  const int removed = RemoveSourceBookmark(it->second, line, text, label);
  if (it->second.empty()) files_.erase(it);
  return removed;
}

void CDebBookmarks::ToggleSourceBookmark(const std::string& file, uint32_t line, bool keep) {
  SourceBookmarkList& list = SourceListOrAdd(file);
  if (FindSourceLine(list, line, kBookmarkHere) >= 0) {
    if (!keep) RemoveSourceBookmarkOfFile(file, line, nullptr, nullptr);
    return;
  }
  const std::string place = file_part(file) + "$" + std::to_string(line);
  std::string symbol;
  const int32_t errors = err_count();
  deb_addr address{};
  char text[1024] = "";
  if (eval_to_deb_addr(place.c_str(), &address) == 0 &&
      addr_to_symbol_text(address.address, text, static_cast<int>(sizeof text) - 1) == 1)
    symbol = text;
  while (err_count() > errors) err_remove(err_count() - 1);
  AddSourceBookmark(list, file, symbol.empty() ? place : symbol, line, symbol, true);
}

int CDebBookmarks::SetSourceBookmarkText(const std::string& file, uint32_t line, const std::string& text,
                                         const std::string* label, const std::string& new_text) {
  const auto it = files_.find(lowered(file));
  if (it == files_.end()) return 0;
  SourceBookmarkList& list = it->second;
  const std::string wanted_label = label ? *label : std::string();
  for (int at = FindSourceLine(list, line, kBookmarkHere); at >= 0 && at < static_cast<int>(list.size()); ++at) {
    SourceBookmark& b = list[static_cast<size_t>(at)];
    if (b.line != line) break;
    if (b.text != text || b.label != wanted_label) continue;
    unindex_label(b);
    b.text = new_text;
    index_label(b);
    return 1;
  }
  return 0;
}

void CDebBookmarks::RemoveFile(const std::string& file) {
  const auto it = files_.find(lowered(file));
  if (it == files_.end()) return;
  for (const SourceBookmark& b : it->second) unindex_label(b);
  files_.erase(it);
}

void CDebBookmarks::ClearSourceBookmarks() {
  files_.clear();
  source_labels_.clear();
}

int CDebBookmarks::SourceBookmarkCount(const std::string& file) const {
  const SourceBookmarkList* list = SourceList(file);
  return list ? static_cast<int>(list->size()) : 0;
}

namespace {

template <typename It>
std::string name_of(It it) {
  return it->second.empty() ? it->first : it->second.front().file;
}

}  // namespace

std::string CDebBookmarks::FirstSourceFile() const { return files_.empty() ? std::string() : name_of(files_.begin()); }

std::string CDebBookmarks::LastSourceFile() const {
  return files_.empty() ? std::string() : name_of(std::prev(files_.end()));
}

std::string CDebBookmarks::NextSourceFile(const std::string& file) const {
  const auto it = files_.upper_bound(lowered(file));
  return it == files_.end() ? std::string() : name_of(it);
}

std::string CDebBookmarks::PreviousSourceFile(const std::string& file) const {
  const auto it = files_.lower_bound(lowered(file));
  return it == files_.begin() ? std::string() : name_of(std::prev(it));
}

const SourceBookmark* CDebBookmarks::SourceByLabel(const std::string& label) const {
  const auto it = source_labels_.find(label);
  return it == source_labels_.end() ? nullptr : &it->second;
}

std::vector<SourceBookmark> CDebBookmarks::AllSource() const {
  std::vector<SourceBookmark> all;
  for (const auto& [key, list] : files_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// ---- Memory bookmarks ----

int CDebBookmarks::FindMemory(uint32_t address, int how) const {
  // The ranges never overlap: their ends ascend with their starts.
  const auto after = std::upper_bound(memory_.begin(), memory_.end(), address,
                                      [](uint32_t a, const MemoryBookmark& b) { return a < b.start.address; });
  const int next = after == memory_.end() ? -1 : static_cast<int>(after - memory_.begin());
  int before = static_cast<int>(after - memory_.begin()) - 1;
  const bool contains = before >= 0 && memory_[static_cast<size_t>(before)].end >= address;
  const int holding = contains ? before : -1;
  switch (how) {
    case kBookmarkHere: return holding;
    case kBookmarkAfter: return next;
    case kBookmarkHereOrAfter: return contains ? holding : next;
    case kBookmarkBefore: return contains ? before - 1 : before;
    case kBookmarkHereOrBefore: return before;
    default: return -1;
  }
}

void CDebBookmarks::erase_memory(size_t at) {
  const MemoryBookmark& b = memory_[at];
  if (!b.label.empty()) {
    const auto it = memory_labels_.find(b.label);
    if (it != memory_labels_.end() && it->second.start.address == b.start.address) memory_labels_.erase(it);
  }
  memory_.erase(memory_.begin() + static_cast<std::ptrdiff_t>(at));
}

void CDebBookmarks::AddMemoryBookmark(const deb_addr_range& range, const std::string& text, const std::string& label,
                                      int32_t mark, bool force) {
  const uint32_t from = range.start.address, to = range.end.address;
  // The first whose end reaches the range, then each while it starts
  // within it.
  size_t at = static_cast<size_t>(
      std::partition_point(memory_.begin(), memory_.end(), [&](const MemoryBookmark& b) { return b.end < from; }) -
      memory_.begin());
  bool removed = false;
  while (at < memory_.size() && memory_[at].start.address <= to) {
    erase_memory(at);
    removed = true;
  }
  if (removed && !force) return;
  if (mark == -1) mark = g_last_mark;
  else g_last_mark = mark;
  const MemoryBookmark b{text, range.start, to, mark, label};
  memory_.insert(memory_.begin() + static_cast<std::ptrdiff_t>(at), b);
  if (!label.empty()) memory_labels_[label] = b;
}

bool CDebBookmarks::RemoveMemoryBookmark(uint32_t address) {
  const int at = FindMemory(address, kBookmarkHere);
  if (at < 0) return false;
  erase_memory(static_cast<size_t>(at));
  return true;
}

int32_t CDebBookmarks::MarkAt(uint32_t address) const {
  const MemoryBookmark* b = MemoryAt(address);
  return b ? b->mark : 0;
}

const MemoryBookmark* CDebBookmarks::OverlappingMemory(uint32_t from, uint32_t to) const {
  const MemoryBookmark* b = Memory(FindMemory(from, kBookmarkHereOrAfter));
  return b && b->end >= from && b->start.address <= to ? b : nullptr;
}

const MemoryBookmark* CDebBookmarks::MemoryAt(uint32_t address) const {
  return Memory(FindMemory(address, kBookmarkHere));
}

const MemoryBookmark* CDebBookmarks::Memory(int n) const {
  return n >= 0 && n < MemoryCount() ? &memory_[static_cast<size_t>(n)] : nullptr;
}

const MemoryBookmark* CDebBookmarks::NextMemory(uint32_t address, bool current) const {
  return Memory(FindMemory(address, current ? kBookmarkHereOrAfter : kBookmarkAfter));
}

const MemoryBookmark* CDebBookmarks::PreviousMemory(uint32_t address, bool current) const {
  return Memory(FindMemory(address, current ? kBookmarkHereOrBefore : kBookmarkBefore));
}

void CDebBookmarks::ClearMemoryBookmarks() {
  memory_.clear();
  memory_labels_.clear();
}

int32_t CDebBookmarks::last_mark() { return g_last_mark; }
