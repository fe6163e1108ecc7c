/*
 * Cuts bytes from memory or a stdio file into parts of kind, length, body and check byte, and
 * joins continued parts into one record. next_record takes the first part through next_part and
 * hands it to join, which keeps calling next_part until a part has bit 7 set in its kind. A null
 * file_ selects memory. position_ counts for both sources; for a file it advances by what fread
 * returned, so nothing else may move the stream between calls. Parts are handed out as views into
 * the bound data, the caller's room or buffer_.
 */
#include "common/omf/framer.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>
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

// Limits, known kinds, the length format and buffer_ survive a new bind. With base 100, position_
// 107 means data_[7].
void Framer::bind(std::span<const uint8_t> data, uint64_t base) {
  data_ = data;
  base_ = base;
  file_ = nullptr;
  position_ = base;
}

// The stream is not moved here: position must be where it already stands, since later offsets are
// only counted on from it.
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
    // Grown only when the next step would not fit, so a claimed 3 MiB with ten bytes in the file
    // costs at most one chunk. The buffer is not shrunk, so later parts reuse it.
    if (buffer_.size() < from + have + step) {
      try {
        buffer_.resize(from + have + step);
      } catch (const std::bad_alloc&) {
        return FrameFault::kNoMemory;
      }
    }
    const size_t got = std::fread(buffer_.data() + from + have, 1, step, file_);
    have += got;
    // Counted before the short read is judged, so a fault leaves position_ where the file gave
    // out.
    position_ += got;
    if (got < step) return std::ferror(file_) ? FrameFault::kReadError : FrameFault::kTruncatedBody;
  }
  return FrameFault::kNone;
}

// Both branches judge in the same order, so the same bytes give the same fault from either source.
// What differs is the position after a fault: in memory it stays at the kind byte unless only the
// check byte was wrong, while in a file it has moved past the bytes consumed.
FrameFault Framer::next_part_into(std::span<uint8_t> room, FramedPart& part) {
  part.kind_byte = 0;
  part.length_width = 2;
  part.length = 0;
  part.offset = position_;
  part.bytes = {};
  part.found = part.expected = 0;
  const uint8_t* p = nullptr;
  uint32_t total = 0;
  if (!file_) {
    const size_t at = static_cast<size_t>(position_ - base_);
    const size_t left = at < data_.size() ? data_.size() - at : 0;
    if (left == 0) return FrameFault::kEnd;
    p = data_.data() + at;
    const int width = length_width(p[0]);
    part.kind_byte = p[0];
    part.length_width = static_cast<uint8_t>(width);
    if (left < static_cast<size_t>(1 + width)) return FrameFault::kTruncatedLength;
    if (known_kinds_ && !(*known_kinds_)[p[0] & 0x7F]) return FrameFault::kUnknownKind;
    for (int i = 1; i <= width; ++i) total = total << 8 | p[i];
    part.length = total;
    // The least part has an empty body: 4 bytes with a 2-byte length, 6 with a 4-byte one. Below
    // that the unsigned subtractions that size the body would wrap.
    if (total < static_cast<uint32_t>(2 + width)) return FrameFault::kLengthTooSmall;
    if (max_part_ != 0 && total > max_part_) return FrameFault::kLengthTooLarge;
    if (left < total) return FrameFault::kTruncatedBody;
    position_ += total;
    // next_part passes an empty room, which no part fits, so its bytes stay a view of the bound
    // data.
    if (total <= room.size()) {
      std::memcpy(room.data(), p, total);
      p = room.data();
    }
  } else {
    // The kind and a 2-byte length in one read; a 4-byte length's other
    // two bytes in a second.
    uint8_t head[5];
    size_t got = std::fread(head, 1, 3, file_);
    position_ += got;
    if (got == 0) return std::ferror(file_) ? FrameFault::kReadError : FrameFault::kEnd;
    const int width = length_width(head[0]);
    part.kind_byte = head[0];
    part.length_width = static_cast<uint8_t>(width);
    if (got == 3 && width == 4) {
      got += std::fread(head + 3, 1, 2, file_);
      position_ += got - 3;
    }
    const size_t head_size = 1 + static_cast<size_t>(width);
    if (got < head_size) return std::ferror(file_) ? FrameFault::kReadError : FrameFault::kTruncatedLength;
    if (known_kinds_ && !(*known_kinds_)[head[0] & 0x7F]) return FrameFault::kUnknownKind;
    for (size_t i = 1; i < head_size; ++i) total = total << 8 | head[i];
    part.length = total;
    if (total < static_cast<uint32_t>(2 + width)) return FrameFault::kLengthTooSmall;
    if (max_part_ != 0 && total > max_part_) return FrameFault::kLengthTooLarge;
    if (total <= room.size()) {
      // Straight into the caller's room: the length is within it. (Copies
      // of a constant size: a call to memcpy cost a fifth of the framing.)
      if (head_size == 3)
        std::memcpy(room.data(), head, 3);
      else
        std::memcpy(room.data(), head, 5);
      const size_t want = total - head_size;
      const size_t rest = std::fread(room.data() + head_size, 1, want, file_);
      position_ += rest;
      if (rest < want) return std::ferror(file_) ? FrameFault::kReadError : FrameFault::kTruncatedBody;
      p = room.data();
    } else {
      if (buffer_.size() < kMaxOwnPart) buffer_.resize(kMaxOwnPart);
      // The check byte covers the kind and length too, so the header has to sit in front of the
      // body.
      std::memcpy(buffer_.data(), head, head_size);
      if (FrameFault f = read_file(head_size, total - head_size); f != FrameFault::kNone) return f;
      // Taken only after read_file, whose resize may move the storage.
      p = buffer_.data();
    }
  }
  part.bytes = std::span<const uint8_t>(p, total);
  const uint8_t want = check_byte(p, total - 1);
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
    // Copied before the next read, which may overwrite the buffer that first points into.
    record.joined.assign(first.body().begin(), first.body().end());
    FramedPart& part = record.last;
    for (;;) {
      const FrameFault f = next_part(part);
      // The end of the data inside a record is no clean end.
      if (f == FrameFault::kEnd) return FrameFault::kEndInRecord;
      if (f != FrameFault::kNone) return f;
      // Counted before the kind is compared, so a part of the wrong kind is still included in
      // parts and largest_part.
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
  // Set only now: joined may move its storage as it grows, and an earlier view would dangle.
  record.body = record.joined;
  return FrameFault::kNone;
}

FrameFault Framer::next_record(FramedRecord& record) {
  FramedPart first;
  if (FrameFault f = next_part(first); f != FrameFault::kNone) {
    record.kind = first.kind();
    record.offset = first.offset;
    // Stays 0 even when the fault is only a wrong check byte; last still carries that part for the
    // report.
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
  // Put back so that the stream and position_ still agree.
  if (k != EOF) std::ungetc(k, file_);
  return k == EOF ? -1 : k;
}

bool Framer::seek(uint64_t position) {
  if (!file_) {
    // The end itself is allowed, and the next read there gives kEnd. Comparing with base_ first
    // keeps the subtraction from wrapping.
    if (position < base_ || position - base_ > data_.size()) return false;
    position_ = position;
    return true;
  }
  if (fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) return false;
  position_ = position;
  return true;
}

}  // namespace omf
