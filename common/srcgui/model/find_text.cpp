/*
 * Finds a pattern in a text index by index, forward or backward, and builds the wider searches on
 * that step. find_next starts beside the selection and wraps once; find_in_files filters a
 * folder's names and puts the lines of each regular file through line_holds, which repeats
 * FindTextForward until a match passes the word test. Nothing is kept between calls: the position
 * travels through the caller's variable. append_bounded stands apart and trims the front of a
 * growing text.
 */
#include "common/srcgui/model/find_text.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace srcgui {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only a position with more characters after it than the pattern has is
// tried in full; the match may then end with the text's last character.
bool matches_at(std::string_view text, std::string_view pattern, size_t p, bool match_case) {
  // Keeps text[p + i] in range: with 5 characters and a pattern of 2, index 3 is compared and
  // index 4 refused.
  if (p + pattern.size() > text.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char a = text[p + i], b = pattern[i];
    if (match_case ? a != b : lower(a) != lower(b)) return false;
  }
  return true;
}

}  // namespace

int FindTextForward(std::string_view text, std::string_view pattern, long* position, bool match_case) {
  const long length = static_cast<long>(text.size());
  long p = *position;
  if (p < 0 || p > length) return 0;
  // The index equal to the length holds no match but is still passed, so a failed search ends at
  // length + 1. An empty pattern fails the same way.
  for (; p <= length; ++p)
    if (!pattern.empty() && matches_at(text, pattern, static_cast<size_t>(p), match_case)) {
      *position = p;
      return 1;
    }
  *position = p;
  return 0;
}

int FindTextBackward(std::string_view text, std::string_view pattern, long* position, bool match_case) {
  const long length = static_cast<long>(text.size());
  long p = *position;
  if (p < 0 || p > length) return 0;
  for (; p >= 0; --p)
    if (!pattern.empty() && matches_at(text, pattern, static_cast<size_t>(p), match_case)) {
      *position = p;
      return 1;
    }
  *position = p;
  return 0;
}

long find_next(std::string_view text, std::string_view pattern, long start, bool forward, bool match_case) {
  const long length = static_cast<long>(text.size());
  if (forward) {
    long p = std::min(std::max(start + 1, 0L), length);
    if (FindTextForward(text, pattern, &p, match_case)) return p;
    // The failed pass left p at length + 1, which FindTextForward would refuse. The second pass
    // covers the whole text, so a sole match at the selection is found again.
    p = 0;
    return FindTextForward(text, pattern, &p, match_case) ? p : -1;
  }
  long p = std::min(start - 1, length);
  // With the selection at 0, p is -1 and only the wrap from the end runs.
  if (p >= 0 && FindTextBackward(text, pattern, &p, match_case)) return p;
  p = length;
  return FindTextBackward(text, pattern, &p, match_case) ? p : -1;
}

std::string format_hit(const FileHit& h) { return h.path + "(" + std::to_string(h.line) + "): " + h.text; }

std::vector<std::string> split_patterns(std::string_view types) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < types.size()) {
    const size_t end = types.find_first_of(",; \t", at);
    const std::string_view p = types.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    if (!p.empty()) out.emplace_back(p);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  if (out.empty()) out.emplace_back("*");
  // fnmatch takes the dot in "*.*" literally and would pass over a name such as "Makefile".
  for (std::string& p : out)
    if (p == "*.*") p = "*";
  return out;
}

namespace {

bool word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool line_holds(std::string_view line, std::string_view text, bool match_case, bool whole_word) {
  // A match refused by the word test moves on by one index: for "ab" in "cab ab" the match at 1
  // touches the c, and the search resumes at 2 and finds 4.
  for (long p = 0; FindTextForward(line, text, &p, match_case); ++p) {
    const size_t at = static_cast<size_t>(p), end = at + text.size();
    if (!whole_word || ((at == 0 || !word_char(line[at - 1])) && (end >= line.size() || !word_char(line[end]))))
      return true;
  }
  return false;
}

}  // namespace

std::vector<FileHit> find_in_files(std::string_view text, const std::string& folder, std::string_view types,
                                   bool match_case, bool whole_word) {
  std::vector<FileHit> hits;
  if (text.empty()) return hits;
  const std::vector<std::string> patterns = split_patterns(types);
  std::vector<std::string> names;
  // A folder that can't be opened leaves names empty, so the result is empty too.
  if (DIR* d = ::opendir(folder.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      for (const std::string& p : patterns)
        if (::fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
          names.push_back(name);
          // A name that fits several patterns is taken once, so its hits are not doubled.
          break;
        }
    }
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const std::string& name : names) {
    const std::string path = base + name;
    struct stat st;
    // stat follows symbolic links, so a link to a regular file is searched as well.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    long number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line_holds(line, text, match_case, whole_word)) hits.push_back({path, number, line});
    }
  }
  return hits;
}

void append_bounded(std::string& text, std::string_view line, size_t bound) {
  // With 90 characters, a line of 10 and a bound of 100, the search for a line end starts at 30;
  // one found at 41 drops 42 characters, and the new line end and the line make 59. Without a line
  // end there, the whole text goes.
  if (text.size() + line.size() >= bound) {
    size_t cut = text.size() / 3;
    const size_t nl = text.find('\n', cut);
    cut = nl == std::string::npos ? text.size() : nl + 1;
    text.erase(0, cut);
    text.insert(text.begin(), '\n');
  }
  text += line;
}

}  // namespace srcgui
