/*
 * Converts 16, 32 and 64-bit values to and from bytes in the target's order. The order is asked
 * from the target on every call, so a change of target takes effect at once, and the host's own
 * order plays no part because bytes are moved by shifts.
 */
#include "debugger/engine/text/byte_order.h"

#include "debugger/engine/target/target_queries.h"

namespace {

// For 0x1234 in two bytes, 0x34 goes to out[1] when big and to out[0] when little.
void put(uint32_t value, int bytes, bool big, uint8_t* out) {
  for (int i = 0; i < bytes; ++i) out[big ? bytes - 1 - i : i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t get(const uint8_t* p, int bytes, bool big) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t{p[big ? bytes - 1 - i : i]} << (8 * i);
  return v;
}

}  // namespace

void tgt_put16(uint32_t value, uint8_t* out) { put(value, 2, tgt_big_endian() != 0, out); }
void tgt_put32(uint32_t value, uint8_t* out) { put(value, 4, tgt_big_endian() != 0, out); }

void tgt_put64(i64_value value, uint8_t* out) {
  const bool big = tgt_big_endian() != 0;
  const auto high = static_cast<uint32_t>(value.high);
  // A big-endian target also puts the high word first, so both the words and the bytes within them
  // change places.
  put(big ? high : value.low, 4, big, out);
  put(big ? value.low : high, 4, big, out + 4);
}

uint32_t tgt_get16(const uint8_t* p, uint32_t* out) {
  const uint32_t v = get(p, 2, tgt_big_endian() != 0);
  if (out) *out = v;
  return v;
}

uint32_t tgt_get32(const uint8_t* p, uint32_t* out) {
  const uint32_t v = get(p, 4, tgt_big_endian() != 0);
  if (out) *out = v;
  return v;
}

void tgt_get64(const uint8_t* p, i64_value* out) {
  const bool big = tgt_big_endian() != 0;
  const uint32_t first = get(p, 4, big), second = get(p + 4, 4, big);
  out->low = big ? second : first;
  out->high = static_cast<int32_t>(big ? first : second);
}
