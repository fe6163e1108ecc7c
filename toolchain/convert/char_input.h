// The characters of an image file, taken one at a time from blocks read
// whole, and what a record reader can answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include <sys/stat.h>

#include "common/frame/abort.h"

namespace convert {

enum class ReadStatus : uint8_t {
  kRecord,     // a record was read (a lenient reader may also flag it, below)
  kEnd,        // the input ended where a record may end it
  kChecksum,   // the record was read but its sum (or a digit) is wrong
  kFormat,     // syntax, order, count or truncation
  kReadError,  // the file could not be read
};

class CharInput {
 public:
  static constexpr size_t kBlock = 32768;
  static constexpr int kEnd = -1;
  // No image of a chip whose address space is 16 MiB comes near this many
  // characters of records; a stream (a FIFO, a device such as /dev/zero)
  // that goes on past it is a read error, which ends the run instead of a
  // lenient reader passing over it for ever. A regular file ends by itself.
  static constexpr uint64_t kMaxStream = uint64_t{256} << 20;

  explicit CharInput(std::FILE* file) : file_(file), block_(new unsigned char[kBlock]) {
    struct stat st;
    if (file_ && ::fstat(fileno(file_), &st) == 0 && S_ISREG(st.st_mode)) left_ = UINT64_MAX;
  }

  // The next character, or kEnd at the end of the file, after a read error
  // (failed() tells which) or once the abort flag is up: a lenient
  // reader passes over anything between records, which on an input that
  // never ends would be for ever. The caller looks at the flag first.
  int get() { return at_ < size_ ? block_[at_++] : refill(); }
  bool failed() const { return failed_; }

 private:
  // Inline, and the flag read inline: a call here (to read the flag or to
  // refill) cost the reader of a 3 MB S-format file 5% to 35% more
  // instructions, its loops no longer taken into their callers whole.
  int refill() {
    if (failed_ || !file_ || frame::aborted()) return kEnd;
    if (left_ == 0) {
      failed_ = true;
      return kEnd;
    }
    size_ = std::fread(block_.get(), 1, kBlock, file_);
    at_ = 0;
    if (size_ == 0) {
      failed_ = std::ferror(file_) != 0;
      return kEnd;
    }
    left_ = left_ > size_ ? left_ - size_ : 0;
    return block_[at_++];
  }

  std::FILE* file_;
  std::unique_ptr<unsigned char[]> block_;
  size_t at_ = 0;
  size_t size_ = 0;
  uint64_t left_ = kMaxStream;  // what a stream may still give
  bool failed_ = false;
};

// A byte of two digits, value(c) giving a digit's value or -1 (which
// sets bad, the byte then made of the low bits); -1 when the input ends
// first.
template <class Value>
int read_digit_pair(CharInput& in, Value value, bool& bad) {
  const int hi = in.get();
  if (hi == CharInput::kEnd) return -1;
  const int lo = in.get();
  if (lo == CharInput::kEnd) return -1;
  const int h = value(hi), l = value(lo);
  if (h < 0 || l < 0) bad = true;
  return ((h & 0xF) << 4 | (l & 0xF));
}

// The answer for an input that ended inside a record.
inline ReadStatus cut_short(const CharInput& in) { return in.failed() ? ReadStatus::kReadError : ReadStatus::kFormat; }

}  // namespace convert
