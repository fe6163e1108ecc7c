// The older scan behind the synchronous member when the fast switch is
// off: each file read whole, in text mode (CR LF read as LF, 0x1A ending
// the text), and held twice, the searched copy and the written one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "ide/editor/find/files/walk.h"
#include "ide/editor/text/cp932.h"
#include "ide/editor/text/strings.h"
#include "platform/paths.h"

namespace uxo::files {

namespace {

// Shared by the whole recursion. written adds up over all folders, so the total survives when
// scan_folder returns -1 in place of a count.
struct ScanState {
  std::string word;  // lower-cased when case is ignored
  bool match_case = false, whole_word = false;
  uint64_t max_size = kDefaultMaxSize;
  std::FILE* result = nullptr;
  unsigned long long skip_dev = 0, skip_ino = 0;
  bool have_skip = false;
  bool memory_stop = false;
  int32_t written = 0;
};

// Unlike is_separator of the newer search, a tab does not separate here.
bool is_scan_separator(char c) { return c == ' ' || c == ',' || c == ';'; }

// The pieces between separators, empty ones kept: they match nothing.
std::vector<std::string> scan_pieces(std::string_view list) {
  // Starts with one piece so that back() is valid; "a;;b" gives "a", "" and "b".
  std::vector<std::string> out(1);
  for (const char c : list) {
    if (is_scan_separator(c)) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// Text mode: CR LF becomes LF, a 0x1A ends the text; the text of the file
// ends at its first zero byte.
std::string as_text(std::string raw) {
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == 0x1A || c == 0) break;
    // Drops a CR only when an LF follows; a lone CR stays in the line and is written with it.
    if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    out += c;
  }
  return out;
}

// Tells whether the line holds the word at a character boundary. boundary steps over whole
// characters and is kept between hits, since hits only move forward. In cp932 the bytes 0x83 0x41
// are one character: a search for "A" hits offset 1, boundary jumps from 0 to 2, and the hit is
// refused.
bool line_counts(std::string_view line, std::string_view word, bool whole_word) {
  size_t from = 0, boundary = 0;
  for (;;) {
    size_t hit = line.find(word, from);
    if (hit == std::string_view::npos || (hit >= line.size() && !word.empty())) return false;
    while (boundary < hit) boundary += char_length(line, boundary);
    if (boundary != hit) {
      from = hit + 1;
      continue;
    }
    if (!whole_word) return true;
    // The line's start and end count as word edges. For "cat" in "concat cat", the hit at 3 fails
    // on the "n" before it; the search goes on from 6 and the hit at 7 passes.
    const bool before_ok = hit == 0 || !is_word_byte(byte_at(line, hit - 1));
    const size_t after = hit + word.size();
    const bool after_ok = after >= line.size() || !is_word_byte(byte_at(line, after));
    if (before_ok && after_ok) return true;
    // An empty word steps on by one byte, as a step of zero would find the same place again.
    from = hit + (word.empty() ? 1 : word.size());
    if (from >= line.size()) return false;
  }
}

// Returns the lines written for one file. A file that cannot be opened gives 0 and the scan goes
// on; lack of memory also gives 0 but sets memory_stop, which scan_folder turns into -1.
int32_t scan_file(ScanState& s, const Listing& list, const Entry& e, const std::string& folder) {
  const int fd = list.OpenFile(e);
  if (fd < 0) return 0;
  std::string raw;
  try {
    // Sized from the listing, so bytes added to the file since then are not read.
    raw.resize(static_cast<size_t>(e.size));
  } catch (const std::bad_alloc&) {
    ::close(fd);
    s.memory_stop = true;
    return 0;
  }
  s.memory_stop = false;
  size_t got = 0;
  // A read may return less than asked, hence the loop. At an early end or an error, what has
  // arrived so far is searched.
  while (got < raw.size()) {
    const ssize_t r = ::read(fd, raw.data() + got, raw.size() - got);
    if (r <= 0) break;
    got += static_cast<size_t>(r);
  }
  ::close(fd);
  raw.resize(got);
  const std::string own = as_text(std::move(raw));
  // Lines are found in searched but written from own, which keeps their case. Both are cut at the
  // same offsets, so lowering must not change the length.
  std::string searched = own;
  if (!s.match_case) lower_multibyte(searched);
  const std::string path = plat::join(folder, e.name);
  int32_t count = 0;
  uint32_t number = 0;
  size_t at = 0;
  // A last line without a line feed still counts, while a final line feed adds no empty line:
  // "a\nb" has two lines, "a\n" one.
  while (at < own.size()) {
    const size_t lf = own.find('\n', at);
    const size_t end = lf == std::string::npos ? own.size() : lf + 1;  // with its line feed
    ++number;
    if (line_counts(std::string_view(searched).substr(at, end - at), s.word, s.whole_word)) {
      std::string_view text = std::string_view(own).substr(at, end - at);
      if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
      std::fprintf(s.result, "%s(%u) : ", path.c_str(), number);
      std::fwrite(text.data(), 1, text.size(), s.result);
      std::fputs("\r\n", s.result);
      ++count;
      ++s.written;
    }
    at = end;
  }
  return count;
}

// Searches a folder's own files before its subfolders, pattern by pattern. A file that matches two
// patterns is searched, written and counted once for each.
int32_t scan_folder(ScanState& s, const std::vector<std::string>& pieces, const std::string& folder) {
  Listing list(folder);
  if (!list.ok()) return 0;
  int32_t count = 0;
  for (const std::string& piece : pieces) {
    if (piece.empty()) continue;
    for (const Entry& e : list.entries()) {
      if (e.kind != Entry::Kind::kFile || !MatchPattern(piece, e.name)) continue;
      if (e.size > s.max_size) continue;
      if (s.have_skip && e.dev == s.skip_dev && e.ino == s.skip_ino) continue;
      if (plat::join(folder, e.name).size() > PathLimit()) continue;
      count += scan_file(s, list, e, folder);
      if (s.memory_stop) return -1;
    }
  }
  // Closed before going down, so the recursion does not keep a listing open at each level; the
  // entries are still read below.
  list.Close();
  for (const Entry& e : list.entries()) {
    if (e.kind != Entry::Kind::kFolder) continue;
    const std::string sub = plat::join(folder, e.name);
    if (sub.size() > PathLimit()) continue;
    const int32_t n = scan_folder(s, pieces, sub);
    // A stop in a subfolder ends every level above it as well.
    if (n < 0 || s.memory_stop) return -1;
    count += n;
  }
  return count;
}

}  // namespace

int32_t Scan(const Request& r, uint64_t max_size, ui::Language language,
             const std::function<void(const ScanMessage&)>& show) {
  if (r.folder.empty()) return 0;
  const std::string folder = plat::full_path(r.folder);
  if (folder.empty() || folder.size() > PathLimit()) return 0;
  std::string name = r.result_path;
  struct stat st {};
  if (!name.empty() && name.size() <= PathLimit() && ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    name = plat::join(name, kDefaultResultName);
  else if (name.empty())
    name = kDefaultResultName;
  ScanState s;
  s.result = std::fopen(name.c_str(), "wb");
  // When the requested file cannot be opened, the default name in the current directory is tried
  // before giving up.
  if (!s.result) s.result = std::fopen(kDefaultResultName, "wb");
  if (!s.result) {
    const std::string args[] = {kDefaultResultName};
    if (show) show({FormatString(kStrResultFileFailed, language, args), false});
    return 0;
  }
  struct stat rs {};
  if (::fstat(::fileno(s.result), &rs) != 0) {
    std::fclose(s.result);
    return 0;
  }
  // The result file may lie inside the searched tree; its identity keeps the scan from reading its
  // own output.
  s.have_skip = true;
  s.skip_dev = rs.st_dev;
  s.skip_ino = rs.st_ino;
  s.match_case = r.match_case != 0;
  s.whole_word = r.whole_word;
  s.max_size = max_size;
  s.word = r.word;
  if (!s.match_case) lower_multibyte(s.word);
  int32_t count = scan_folder(s, scan_pieces(r.patterns), folder);
  // After a stop the summary tells the lines written so far.
  const bool stopped = count < 0;
  if (stopped) count = s.written;
  // The summary shows the word as it was given, not the lowered copy in s.word.
  const std::string args[] = {r.word, std::to_string(count)};
  const std::string line = FormatString(kStrFindFilesSummary, language, args);
  std::fwrite(line.data(), 1, line.size(), s.result);
  std::fputs("\r\n", s.result);
  std::fclose(s.result);
  // The box comes after the file is closed, so the partial result with its summary is complete by
  // then.
  if (stopped) {
    if (show) show({std::string(LoadString(kStrFindFilesNoMemory, language)), true});
    return -1;
  }
  return count;
}

}  // namespace uxo::files
