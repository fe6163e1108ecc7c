// The project's members as two lists kept in step with the two member-list
// files: the full paths (one a line in MemLFile) and the short names (one
// a line in MemSFile), in the same order. A path is a member when it is one
// of the listed paths whole; short names are looked up without case, so a
// project moved to a file system that ignores case keeps its summary
// names apart.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cverify::project {

class MemberLists {
 public:
  void clear();
  void add(const std::string& long_name, const std::string& short_name);
  // Reads both files; a file that is missing is made empty. False with
  // errno set (and the lists empty) when either cannot be read or made.
  bool load(const std::string& long_file, const std::string& short_file);

  bool has_path(const std::string& path) const { return paths_.count(path) != 0; }
  // Whether a short name, folded, begins with the text (folded).
  bool has_short_prefix(std::string_view prefix, std::string_view except = {}) const;
  bool has_short(std::string_view name) const;
  const std::vector<std::string>& long_names() const { return long_; }
  const std::vector<std::string>& short_names() const { return short_; }
  size_t size() const { return long_.size(); }

  // The short name a new member of this path gets: its file name, or for
  // a header whose base clashes with another member's the name with
  // "#1", "#1#2" ... put in front of its extension.
  std::string short_name_for(const std::string& path) const;

 private:
  std::vector<std::string> long_, short_;
  std::unordered_map<std::string, int> paths_;
  std::multiset<std::string> folded_;
};

// Appends one line to a member-list file (made when missing); false with
// errno set when it cannot.
bool append_line(const std::string& file, std::string_view line);
// Rewrites a member-list file without the lines equal to the name (exact),
// through a work file renamed over it; the lines kept come back. False
// with errno set when it cannot (the file stays as it was).
bool drop_lines(const std::string& file, const std::string& name, std::vector<std::string>& kept);
// A text file's lines without their ends (LF or CR LF; a last line without
// an end counts). False with errno set when it cannot be read.
bool read_lines(const std::string& file, std::vector<std::string>& lines);

}  // namespace cverify::project
