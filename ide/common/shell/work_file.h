// An output file written under a work name beside it ("NAME.xxxxxx") and
// renamed over the name when it is whole, so that nobody finds half a file
// under the name asked for. Made with mode 0666 less the umask.
#pragma once

#include <cstddef>
#include <string>

namespace cmn {

class WorkFile {
 public:
  WorkFile() = default;
  ~WorkFile() { finish(); }
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  // False (errno set) when the work file cannot be made there.
  bool open(const std::string& path);
  bool is_open() const { return fd_ >= 0; }
  void write(const char* data, size_t size);
  void write(const std::string& text) { write(text.data(), text.size()); }
  // Closes and renames it over the name; false when the rename failed
  // (the work file is then removed).
  bool finish();
  // Closes and removes it; the name is left as it was.
  void discard();
  const std::string& path() const { return target_; }

 private:
  int fd_ = -1;
  std::string work_, target_;
};

}  // namespace cmn
