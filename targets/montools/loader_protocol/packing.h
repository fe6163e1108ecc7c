// The packing of S-record data into 0xF2 image frames, shared by both
// loader engines. The packer holds one pending block and hands each
// finished block to the engine's sender.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace loader {

class ImagePacker {
 public:
  // Sends one block; answers 0 or the failure that ends the image.
  using Sender = std::function<int(uint8_t seq, uint32_t start, std::span<const uint8_t> data)>;

  // limit: the data bytes one frame may carry.
  ImagePacker(size_t limit, Sender sender) : limit_(limit), sender_(std::move(sender)) {}

  // One data record at load address `address`. The first record of an
  // image travels alone in the seq-0 frame and again at the head of the
  // next one.
  int add(uint32_t address, std::span<const uint8_t> data);
  // A record that holds no data: the next data record starts an image
  // again, and the block pending then goes out first as a seq-1 frame.
  // At the end of the file the pending block is the closing frame's.
  int break_image();
  // The closing seq-0xFF frame with what is pending.
  int finish();

 private:
  int send(uint8_t seq);

  size_t limit_;
  Sender sender_;
  bool first_ = true;
  bool broken_ = false;
  uint32_t start_ = 0;
  std::vector<uint8_t> block_;
};

}  // namespace loader
