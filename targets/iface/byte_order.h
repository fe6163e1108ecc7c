// Big-endian fields of the emulator and monitor records. Each writer
// answers the position after what it wrote, each reader the position after
// what it read.
#pragma once

#include <cstdint>

#include "common/bytes/byte_reader.h"
#include "common/bytes/byte_writer.h"
#include "targets/iface/layer.h"
#include "targets/iface/records.h"

namespace wvdi {

inline uint8_t* put_be16(uint8_t* p, uint16_t v) { return p + bytes::put_be2(p, v); }
inline uint8_t* put_be32(uint8_t* p, uint32_t v) { return p + bytes::put_be4(p, v); }

// A multi-word integer, high word first.
template <class Wide>
uint8_t* put_be64(uint8_t* p, const Wide& v) {
  return put_be32(put_be32(p, static_cast<uint32_t>(v.high)), v.low);
}

// The start and end addresses of a range.
inline uint8_t* put_range_be(uint8_t* p, const deb_addr_range& r) {
  return put_be32(put_be32(p, r.start.address), r.end.address);
}

inline const uint8_t* get_be16(const uint8_t* p, uint16_t* v) {
  *v = bytes::get_be2(p);
  return p + 2;
}
inline const uint8_t* get_be32(const uint8_t* p, uint32_t* v) {
  *v = bytes::get_be4(p);
  return p + 4;
}

// Into a multi-word integer with a fresh status.
template <class Wide>
const uint8_t* get_be64(const uint8_t* p, Wide* v) {
  v->status = 0;
  v->high = static_cast<decltype(v->high)>(bytes::get_be4(p));
  v->low = bytes::get_be4(p + 4);
  return p + 8;
}

// A 24-bit address into a record that is then not a bit address.
inline const uint8_t* get_address_be(const uint8_t* p, deb_addr* a) {
  a->address = bytes::get_be4(p) & kAddressMask;
  a->is_bit_address = 0;
  return p + 4;
}

}  // namespace wvdi
