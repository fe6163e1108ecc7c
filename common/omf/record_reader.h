// Records of a module in memory through the framer (framer.h), with a
// fault told as a line of text for dumps and tests; and the cursor over a
// record body that the decoders read fields with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/omf/framer.h"
#include "common/omf/omf.h"

namespace omf {

struct Record {
  uint8_t kind = 0;             // bits 0-6
  size_t offset = 0;            // file offset of its first part
  int parts = 0;
  std::vector<uint8_t> body;    // the joined bodies
};

// One checked part, its body still in the reader's data.
struct Part {
  uint8_t kind_byte = 0;        // as on disk, bit 7 included
  size_t offset = 0;            // file offset of the kind byte
  size_t length = 0;            // the length field: the whole part
  std::span<const uint8_t> body;

  uint8_t kind() const { return kind_byte & 0x7F; }
  bool last() const { return (kind_byte & kLastPart) != 0; }
};

class RecordReader {
 public:
  // `max_part`: the largest part accepted (2000 for object modules).
  explicit RecordReader(std::span<const uint8_t> data, size_t max_part = kMaxPart);
  // The reader keeps a view of the data: never of a temporary.
  explicit RecordReader(std::vector<uint8_t>&&, size_t = kMaxPart) = delete;

  bool at_end() const { return pos_ >= data_.size(); }
  // The next whole record; false at the end or on a bad frame (`error`
  // then says what and where, and reading stops).
  bool next(Record& record);
  // The next single part, for readers that join or skip parts themselves;
  // false at the end or on a bad frame, as `next`.
  bool next_part(Part& part);
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

  // File offset of the next part; `seek` goes back or forward to a part
  // boundary found earlier and clears a former error.
  size_t position() const { return pos_; }
  void seek(size_t pos);

 private:
  bool fail(size_t offset, const std::string& what);
  bool fault(FrameFault f, const FramedPart& part, uint8_t record_kind);

  std::span<const uint8_t> data_;
  size_t max_part_;
  size_t pos_ = 0;
  std::string error_;
};

// A cursor over a record body: big-endian numbers, counted strings and
// sized numbers; reading past the end sets `failed` and gives zeros.
struct BodyCursor {
  std::span<const uint8_t> body;
  size_t pos = 0;
  bool failed = false;

  BodyCursor() = default;
  explicit BodyCursor(std::span<const uint8_t> b) : body(b) {}
  explicit BodyCursor(std::vector<uint8_t>&&) = delete;   // would dangle

  bool done() const { return pos >= body.size(); }
  size_t left() const { return pos < body.size() ? body.size() - pos : 0; }
  uint32_t get(int width);     // 1, 2 or 4 (any width up to 4)
  // The common widths inline: debug parts are read a field at a time.
  uint32_t get1() { return pos < body.size() ? body[pos++] : get(1); }
  uint32_t get2() {
    if (pos + 2 > body.size()) return get(2);
    const uint32_t v = static_cast<uint32_t>(body[pos]) << 8 | body[pos + 1];
    pos += 2;
    return v;
  }
  uint32_t get4() {
    if (pos + 4 > body.size()) return get(4);
    const uint32_t v = static_cast<uint32_t>(body[pos]) << 24 | static_cast<uint32_t>(body[pos + 1]) << 16 |
                       static_cast<uint32_t>(body[pos + 2]) << 8 | body[pos + 3];
    pos += 4;
    return v;
  }
  std::string counted();
  // A width byte then the value (sign-extended when the width is below 4
  // and `signed_rule`). A width other than 1, 2 or 4 sets `failed`; the
  // width read is stored in *width when asked for.
  uint32_t sized(bool signed_rule, int* width = nullptr);
  // n bytes, or an empty span (and `failed`) when fewer are left.
  std::span<const uint8_t> bytes(size_t n);
};

}  // namespace omf
