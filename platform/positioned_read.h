// Reading parts of a file by offset, as the readers of ELF files do: every
// range is checked against the file's size before it is read, so a header
// that claims more than the file holds is a fault, not a read past its end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

// Whether [offset, offset + length) lies inside a file of size bytes,
// without overflowing.
inline bool range_inside(uint64_t offset, uint64_t length, uint64_t size) {
  return offset <= size && length <= size - offset;
}

// Reads n bytes at offset; false when the file ends first or cannot be
// read.
bool read_fully_at(int fd, void* into, size_t n, uint64_t offset);

// A descriptor closed when it goes.
struct FileDescriptor {
  int fd = -1;
  FileDescriptor() = default;
  explicit FileDescriptor(int f) : fd(f) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
};

}  // namespace plat
