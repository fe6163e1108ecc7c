/*
 * Keeps a project's member paths and short names in memory and does the line work on the two text
 * files that store them. The load step reads both files through read_lines and pairs them by
 * position, and the same add that takes up a new member fills the lookup tables. Callers change
 * the files themselves with append_line and drop_lines and then bring the memory lists in line,
 * since nothing here writes the files from memory. Failures come back as false with errno set, so
 * errno must be read before another system call.
 */
#include "checker/cverify/model/project/member_lists.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "checker/cverify/model/project/paths.h"
#include "platform/output_file.h"

namespace cverify::project {

void MemberLists::clear() {
  long_.clear();
  short_.clear();
  paths_.clear();
  folded_.clear();
}

// The two vectors hold the order of the files, and the map and the folded set answer lookups
// without a scan. All four must change together, which is why members enter through here. The same
// path or short name may come twice; the set is a multiset, so neither is refused.
void MemberLists::add(const std::string& long_name, const std::string& short_name) {
  long_.push_back(long_name);
  short_.push_back(short_name);
  ++paths_[long_name];
  folded_.insert(lower_ascii(short_name));
}

bool MemberLists::has_short_prefix(std::string_view prefix, std::string_view except) const {
  const std::string p = lower_ascii(prefix);
  const std::string skip = lower_ascii(except);
  // The set is sorted, so names with one prefix stand side by side from lower_bound on and the
  // loop may stop at the first that differs. An empty prefix matches any member.
  for (auto it = folded_.lower_bound(p); it != folded_.end() && it->compare(0, p.size(), p) == 0; ++it)
    if (except.empty() || *it != skip) return true;
  return false;
}

bool MemberLists::has_short(std::string_view name) const { return folded_.count(lower_ascii(name)) != 0; }

// With "foo.h" a member, a second "foo.h" has base "foo", clashes, and is tried as "foo#1.h"; if a
// name starting "foo#1" exists, the next round adds to that text and gives "foo#1#2.h". A ".c"
// file keeps its name whatever is listed.
std::string MemberLists::short_name_for(const std::string& path) const {
  std::string f = file_name_of(path);
  const size_t first_dot = f.find('.');
  const std::string base = lower_ascii(std::string_view(f).substr(0, first_dot));
  if (lower_ascii(extension_of(f)) == ".c") return f;
  // A source of the same base is no clash: its summary lies in the other
  // folder.
  const std::string source = base + ".c";
  // The dot after the base keeps "foobar.h" from clashing with "foo.h"; a member without an
  // extension has no dot, so it is looked up whole.
  if (!has_short_prefix(base + ".", source) && !has_short(base)) return f;
  for (int n = 1;; ++n) {
    const size_t dot = f.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : f.substr(dot);
    f = (dot == std::string::npos ? f : f.substr(0, dot)) + "#" + std::to_string(n);
    // Tested before the extension goes back on, so "foo#1.h" also blocks "foo#1.hpp": both would
    // share one summary name.
    const bool taken = has_short_prefix(f, source);
    f += ext;
    if (!taken) return f;
  }
}

// Lines are added to what the vector already holds; it is not cleared.
bool read_lines(const std::string& file, std::vector<std::string>& lines) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return false;
  std::string line;
  char buf[65536];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
    for (size_t i = 0; i < n; ++i) {
      if (buf[i] != '\n') {
        line += buf[i];
        continue;
      }
      // The line is gathered across buffers, so a CR at the end of one read and its LF at the
      // start of the next are still taken off together.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    }
  // The error flag has to be read before fclose ends the stream.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) {
    errno = EIO;
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty()) lines.push_back(std::move(line));
  return true;
}

namespace {

bool ensure_file(const std::string& file) {
  // A list that is there is only read: a project in a folder that cannot
  // be written still opens.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  // Making the file is tried on ENOENT alone, so a list that exists but may not be read fails with
  // its own errno.
  if (fd < 0 && errno == ENOENT) fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

bool MemberLists::load(const std::string& long_file, const std::string& short_file) {
  clear();
  std::vector<std::string> longs, shorts;
  if (!ensure_file(long_file) || !read_lines(long_file, longs)) return false;
  if (!ensure_file(short_file) || !read_lines(short_file, shorts)) return false;
  // The files are written in step; when they are not (edited by hand), the
  // pairs that exist are kept.
  const size_t n = std::min(longs.size(), shorts.size());
  // With five paths and four short names, four members are taken up and the fifth path is left
  // out.
  for (size_t i = 0; i < n; ++i) add(longs[i], shorts[i]);
  return true;
}

bool append_line(const std::string& file, std::string_view line) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::string text(line);
  text += '\n';
  const ssize_t w = ::write(fd, text.data(), text.size());
  // close may change errno, so the value from write is kept across it.
  const int saved = errno;
  ::close(fd);
  if (w != static_cast<ssize_t>(text.size())) {
    // A short write sets no errno, so it is told as a full disk.
    errno = w < 0 ? saved : ENOSPC;
    return false;
  }
  return true;
}

// The whole file is read before the output is opened. The kept lines are filled in while writing,
// so they count only when the result is true.
bool drop_lines(const std::string& file, const std::string& name, std::vector<std::string>& kept) {
  std::vector<std::string> lines;
  if (!read_lines(file, lines)) return false;
  plat::OutputFile out;
  if (!out.open(file, "wb")) {
    if (errno == 0) errno = EACCES;
    return false;
  }
  kept.clear();
  for (std::string& l : lines) {
    if (l == name) continue;
    std::fputs(l.c_str(), out.stream());
    std::fputc('\n', out.stream());
    kept.push_back(std::move(l));
  }
  if (!out.finish(true)) {
    if (errno == 0) errno = EIO;
    return false;
  }
  return true;
}

}  // namespace cverify::project
