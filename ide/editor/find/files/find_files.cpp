/*
 * Searches a folder tree for a word and writes the lines found to a result file. Prepare turns a
 * Request into Params and touches them only once its checks have passed. Run then works from those
 * Params alone: it truncates the result file, lets WalkFolder and a SearchPool fill one shared
 * Job, appends the summary line and tells the sink the end. Prepare must come first, as it is what
 * sets running. SplitPatterns and MatchPattern decide which file names count.
 */
#include "ide/editor/find/files/find_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "ide/editor/find/files/engines.h"
#include "ide/editor/find/files/search_pool.h"
#include "ide/editor/find/files/walk.h"
#include "ide/editor/text/strings.h"
#include "platform/paths.h"
#include "platform/tempfile.h"

namespace uxo::files {

namespace {

bool is_separator(char c) { return c == ';' || c == ',' || c == ' ' || c == '\t'; }

// Folds a to z only; other bytes, those above 0x7F included, must match exactly.
unsigned char fold(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

// With "*b" against "abb", the star first takes nothing, then "a". The "b" after it matches too
// early, with name bytes left over, so the star takes "ab" and the last "b" ends both.
bool match_from(std::string_view p, size_t pi, std::string_view n, size_t ni) {
  // Iterative with one back-track point: linear enough for names.
  size_t star = std::string_view::npos, star_n = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || fold(static_cast<unsigned char>(p[pi])) ==
                                               fold(static_cast<unsigned char>(n[ni])))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      star_n = ni;
    } else if (star != std::string_view::npos) {
      // Only the latest star grows, by one byte each time. An earlier star already stopped at its
      // first fit, which leaves the most name for the rest.
      pi = star + 1;
      ni = ++star_n;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

std::optional<std::string> full_path(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // Its "." and ".." steps out, as the hits and the output window show it.
  const std::string full = plat::full_path(path);
  // Measured after resolving, since a relative path grows by the current directory.
  if (full.empty() || full.size() > PathLimit()) return std::nullopt;
  return full;
}

bool is_directory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Expands the format: "%1: %2!u!" with the word foo and 3 lines gives "foo: 3". The word goes in
// as it is, so a "%2" inside it stays text.
std::string summary(const Params& p, uint32_t count) {
  std::string out;
  const std::string& f = p.summary_format;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] == '%' && i + 1 < f.size() && (f[i + 1] == '1' || f[i + 1] == '2')) {
      out += f[i + 1] == '1' ? p.word : std::to_string(count);
      ++i;
      if (i + 1 < f.size() && f[i + 1] == '!') {
        // Skips the "!u!" part up to its closing mark; without one, the "!" is kept as text.
        const size_t close = f.find('!', i + 2);
        if (close != std::string::npos) i = close;
      }
    } else {
      out += f[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> SplitPatterns(std::string_view patterns) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < patterns.size()) {
    while (i < patterns.size() && is_separator(patterns[i])) ++i;
    const size_t start = i;
    while (i < patterns.size() && !is_separator(patterns[i])) ++i;
    if (i > start) out.emplace_back(patterns.substr(start, i - start));
  }
  return out;
}

// A pattern ending in ".*" is tried first without those two characters, so "make.*" takes "make";
// the full match then takes "make.txt".
bool MatchPattern(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return false;
  // Windows' "*.*" (and "name.*") also take names without a dot.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      match_from(pattern.substr(0, pattern.size() - 2), 0, name, 0))
    return true;
  return match_from(pattern, 0, name, 0);
}

// PATH_MAX counts the terminating zero, which a string's size does not.
size_t PathLimit() { return PATH_MAX - 1; }

bool Prepare(const Request& r, Params& p, bool threaded, uint64_t max_size, bool fast, ui::Language language) {
  if (r.word.empty() || r.folder.empty() || r.patterns.empty() || r.folder.size() > PathLimit()) return false;
  const auto folder = full_path(r.folder);
  if (!folder || !is_directory(*folder)) return false;
  std::string result;
  if (!r.result_path.empty()) {
    auto full = full_path(r.result_path);
    // A path that cannot be formed falls back to the default name in the current directory.
    if (!full) full = full_path(kDefaultResultName);
    if (!full) return false;
    result = *full;
    if (is_directory(result)) {
      result = plat::join(result, kDefaultResultName);
      if (result.size() > PathLimit()) return false;
    }
  } else if (threaded) {
    const auto made = plat::make_unique_file(plat::temp_dir() + "FindWord", ".txt");
    // If no file could be made, result stays empty: Run still searches, and Done gets no path.
    if (made) result = *full_path(*made);
  } else {
    const auto full = full_path(kDefaultResultName);
    if (!full) return false;
    result = *full;
  }
  p.word = r.word;
  p.folder = *folder;
  p.patterns = SplitPatterns(r.patterns);
  p.result_path = result;
  p.whole_word = r.whole_word;
  p.match_case = r.match_case;
  p.running = true;
  p.max_size = max_size;
  p.fast = fast;
  p.memory_message = std::string(LoadString(kStrSearchNoMemory, language));
  p.access_message = std::string(LoadString(kStrFileAccess, language));
  p.summary_format = std::string(LoadString(kStrFindFilesSummary, language)) + "\r\n";
  return true;
}

uint32_t Run(Params& p, Sink* sink) {
  // running is set by Prepare, not here: an abort made before the worker
  // gets going must not be undone by it.
  Job job(p);
  job.sink = sink;
  job.word = p.match_case == 0 ? Lowered(p.word) : p.word;
  if (!p.result_path.empty()) {
    // Truncating, never replacing: the file may already be open in a viewer.
    const int fd = ::open(p.result_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      struct stat st {};
      if (::fstat(fd, &st) == 0) {
        // Device and inode identify the result file whatever path leads to it.
        job.have_result_id = true;
        job.result_dev = st.st_dev;
        job.result_ino = st.st_ino;
      }
      job.result = ::fdopen(fd, "wb");
      if (!job.result) ::close(fd);
    }
  }
  {
    // The block ends the pool before the lines and count gathered in job are used below.
    SearchPool pool(job, p.threads);
    WalkFolder(job, pool, p.folder);
    pool.Finish();
  }
  // Pending lines must go out before the summary, which is the file's last line.
  job.flush_result();
  const bool created = job.result != nullptr;
  if (created) {
    const std::string line = summary(p, job.count);
    std::fwrite(line.data(), 1, line.size(), job.result);
    std::fclose(job.result);
  }
  const uint32_t count = job.count;
  // Told last, when the file is complete and closed. SearchSlot frees its slot inside Done, so
  // another search may be started before this returns.
  if (sink) sink->Done(created ? std::optional<std::string>(p.result_path) : std::nullopt, count);
  return count;
}

}  // namespace uxo::files
