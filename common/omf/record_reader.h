// Reading record parts and joining them into records, with every frame
// checked: the length, the check byte and that the parts of one record
// keep their kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace omf {

struct Record {
  uint8_t kind = 0;             // bits 0-6
  size_t offset = 0;            // file offset of its first part
  int parts = 0;
  std::vector<uint8_t> body;    // the joined bodies
};

class RecordReader {
 public:
  // `max_part`: the largest part accepted (2000 for object modules).
  explicit RecordReader(std::span<const uint8_t> data, size_t max_part = 2000);

  bool at_end() const { return pos_ >= data_.size(); }
  // The next whole record; false at the end or on a bad frame (`error`
  // then says what and where, and reading stops).
  bool next(Record& record);
  const std::string& error() const { return error_; }

 private:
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

  bool done() const { return pos >= body.size(); }
  size_t left() const { return pos < body.size() ? body.size() - pos : 0; }
  uint32_t get(int width);     // 1, 2 or 4
  uint32_t get1() { return get(1); }
  uint32_t get2() { return get(2); }
  uint32_t get4() { return get(4); }
  std::string counted();
  // A width byte then the value (sign-extended when the width is below 4
  // and `signed_rule`).
  uint32_t sized(bool signed_rule);
  std::span<const uint8_t> bytes(size_t n);
};

}  // namespace omf
