// The folder walk of find in files, by full paths and the folder's
// descriptor, never through the current directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ide/editor/find/files/engines.h"

namespace uxo::files {

// One entry of a folder as the walk sees it. Links to files count as the
// files; links to folders are neither searched nor descended (a link back
// to a parent would recurse until the path limit). FIFOs, sockets and
// devices are never opened.
struct Entry {
  std::string name;
  enum class Kind { kFile, kFolder, kOther } kind = Kind::kOther;
  uint64_t size = 0;
  unsigned long long dev = 0, ino = 0;
};

// A folder listed, sorted by name so that results do not depend on the
// order of the directory. The descriptor stays open for opening its files.
class Listing {
 public:
  explicit Listing(const std::string& path);
  ~Listing();
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;
  bool ok() const { return dir_ != nullptr; }
  const std::vector<Entry>& entries() const { return entries_; }
  // A regular file of the folder open for reading, or -1.
  int OpenFile(const Entry& e) const;
  // A descriptor of the folder of its own (-1 when none could be had),
  // for opening its files after the listing is closed.
  int DupDescriptor() const;
  void Close();

 private:
  void* dir_ = nullptr;
  std::vector<Entry> entries_;
};

// A regular file of the folder dirfd open for reading, or -1.
int OpenEntry(int dirfd, const std::string& name);

class SearchPool;
// The folder's files in the walk's order to pool, then its subfolders'.
void WalkFolder(Job& job, SearchPool& pool, const std::string& path);

// The message text with its "%s" filled.
std::string WithPath(const std::string& message, const std::string& path);

}  // namespace uxo::files
