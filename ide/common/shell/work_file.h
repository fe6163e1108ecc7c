// An output file written under a work name beside it and renamed over the
// name when it is whole, so that nobody finds half a file under the name
// asked for: the platform's output file (platform/output_file.h), which
// also refuses a name that stands for a device, a FIFO or a folder, and
// keeps the old file when a write fails.
#pragma once

#include <cstddef>
#include <string>

#include "platform/output_file.h"

namespace cmn {

class WorkFile {
 public:
  WorkFile() = default;
  // An output left open is kept, as finish() keeps it.
  ~WorkFile() { finish(); }
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  // False when the work file cannot be made there, or the name is no
  // regular file.
  bool open(const std::string& path) { return out_.open(path, "wb"); }
  bool is_open() const { return out_.is_open(); }
  void write(const char* data, size_t size);
  void write(const std::string& text) { write(text.data(), text.size()); }
  // Closes and renames it over the name; false when a write or the rename
  // failed (the work file is then removed and the name left as it was).
  bool finish() { return out_.finish(true); }
  // Closes and removes it; the name is left as it was.
  void discard() { out_.discard(); }

 private:
  plat::OutputFile out_;
};

}  // namespace cmn
