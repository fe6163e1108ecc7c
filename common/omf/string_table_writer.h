// Writing records in either format, and the string table of a format-2
// module kept in memory. No tool of the suite writes format 2; the tests
// make such modules with these.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace omf {

// One part: the kind byte, the length (4 bytes in format 2 except for the
// kinds 0x80, 0x81 and 0xE0, else 2) counting the whole part, the body
// and the check byte; false when the body does not fit the length field.
bool omf_frame_record(std::vector<uint8_t>& out, std::span<const uint8_t> body, int kind, int format);
// The same written to a file; 0, or 12 when a write fails.
int omf_write_record(std::FILE* f, std::span<const uint8_t> body, int kind, int format);

// Strings entered once each, the empty string first at offset 0; the body
// of the kind-0x82 (or 0xB3) record.
class StringTableBuilder {
 public:
  StringTableBuilder();
  uint32_t intern(std::string_view s);
  const std::vector<uint8_t>& body() const { return body_; }

 private:
  std::unordered_map<std::string, uint32_t> offsets_;
  std::vector<uint8_t> body_;
};

}  // namespace omf
