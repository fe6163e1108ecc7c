// The linker's name services: one pool that every name read is copied
// into once and never moved, lists of such names, the search of a
// wildcard, the parts of a path, the comparisons of names and the number
// readers of listing texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lnk {

// Blocks of 18 KB; a text never moves once copied, so callers keep plain
// views of it until the pool goes as a whole.
class StringPool {
 public:
  static constexpr size_t kBlock = 0x4800;
  // A copy of the text with a terminating zero (the view leaves it out).
  std::string_view copy(std::string_view text);
  // A copy of n bytes, no terminator added.
  std::string_view copy_bytes(const void* bytes, size_t n);
  void clear();

 private:
  char* room(size_t n);
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t used_ = kBlock;  // of the last block
};

// Names in insertion order (a wildcard's own matches sorted among
// themselves). The names are pool copies.
class NameList {
 public:
  void push_back(std::string_view name) {
    names_.push_back(name);
    members_.insert(name);
  }
  size_t size() const { return names_.size(); }
  bool empty() const { return names_.empty(); }
  // Entry n, or nullopt beyond the list.
  std::optional<std::string_view> at(size_t n) const {
    return n < names_.size() ? std::optional<std::string_view>(names_[n]) : std::nullopt;
  }
  bool contains(std::string_view name) const { return members_.count(name) != 0; }
  void clear() {
    names_.clear();
    members_.clear();
  }
  const std::vector<std::string_view>& names() const { return names_; }
  // Sorts the entries from `first` on by the case-free comparison.
  void sort_from(size_t first);

 private:
  std::vector<std::string_view> names_;
  std::unordered_multiset<std::string_view> members_;  // for contains() without a scan
};

// Comparisons of names: -1, 0 or 1; bytes are taken as unsigned, so a name
// with a byte of 0x80 or more sorts as the librarian's index does. A text
// that is a prefix of the other is the smaller.
int compare_names(std::string_view a, std::string_view b);
// As compare_names with lower-case ASCII letters taken as upper case.
int compare_names_nocase(std::string_view a, std::string_view b);
// The same over at most n bytes of each.
int compare_names_n(std::string_view a, std::string_view b, size_t n);
int compare_names_nocase_n(std::string_view a, std::string_view b, size_t n);

// Paths: '/' and '\' separate, ':' ends a drive part, and the second byte
// of a double-byte character of the names' code (plat::name_code) is
// never taken for either or for a '.'.
// The path up to and including its last ':' or separator.
std::string directory_part(std::string_view path);
// The text after the last ':' or separator.
std::string_view file_name_part(std::string_view path);
// Offset of the last '.' of the file-name part, or npos.
size_t suffix_dot(std::string_view path);
// Appends suffix when the file-name part has no '.'.
void add_default_suffix(std::string& path, std::string_view suffix);
// Ends the text before the last '.' of its file-name part: true, or false
// when that part has none.
bool strip_suffix(std::string& path);
// The path with its suffix (from the last '.' of the file-name part)
// replaced by suffix, or suffix added.
std::string with_suffix(std::string_view path, std::string_view suffix);
// dir, a '/' unless it is empty or ends in a separator, name and suffix.
// The case is never changed: this system's names are case-sensitive.
std::string join_path(std::string_view dir, std::string_view name, std::string_view suffix = {});
bool is_directory(const std::string& path);

// The files of the pattern's directory whose names match its file-name
// part ('*' and '?', without regard to case, as the other system finds
// them), each with the pattern's directory part before it, sorted without
// case. Directories are not matched.
std::vector<std::string> wildcard_matches(std::string_view pattern);
inline bool has_wildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// Number texts of assembler listings: X'digits' takes its base from X (B
// binary, H hexadecimal, Q octal, any other decimal), else a last letter
// B, H, Q or D does; digits of any case; accumulated in 16 bits. An empty
// text or a bad digit gives 2, which the callers cannot tell from a 2.
uint16_t listing_number(std::string_view text);
// Upper-case hexadecimal digits only; an empty text or another
// character gives 2.
uint32_t listing_hex_number(std::string_view text);
bool is_hex_digit(char c);

}  // namespace lnk
