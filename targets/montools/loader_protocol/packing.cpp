#include "targets/montools/loader_protocol/packing.h"

#include "targets/montools/loader_protocol/commands.h"

namespace loader {

int ImagePacker::send(uint8_t seq) { return sender_(seq, start_, block_); }

int ImagePacker::add(uint32_t address, std::span<const uint8_t> data) {
  if (broken_) {
    broken_ = false;
    first_ = true;
    if (!block_.empty()) {
      int rc = send(kSeqNext);
      block_.clear();
      if (rc) return rc;
    }
  }
  bool first = first_;
  if (first) {
    start_ = address;
    block_.clear();
    first_ = false;
  }
  if (address == start_ + block_.size() && block_.size() + data.size() < limit_) {
    block_.insert(block_.end(), data.begin(), data.end());
    if (!first) return 0;
  }
  if (int rc = send(first ? kSeqFirst : kSeqNext)) return rc;
  start_ = address;
  block_.assign(data.begin(), data.end());
  return 0;
}

int ImagePacker::break_image() {
  if (!first_) broken_ = true;
  return 0;
}

int ImagePacker::finish() {
  int rc = send(kSeqClose);
  block_.clear();
  first_ = true;
  broken_ = false;
  return rc;
}

}  // namespace loader
