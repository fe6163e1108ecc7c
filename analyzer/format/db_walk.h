// The bounds-checked walk of an analysis database file: the section
// records of a .q file up to "####", and the size-first record chains
// inside a section (blocks) and inside a block (items). Nothing is read
// outside the bytes given; a walk that cannot reach its end says where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ana {

using Bytes = std::span<const uint8_t>;

// Little-endian fields; 0 for a field that does not fit.
inline uint32_t get_u32(Bytes b, size_t at) {
  if (at > b.size() || b.size() - at < 4) return 0;
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}
inline uint16_t get_u16(Bytes b, size_t at) {
  if (at > b.size() || b.size() - at < 2) return 0;
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// The NUL-ended text that begins at `at` and ends before `end`; false
// when no NUL comes first. `*after` is the offset past the NUL.
bool text_at(Bytes b, size_t at, size_t end, std::string_view& text, size_t* after = nullptr);

struct Section {
  size_t at = 0;      // offset of the record in the file
  uint32_t size = 0;  // of the whole record
  char tag[4] = {};
  bool is(const char (&t)[5]) const { return tag[0] == t[0] && tag[1] == t[1] && tag[2] == t[2] && tag[3] == t[3]; }
};

struct WalkFault {
  bool ok = true;
  size_t at = 0;     // the fault's place; when ok, the closing record's
  std::string what;  // empty when ok
};

// The sections of a .q file before its "####" record.
WalkFault walk_sections(Bytes file, std::vector<Section>& out);

struct Record {
  size_t at = 0;     // offset in the bytes walked
  uint32_t size = 0;
  uint32_t kind = 0;  // the low 16 bits for items
  Bytes bytes;        // the whole record
};

// The chain of size-first records in [begin, end) that ends at a record
// of size 0. `wide_kind`: a 32-bit kind (blocks) rather than 16 bits.
// `visit` returns false to stop early (not a fault).
template <class Visit>
WalkFault walk_chain(Bytes b, size_t begin, size_t end, bool wide_kind, Visit&& visit) {
  if (end > b.size()) end = b.size();
  size_t p = begin;
  for (;;) {
    if (p > end || end - p < 4) return {false, p, "record chain without its end"};
    const uint32_t size = get_u32(b, p);
    if (size == 0) return {true, p, {}};
    if (size < 8 || size > end - p) return {false, p, "record size " + std::to_string(size) + " past its container"};
    Record r{p, size, wide_kind ? get_u32(b, p + 4) : get_u16(b, p + 4), b.subspan(p, size)};
    if (!visit(r)) return {true, p, {}};
    p += size;
  }
}

}  // namespace ana
