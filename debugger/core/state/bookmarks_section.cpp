// The "Book Mark" section: one "BookMarkSrc%d" a source bookmark (text,
// label, line, file) and one "BookMarkMem%d" a memory bookmark (text,
// label, mark, start, end). A text or label holding a comma or a double
// quote is written in double quotes, inner quotes doubled, so that a C++
// name with its parameter list reads back whole.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "debugger/core/state/bookmarks.h"
#include "debugger/core/state/setup_file.h"
#include "debugger/core/state/setup_key_forms.h"

using setup_keys::numbered;

namespace {

inline constexpr const char* kSourceKey = "BookMarkSrc";
inline constexpr const char* kMemoryKey = "BookMarkMem";

std::string field_text(const std::string& s) {
  if (s.find_first_of(",\"") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

// The fields of a value split at their commas, a quoted field read whole;
// the last of count fields takes the rest of the value. Nothing when the
// value holds fewer fields or a quote is not closed.
std::optional<std::vector<std::string>> split_fields(const std::string& value, size_t count) {
  std::vector<std::string> fields;
  size_t at = 0;
  while (fields.size() + 1 < count) {
    std::string field;
    if (at < value.size() && value[at] == '"') {
      for (++at;; ++at) {
        if (at >= value.size()) return std::nullopt;
        if (value[at] == '"') {
          if (at + 1 < value.size() && value[at + 1] == '"') {
            field += '"';
            ++at;
            continue;
          }
          ++at;
          break;
        }
        field += value[at];
      }
      if (at >= value.size() || value[at] != ',') return std::nullopt;
    } else {
      const size_t comma = value.find(',', at);
      if (comma == std::string::npos) return std::nullopt;
      field = value.substr(at, comma - at);
      at = comma;
    }
    fields.push_back(field);
    ++at;  // past the comma
  }
  fields.push_back(value.substr(at));
  return fields;
}

bool read_unsigned(const std::string& text, unsigned long& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  char* end = nullptr;
  out = std::strtoul(text.c_str(), &end, 10);
  return end != text.c_str();
}

// The first blank-delimited word as an address text.
bool read_word_address(const std::string& text, deb_addr& out) {
  const size_t from = text.find_first_not_of(" \t");
  if (from == std::string::npos) return false;
  const size_t to = text.find_first_of(" \t", from);
  return setup_keys::read_address(text.substr(from, to == std::string::npos ? std::string::npos : to - from), out);
}

}  // namespace

void CDebBookmarks::Read(const CDebSetupFile& f, const std::string& project) {
  ClearSourceBookmarks();
  ClearMemoryBookmarks();
  std::string value;
  std::string last_file;
  SourceBookmarkList* list = nullptr;
  std::vector<SourceBookmarkList*> read;
  for (int n = 0; f.ReadString(numbered(kSourceKey, n).c_str(), value) == 0; ++n) {
    const auto fields = split_fields(value, 4);
    unsigned long line = 0;
    if (!fields || (*fields)[3].empty() || !read_unsigned((*fields)[2], line) || line == 0 || line > UINT32_MAX)
      continue;
    const std::string file = setup_keys::absolute_in(project, (*fields)[3]);
    if (!list || file != last_file) {
      list = &SourceListOrAdd(file);
      last_file = file;
      read.push_back(list);
    }
    AddSourceBookmark(*list, file, (*fields)[0], static_cast<uint32_t>(line), (*fields)[1], false);
  }
  // Bookmarks of one line keep the order the file gave them.
  for (SourceBookmarkList* l : read)
    std::stable_sort(l->begin(), l->end(), [](const SourceBookmark& a, const SourceBookmark& b) { return a.line < b.line; });
  for (int n = 0; f.ReadString(numbered(kMemoryKey, n).c_str(), value) == 0; ++n) {
    const auto fields = split_fields(value, 5);
    if (!fields) continue;
    char* end = nullptr;
    const long mark = std::strtol((*fields)[2].c_str(), &end, 10);
    deb_addr_range range{};
    if (end == (*fields)[2].c_str() || mark < 0 || mark > 6) continue;
    if (!read_word_address((*fields)[3], range.start) || !read_word_address((*fields)[4], range.end)) continue;
    if (range.end.address < range.start.address) continue;
    AddMemoryBookmark(range, (*fields)[0], (*fields)[1], static_cast<int32_t>(mark), true);
  }
}

void CDebBookmarks::Write(CDebSetupFile& f, const std::string& project, bool relative) const {
  int n = 0;
  for (const auto& [key, list] : files_)
    for (const SourceBookmark& b : list) {
      const std::string file = relative ? setup_keys::relative_in(project, b.file) : b.file;
      const std::string value =
          field_text(b.text) + "," + field_text(b.label) + "," + std::to_string(b.line) + "," + file;
      f.WriteString(numbered(kSourceKey, n++).c_str(), value.c_str());
    }
  setup_keys::delete_numbered_from(f, kSourceKey, n);
  n = 0;
  for (const MemoryBookmark& b : memory_) {
    deb_addr end = b.start;
    end.address = b.end;
    const std::string value = field_text(b.text) + "," + field_text(b.label) + "," + std::to_string(b.mark) + "," +
                              setup_keys::address_text(b.start) + "," + setup_keys::address_text(end);
    f.WriteString(numbered(kMemoryKey, n++).c_str(), value.c_str());
  }
  setup_keys::delete_numbered_from(f, kMemoryKey, n);
}

void CDebBookmarks::DeleteAll(CDebSetupFile& f) {
  setup_keys::delete_numbered_from(f, kSourceKey, 0);
  setup_keys::delete_numbered_from(f, kMemoryKey, 0);
}
