/*
 * Turns a source file's name into a readable path, keeps one file open at a time and hands out its
 * lines by number. The state is the single g_src, so src_get_line gives text after a successful
 * src_open, and opening a different path closes the previous file. src_find_file goes through the
 * replacement state, the search list, the recorded directory and last the bare name, and records a
 * search hit through src_alias_set. Lines are read forward into a small window; a request below it
 * rewinds the stream. src_line_text runs the whole chain for a code address.
 */
#include "debugger/engine/source/source_files.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/text/strings.h"
#include "platform/paths.h"

namespace {

inline constexpr size_t kResultSize = 2064;
inline constexpr size_t kLineBuffer = 256;
inline constexpr size_t kCountPiece = 127;
inline constexpr size_t kCachedLines = 100;
inline constexpr size_t kSearchPathMax = 2047;
inline constexpr int kTabWidth = 8;
inline constexpr int kStateNoSource = 2, kStateReplaced = 1, kStateUnknown = -1;

struct CachedLine {
  uint32_t number;
  std::string text;
};

struct SourceState {
  std::string name;
  std::string path;
  std::FILE* file = nullptr;
  bool open = false;
  bool no_source = false;
  uint32_t line_count = 0;
  // The lines read last, consecutive, oldest first; lines are always
  // read in order, so the cache is a window of the file.
  std::deque<CachedLine> cache;
  uint32_t next_line = 1;  // of the file's read position
  // Holds the text src_get_line returns, so a pointer from one call is overwritten by the next; a
  // caller that needs two lines must copy the first.
  char result[kResultSize] = {};
  std::string search_path;
  std::string cwd;
};
SourceState g_src;

bool separator(char c) { return c == '/' || c == '\\'; }

// A name without a "." outside ".." parts gets ".c".
bool has_extension(const char* name) {
  for (const char* p = name; *p; ++p) {
    if (*p != '.') continue;
    // Both dots of ".." are passed over together, so "../main" still counts as having no
    // extension.
    if (p[1] == '.') {
      ++p;
      continue;
    }
    // The third dot of a run such as "..." is not an extension either.
    if (p > name && p[-1] == '.') continue;
    return true;
  }
  return false;
}

// Compares pointers, not text: there is no directory when the file part starts at the name's first
// character.
bool has_directory(const char* name) { return path_file_part(name) != name; }

bool regular_readable(const char* path) { return file_is_regular(path, 0) == 1; }

void close_file() {
  if (g_src.file) std::fclose(g_src.file);
  g_src.file = nullptr;
}

void clear_cache() {
  g_src.cache.clear();
  g_src.next_line = 1;
}

// Stream and cache go back together; if next_line kept its value, the lines read next would get
// wrong numbers.
void rewind_file() {
  if (g_src.file) std::rewind(g_src.file);
  clear_cache();
}

// One line of the file into the cache; false at its end.
bool read_next_line() {
  if (!g_src.file) return false;
  char buffer[kLineBuffer];
  if (!std::fgets(buffer, sizeof buffer, g_src.file)) return false;
  size_t n = std::strlen(buffer);
  if (n && buffer[n - 1] == '\n') {
    buffer[--n] = '\0';
  } else if (n >= kLineBuffer - 1) {
    // A long line keeps its first 255 characters; the rest is dropped.
    int c;
    // The rest has to be consumed here, or the next fgets would return it as a line of its own and
    // shift the numbers after it.
    while ((c = std::fgetc(g_src.file)) != EOF && c != '\n') {
    }
  }
  while (n && (buffer[n - 1] == '\n' || buffer[n - 1] == '\r')) buffer[--n] = '\0';
  // Dropping from the front as one line is added at the back keeps the numbers consecutive, which
  // src_get_line needs to index the window by subtraction.
  if (g_src.cache.size() >= kCachedLines) g_src.cache.pop_front();
  g_src.cache.push_back(CachedLine{g_src.next_line++, buffer});
  return true;
}

// Tabs to the next multiple of 8; no double-byte character cut.
const char* expand(const std::string& text, size_t size) {
  char* out = g_src.result;
  // The terminator is included in room, so at most room - 1 characters are written; a size of 0
  // gives an empty string.
  const size_t room = std::min(size, kResultSize);
  size_t col = 0;
  for (size_t i = 0; i < text.size() && col + 1 < room;) {
    if (text[i] == '\t') {
      // A tab gives at least one space: at column 3 it fills five, up to column 8, and at column 8
      // it fills eight, up to 16.
      do out[col++] = ' ';
      while (col % kTabWidth && col + 1 < room);
      ++i;
      continue;
    }
    const int lead = mb_lead_len(text.c_str() + i);
    if (lead == 2) {
      // Both bytes must fit before the terminator, else the text ends in front of the character.
      if (col + 2 > room - 1) break;
      out[col++] = text[i++];
      out[col++] = text[i++];
      continue;
    }
    out[col++] = text[i++];
  }
  out[room ? std::min(col, room - 1) : 0] = '\0';
  return out;
}

uint32_t count_lines(std::FILE* f) {
  char piece[kCountPiece + 1];
  uint32_t n = 0;
  while (std::fgets(piece, sizeof piece, f)) ++n;
  // Leaves the stream at its first line, where the empty cache and next_line 1 expect it.
  std::rewind(f);
  return n;
}

}  // namespace

void path_to_host(const char* path, char* out, size_t size) {
  std::snprintf(out, size, "%s", path ? path : "");
  for (char* p = out; *p; ++p)
    if (*p == '\\') *p = '/';
}

int path_check(const char*) { return 1; }

int file_is_regular(const char* path, int mode) {
  if (!path || !*path || !path_check(path)) return 0;
  char host[kPathMax * 4];
  path_to_host(path, host, sizeof host);
  struct stat st {};
  if (::stat(host, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  if (mode == 0 && ::access(host, R_OK) != 0) return 0;
  return 1;
}

// The directory already ends in a separator, so plain joining is enough: "/work/" and "src/a.c"
// give "/work/src/a.c". With no directory set, the path stays relative to the process's own. The
// result is cut to kPathMax characters.
void path_make_absolute(char* path) {
  if (g_src.cwd.empty() || !path || separator(path[0])) return;
  std::string joined = g_src.cwd + path;
  if (joined.size() > kPathMax) joined.resize(kPathMax);
  std::memcpy(path, joined.c_str(), joined.size() + 1);
}

void cwd_set(const char* path, int cut_file_part) {
  std::string p = str_skip_blanks(path ? path : "");
  if (cut_file_part) {
    char dir[kPathMax * 4];
    if (p.size() >= sizeof dir) p.resize(sizeof dir - 1);
    path_dir_copy(p.c_str(), dir);
    p = dir;
  }
  // An empty or overlong directory clears the setting instead of being cut, since a shortened path
  // would name another place.
  if (p.empty() || p.size() >= kPathMax) {
    g_src.cwd.clear();
    return;
  }
  if (!separator(p.back())) p += '/';
  // A relative directory is fixed against the process's directory now, so a later chdir does not
  // move it.
  if (!separator(p[0])) {
    char process[4096];
    if (!::getcwd(process, sizeof process)) {
      g_src.cwd.clear();
      return;
    }
    p = std::string(process) + "/" + p;
  }
  g_src.cwd = p;
}

const char* cwd_get() { return g_src.cwd.c_str(); }

void src_path_set(const char* list) {
  g_src.search_path = list ? list : "";
  if (g_src.search_path.size() > kSearchPathMax) g_src.search_path.resize(kSearchPathMax);
}
const char* src_path_get() { return g_src.search_path.c_str(); }

int src_find_file(const char* given, char* out) {
  char name[kPathMax + 3];
  std::snprintf(name, kPathMax + 1, "%s", given ? given : "");
  // The limit leaves room for the two added characters within kPathMax: a name of 518 becomes 520,
  // a longer one stays as it is.
  if (!has_extension(name) && std::strlen(name) <= kPathMax - 2) std::strcat(name, ".c");
  const char* part = path_file_part(name);
  const int state = src_replacement_state(part);
  auto found = [&](const char* path) {
    std::snprintf(out, kPathMax + 1, "%s", path);
    return 1;
  };
  // A name with a directory, or one whose state is unknown, is tried at that one place; the search
  // list is not used.
  if (has_directory(name) || state == kStateUnknown) {
    char path[kPathMax + 1];
    // The name is at most kPathMax long; the bound says so to the compiler.
    std::snprintf(path, sizeof path, "%.*s", static_cast<int>(kPathMax), name);
    path_make_absolute(path);
    return regular_readable(path) ? found(path) : 0;
  }
  // No disk check here: src_open sees the same state and opens no file.
  if (state == kStateNoSource) return found(part);
  // A replacement found by an earlier search stands while the file is
  // there; once it is gone (its directory moved) the search runs again.
  if (state == kStateReplaced) {
    const char* r = src_replacement_path(part);
    if (r && regular_readable(r)) return found(r);
  }
  auto try_candidate = [&](const std::string& candidate) -> bool {
    char path[kPathMax + 1];
    std::snprintf(path, sizeof path, "%s", candidate.c_str());
    path_make_absolute(path);
    if (!regular_readable(path)) return false;
    found(path);
    // Recording the hit lets the next lookup take the replacement branch above and skip the
    // search.
    src_alias_set(part, path);
    return true;
  };
  const std::string& list = g_src.search_path;
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    const std::string dir = list.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;
    // A part ending in ":" is joined without a slash, so "C:" gives "C:main.c", while "src" gives
    // "src/main.c".
    const bool joined = separator(dir.back()) || dir.back() == ':';
    if (try_candidate(joined ? dir + part : dir + "/" + part)) return 1;
  }
  if (const char* recorded = src_recorded_path(part)) {
    char dir[kPathMax * 4];
    path_dir_copy(recorded, dir);
    if (*dir && try_candidate(std::string(dir) + part)) return 1;
    // The run-time library's start-up sources are recorded relative to
    // the tool root they are installed under (lib/513/startup/).
    if (*dir && !separator(dir[0]) && try_candidate(plat::tool_root() + dir + part)) return 1;
  }
  return try_candidate(part) ? 1 : 0;
}

int src_open(const char* name) {
  SourceState& s = g_src;
  // An empty name means the source already open, and fails when there is none.
  if (!name || !*name) return s.open ? 0 : static_cast<int>(kErrSourceNotFound);
  if (s.open && s.name == name) return 0;
  char path[kPathMax + 1];
  if (!src_find_file(name, path)) return static_cast<int>(kErrSourceNotFound);
  // Another spelling of the same path keeps the stream, the cache and the line count.
  if (s.open && s.path == path) {
    s.name = name;
    return 0;
  }
  // From here the previous source is gone, even if fopen fails below; a failed search above leaves
  // it open.
  src_close();
  const bool no_source = src_replacement_state(path_file_part(path)) == kStateNoSource;
  if (!no_source) {
    char host[kPathMax * 4];
    path_to_host(path, host, sizeof host);
    s.file = std::fopen(host, "r");
    if (!s.file) return static_cast<int>(kErrSourceNotFound);
    s.line_count = count_lines(s.file);
  }
  s.name = name;
  s.path = path;
  s.open = true;
  s.no_source = no_source;
  return 0;
}

const char* src_get_line(uint32_t line, size_t size) {
  SourceState& s = g_src;
  if (!s.open || line == 0) return nullptr;
  if (s.no_source) {
    s.result[0] = '\0';
    return s.result;
  }
  if (!s.cache.empty() && line < s.cache.front().number) rewind_file();
  if (!s.cache.empty() && line <= s.cache.back().number) return expand(s.cache[line - s.cache.front().number].text, size);
  while (s.next_line <= line) {
    if (!read_next_line()) {
      if (line == 0xFFFFFFFFu && !s.cache.empty()) return expand(s.cache.back().text, size);
      return nullptr;
    }
  }
  if (s.cache.empty()) return nullptr;
  return expand(s.cache.back().text, size);
}

// The search path and the current directory are settings, not part of the open file, and stay.
void src_close() {
  close_file();
  clear_cache();
  g_src.open = false;
  g_src.no_source = false;
  g_src.name.clear();
  g_src.path.clear();
  g_src.line_count = 0;
}

uint32_t src_line_count() { return g_src.line_count; }

int src_line_text(uint32_t address, size_t size, char* out) {
  SourcePosition pos{};
  if (!addr_line_info(&pos, address, 1) || !pos.file) return 0;
  if (src_open(pos.file) != 0) return 0;
  char head[kPathMax + 32];
  std::snprintf(head, sizeof head, "%s$%u ", pos.file, pos.line);
  const size_t used = std::strlen(head);
  // When the head leaves no room for text, the call fails and out is not written.
  if (used >= size) return 0;
  // The text gets what the head leaves, terminator included: with size 80 and a head of 10, at
  // most 69 characters. A line past the end of the file leaves the head alone.
  const char* text = src_get_line(pos.line, size - used);
  std::snprintf(out, size, "%s%s", head, text ? text : "");
  return 1;
}
