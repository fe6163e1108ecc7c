/*
 * Keeps names in blocks that stay put, compares and splits them, finds the files of a wildcard and
 * reads numbers out of listing text. The comparisons share one bytewise template, with or without
 * case folding. The path helpers rest on one search for the last separator, which steps a whole
 * character at a time. The pool's state is its blocks and the fill of the last one, from which
 * room() hands out space.
 */
#include "toolchain/link/input/names.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "platform/ascii.h"
#include "platform/kanji.h"

namespace lnk {

std::string_view StringPool::copy(std::string_view text) {
  char* at = room(text.size() + 1);
  std::memcpy(at, text.data(), text.size());
  at[text.size()] = '\0';
  return {at, text.size()};
}

std::string_view StringPool::copy_bytes(const void* bytes, size_t n) {
  char* at = room(n);
  if (n) std::memcpy(at, bytes, n);
  return {at, n};
}

// Space comes from the end of the last block, and what is left of a block is given up when a text
// doesn't fit. With 18000 of the 18432 bytes used, a request for 500 opens a new block and leaves
// used_ at 500. The bytes are not aligned for anything but characters.
char* StringPool::room(size_t n) {
  if (n > kBlock) {
    // A text larger than a block gets one of its own, put before the last
    // block so the free room of that one is kept.
    auto big = std::make_unique<char[]>(n);
    // Taken before the move below, which leaves big null.
    char* at = big.get();
    // With no block yet, the big one becomes the last, but used_ is then still kBlock, so the next
    // text opens a fresh block instead of writing into it.
    blocks_.insert(blocks_.empty() ? blocks_.end() : blocks_.end() - 1, std::move(big));
    return at;
  }
  if (blocks_.empty() || kBlock - used_ < n) {
    blocks_.push_back(std::make_unique<char[]>(kBlock));
    used_ = 0;
  }
  char* at = blocks_.back().get() + used_;
  used_ += n;
  return at;
}

void StringPool::clear() {
  blocks_.clear();
  // Marks the absent last block as full, the state room() counts on when a large text comes first.
  used_ = kBlock;
}

void NameList::sort_from(size_t first) {
  if (first >= names_.size()) return;
  // Stable, so names that differ in case alone keep the order they were added in. The set behind
  // contains() needs no change, as the same names stay in the list.
  std::stable_sort(names_.begin() + static_cast<ptrdiff_t>(first), names_.end(),
                   [](std::string_view a, std::string_view b) { return compare_names_nocase(a, b) < 0; });
}

namespace {

template <bool kFold>
int compare_bytes(std::string_view a, std::string_view b, size_t n) {
  // The limit cuts both texts before their lengths count: "AB" and "ABC" are equal for n = 2,
  // while for n = 3 the shorter is less. An n of npos cuts nothing.
  const size_t la = std::min(a.size(), n), lb = std::min(b.size(), n);
  const size_t common = std::min(la, lb);
  for (size_t i = 0; i < common; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if constexpr (kFold) {
      x = plat::ascii_upper(x);
      y = plat::ascii_upper(y);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  return la == lb ? 0 : la < lb ? -1 : 1;
}

bool is_split(char c) { return c == '/' || c == '\\' || c == ':'; }

// Offset of the last ':' or separator that is no second byte of a
// double-byte character, or npos.
size_t last_split(std::string_view path) {
  // Scanned from the front, because a trail byte equal to '\\' can't be told from a separator when
  // met from behind.
  size_t found = std::string_view::npos;
  for (size_t i = 0; i < path.size(); i += plat::name_char_length(path, i))
    if (is_split(path[i])) found = i;
  return found;
}

}  // namespace

int compare_names(std::string_view a, std::string_view b) { return compare_bytes<false>(a, b, std::string_view::npos); }
int compare_names_nocase(std::string_view a, std::string_view b) {
  return compare_bytes<true>(a, b, std::string_view::npos);
}
int compare_names_n(std::string_view a, std::string_view b, size_t n) { return compare_bytes<false>(a, b, n); }
int compare_names_nocase_n(std::string_view a, std::string_view b, size_t n) { return compare_bytes<true>(a, b, n); }

// Together with file_name_part this splits a path without loss: "C:x.obj" gives "C:" and "x.obj",
// and a path with no separator gives an empty directory.
std::string directory_part(std::string_view path) {
  const size_t at = last_split(path);
  return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

std::string_view file_name_part(std::string_view path) {
  const size_t at = last_split(path);
  return at == std::string_view::npos ? path : path.substr(at + 1);
}

size_t suffix_dot(std::string_view path) {
  const std::string_view name = file_name_part(path);
  // Turns an offset in the name into one in the whole path: in "d/x.tar.gz" the last dot is at 5
  // in the name and 7 in the path. A dot in a folder name is not seen.
  const size_t base = path.size() - name.size();
  size_t found = std::string_view::npos;
  for (size_t i = 0; i < name.size(); i += plat::name_char_length(name, i))
    if (name[i] == '.') found = base + i;
  return found;
}

void add_default_suffix(std::string& path, std::string_view suffix) {
  if (suffix_dot(path) == std::string::npos) path += suffix;
}

bool strip_suffix(std::string& path) {
  const size_t dot = suffix_dot(path);
  if (dot == std::string::npos) return false;
  path.resize(dot);
  return true;
}

std::string with_suffix(std::string_view path, std::string_view suffix) {
  std::string s(path);
  strip_suffix(s);
  s += suffix;
  return s;
}

std::string join_path(std::string_view dir, std::string_view name, std::string_view suffix) {
  std::string s(dir);
  // A ':' counts as an ending too, so "C:" and "x" join to "C:x", which stays relative to the
  // drive.
  if (!s.empty() && !is_split(s.back())) s += '/';
  s += name;
  s += suffix;
  return s;
}

bool is_directory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> wildcard_matches(std::string_view pattern) {
  std::vector<std::string> found;
  const std::string dir = directory_part(pattern);
  const std::string name_pattern(file_name_part(pattern));
  // A pattern without a folder is read from the current one, yet its matches get no "./" before
  // them. A folder that can't be opened gives an empty list, as one without matches does.
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return found;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (::fnmatch(name_pattern.c_str(), e->d_name, FNM_CASEFOLD) != 0) continue;
    std::string path = dir + e->d_name;
    if (is_directory(path)) continue;
    found.push_back(std::move(path));
  }
  ::closedir(d);
  // readdir promises no order, so the sort makes the order of the link's inputs repeatable, except
  // between names that differ in case alone.
  std::stable_sort(found.begin(), found.end(),
                   [](const std::string& a, const std::string& b) { return compare_names_nocase(a, b) < 0; });
  return found;
}

bool is_hex_digit(char c) { return plat::ascii_hex_value(static_cast<unsigned char>(c)) >= 0; }

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
constexpr uint16_t kBadNumber = 2;

int digit_value(char c) {
  const char* p = std::strchr(kDigits, c);
  // strchr also finds the terminating zero, so a zero character has to be ruled out or it would
  // count as digit 16.
  return c != '\0' && p ? static_cast<int>(p - kDigits) : -1;
}

int base_of(char letter) {
  switch (letter) {
    case 'B': return 2;
    case 'H': return 16;
    case 'Q': return 8;
    default: return 10;
  }
}

}  // namespace

uint16_t listing_number(std::string_view text) {
  std::string s = plat::ascii_upper_copy(text);
  int base = 10;
  std::string_view digits = s;
  // The quoted form is tried first. "H'1F'" gives 1 * 16 + 15 = 31, and its closing quote may be
  // missing. Otherwise a last B or D is taken as the base letter, even where it could be a
  // hexadecimal digit: "1B" is binary 1, "1BH" is 27.
  if (s.size() >= 2 && s[1] == '\'') {
    base = base_of(s[0]);
    digits = std::string_view(s).substr(2);
    if (!digits.empty() && digits.back() == '\'') digits.remove_suffix(1);
  } else if (!s.empty() && (s.back() == 'B' || s.back() == 'H' || s.back() == 'Q' || s.back() == 'D')) {
    base = base_of(s.back());
    digits = std::string_view(s).substr(0, s.size() - 1);
  }
  if (digits.empty()) return kBadNumber;
  uint16_t v = 0;
  for (char c : digits) {
    const int d = digit_value(c);
    if (d < 0 || d >= base) return kBadNumber;
    // Values wrap at 65536 without a sign: "65537" gives 1.
    v = static_cast<uint16_t>(v * base + d);
  }
  return v;
}

// The text is not folded, so a lower-case digit is refused. Beyond eight digits the high ones drop
// out of the 32 bits.
uint32_t listing_hex_number(std::string_view text) {
  if (text.empty()) return kBadNumber;
  uint32_t v = 0;
  for (char c : text) {
    const int d = digit_value(c);
    if (d < 0) return kBadNumber;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  return v;
}

}  // namespace lnk
