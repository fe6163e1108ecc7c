/*
 * Collects record bodies byte by byte, frames them into one growing byte vector and reads such
 * bytes back through the module reader. A Body holds contents only; Module adds the framing, from
 * a finished Body or from its part buffer. Both ways append to the same bytes, so the order of
 * calls is the order of records.
 */
#include "tests/omf_builder/module_builder.h"

namespace omf_builder {

// Out of line: GCC 12 takes the inlined chains of push_back for writes
// past the end.
Body& Body::u8(uint32_t v) {
  // Only the low 8 bits are kept, which u16, u32 and num rely on: u16(0x1234) adds 0x12, then
  // 0x34.
  b.push_back(static_cast<uint8_t>(v));
  return *this;
}
Body& Body::u16(uint32_t v) { return u8(v >> 8).u8(v); }
Body& Body::u32(uint32_t v) { return u16(v >> 16).u16(v); }
Body& Body::num(uint32_t v, int width) {
  for (int i = width; i-- > 0;) u8(v >> (8 * i));
  return *this;
}
// The count is one byte, so it matches the text only up to 255 characters.
Body& Body::str(std::string_view s) {
  u8(static_cast<uint32_t>(s.size()));
  return text(s);
}
Body& Body::text(std::string_view s) {
  for (char c : s) u8(static_cast<uint8_t>(c));
  return *this;
}
Body& Body::raw(std::initializer_list<uint8_t> bytes) {
  for (uint8_t x : bytes) u8(x);
  return *this;
}
Body& Body::bytes(const Bytes& more) {
  b.insert(b.end(), more.begin(), more.end());
  return *this;
}

Module& Module::part(int kind_byte, const Body& body) {
  omf::omf_frame_record(bytes, body.b, kind_byte, 1);
  return *this;
}

Module& Module::rec2(int kind, const Body& body) {
  omf::omf_frame_record(bytes, body.b, kind, 2);
  return *this;
}

Module& Module::header1(int address_size, int segmented, int shift) {
  Body b;
  b.u8(2).u8(255).text("19700101000000").u16(1).text("0103");
  b.raw({8}).u8(segmented).u8(address_size).raw({16, 8}).u8(shift).raw({0, 0, 1});
  b.u8(0).u8(0).str("m").str("V3QN-16LX");
  return rec1(0x04, b);
}

Module& Module::rec(uint8_t kind, const std::function<void(omf::PartBuffer&)>& fill) {
  buffer_.start(kind);
  if (fill) fill(buffer_);
  return part(false);
}

Module& Module::part(bool continued) {
  const Bytes& p = buffer_.frame(continued);
  bytes.insert(bytes.end(), p.begin(), p.end());
  return *this;
}

std::FILE* memory_file(const Bytes& bytes) {
  // fmemopen refuses a size of 0 on some C libraries.
  if (bytes.empty()) return std::tmpfile();
  // The stream reads the vector's own memory, so bytes must outlive it; the caller closes it.
  return fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "rb");
}

std::vector<Read> read_all(const Bytes& bytes, omf::OmfReader& r, int format) {
  std::vector<Read> out;
  omf::omf_reader_init(r, 0, 0, 0, format);
  std::FILE* f = memory_file(bytes);
  if (!f) return out;
  for (;;) {
    Read one;
    one.code = omf::status_code(omf::omf_next_record(r, f, one.kind, one.record));
    // A kind still at -1 means no record was stored: the end of the file is dropped, another error
    // is kept as the last entry. A result with a kind is kept whatever its code, and reading goes
    // on.
    const bool read_error = one.kind == -1;
    if (one.code == omf::status_code(omf::OmfStatus::kEndOfFile) && read_error) break;
    out.push_back(std::move(one));
    if (read_error) break;
  }
  std::fclose(f);
  return out;
}

}  // namespace omf_builder
