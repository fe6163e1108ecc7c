#include "common/omf/framer.h"

#include <sys/types.h>

#include <algorithm>
#include <new>

namespace omf {

namespace {

// A bogus length field must not make the reader allocate what the file
// does not hold: the buffer grows by at most this much ahead of the bytes
// that actually arrive.
constexpr size_t kReadChunk = size_t{1} << 20;

// Kinds whose format-2 parts keep a 2-byte length: the two start records
// and the library header.
constexpr bool short_length_kind(uint8_t kind_byte) {
  return kind_byte == kStart1 || kind_byte == kStart2 || kind_byte == twin(kLibraryHeader);
}

}  // namespace

void Framer::bind(std::span<const uint8_t> data, uint64_t base) {
  data_ = data;
  base_ = base;
  file_ = nullptr;
  position_ = base;
}

void Framer::bind(std::FILE* file, uint64_t position) {
  data_ = {};
  base_ = 0;
  file_ = file;
  position_ = position;
}

int Framer::length_width(uint8_t kind_byte) const { return wide_lengths_ && !short_length_kind(kind_byte) ? 4 : 2; }

FrameFault Framer::read_file(size_t from, size_t n) {
  size_t have = 0;
  while (have < n) {
    const size_t step = std::min(n - have, kReadChunk);
    if (buffer_.size() < from + have + step) {
      try {
        buffer_.resize(from + have + step);
      } catch (const std::bad_alloc&) {
        return FrameFault::kNoMemory;
      }
    }
    const size_t got = std::fread(buffer_.data() + from + have, 1, step, file_);
    have += got;
    position_ += got;
    if (got < step) return std::ferror(file_) ? FrameFault::kReadError : FrameFault::kTruncatedBody;
  }
  return FrameFault::kNone;
}

FrameFault Framer::next_part(FramedPart& part) {
  part = FramedPart{};
  part.offset = position_;
  const uint8_t* p = nullptr;
  uint8_t kind = 0;
  int width = 2;
  uint32_t total = 0;
  if (!file_) {
    const size_t at = static_cast<size_t>(position_ - base_);
    const size_t left = at < data_.size() ? data_.size() - at : 0;
    if (left == 0) return FrameFault::kEnd;
    p = data_.data() + at;
    kind = p[0];
    width = length_width(kind);
    part.kind_byte = kind;
    part.length_width = static_cast<uint8_t>(width);
    if (left < static_cast<size_t>(1 + width)) return FrameFault::kTruncatedLength;
    for (int i = 1; i <= width; ++i) total = total << 8 | p[i];
    part.length = total;
    if (total < static_cast<uint32_t>(2 + width)) return FrameFault::kLengthTooSmall;
    if (max_part_ != 0 && total > max_part_) return FrameFault::kLengthTooLarge;
    if (left < total) return FrameFault::kTruncatedBody;
  } else {
    const int k = std::getc(file_);
    if (k == EOF) return std::ferror(file_) ? FrameFault::kReadError : FrameFault::kEnd;
    ++position_;
    kind = static_cast<uint8_t>(k);
    width = length_width(kind);
    part.kind_byte = kind;
    part.length_width = static_cast<uint8_t>(width);
    if (buffer_.size() < 5) buffer_.resize(kMaxOwnPart);
    buffer_[0] = kind;
    const size_t got = std::fread(buffer_.data() + 1, 1, static_cast<size_t>(width), file_);
    position_ += got;
    if (got < static_cast<size_t>(width))
      return std::ferror(file_) ? FrameFault::kReadError : FrameFault::kTruncatedLength;
    for (int i = 1; i <= width; ++i) total = total << 8 | buffer_[i];
    part.length = total;
    if (total < static_cast<uint32_t>(2 + width)) return FrameFault::kLengthTooSmall;
    if (max_part_ != 0 && total > max_part_) return FrameFault::kLengthTooLarge;
    const size_t head = 1 + static_cast<size_t>(width);
    if (FrameFault f = read_file(head, total - head); f != FrameFault::kNone) return f;
    p = buffer_.data();
  }
  part.bytes = std::span<const uint8_t>(p, total);
  uint8_t sum = 0;
  for (uint32_t i = 0; i + 1 < total; ++i) sum = static_cast<uint8_t>(sum + p[i]);
  if (!file_) position_ += total;
  const uint8_t want = static_cast<uint8_t>(~sum);
  if (p[total - 1] != want) {
    part.found = p[total - 1];
    part.expected = want;
    return FrameFault::kCheckByte;
  }
  return FrameFault::kNone;
}

FrameFault Framer::join(const FramedPart& first, FramedRecord& record, std::vector<uint8_t>* framed) {
  record.kind = first.kind();
  record.offset = first.offset;
  record.parts = 1;
  record.largest_part = first.length;
  record.largest_offset = first.offset;
  record.last = first;
  try {
    if (framed) framed->assign(first.bytes.begin(), first.bytes.end());
    if (first.last()) {
      record.body = first.body();
      return FrameFault::kNone;
    }
    record.joined.assign(first.body().begin(), first.body().end());
    FramedPart& part = record.last;
    for (;;) {
      const FrameFault f = next_part(part);
      // The end of the data inside a record is no clean end.
      if (f == FrameFault::kEnd) return FrameFault::kEndInRecord;
      if (f != FrameFault::kNone) return f;
      ++record.parts;
      if (part.length > record.largest_part) {
        record.largest_part = part.length;
        record.largest_offset = part.offset;
      }
      if (part.kind() != record.kind) return FrameFault::kKindChanged;
      const auto body = part.body();
      record.joined.insert(record.joined.end(), body.begin(), body.end());
      if (framed) framed->insert(framed->end(), part.bytes.begin(), part.bytes.end());
      if (part.last()) break;
    }
  } catch (const std::bad_alloc&) {
    return FrameFault::kNoMemory;
  }
  record.body = record.joined;
  return FrameFault::kNone;
}

FrameFault Framer::next_record(FramedRecord& record) {
  FramedPart first;
  if (FrameFault f = next_part(first); f != FrameFault::kNone) {
    record.kind = first.kind();
    record.offset = first.offset;
    record.parts = 0;
    record.last = first;
    return f;
  }
  return join(first, record);
}

int Framer::peek_kind() {
  if (!file_) {
    const uint64_t at = position_ - base_;
    return at < data_.size() ? data_[static_cast<size_t>(at)] : -1;
  }
  const int k = std::getc(file_);
  if (k != EOF) std::ungetc(k, file_);
  return k == EOF ? -1 : k;
}

bool Framer::seek(uint64_t position) {
  if (!file_) {
    if (position < base_ || position - base_ > data_.size()) return false;
    position_ = position;
    return true;
  }
  if (fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) return false;
  position_ = position;
  return true;
}

}  // namespace omf
