// Names copied out of record bodies: carved from large blocks, released
// only all together, so that a name stays valid for the whole module and
// decoding one costs no allocation of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace omf {

class NamePool {
 public:
  // A NUL-terminated copy of the bytes.
  const char* copy(const uint8_t* text, size_t n);
  void clear();
  size_t blocks() const { return blocks_.size() + large_.size(); }

 private:
  static constexpr size_t kBlock = 65536;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<std::unique_ptr<char[]>> large_;   // names longer than a block
  size_t used_ = kBlock;   // of the last block of kBlock bytes
};

}  // namespace omf
