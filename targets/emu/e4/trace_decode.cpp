/*
 * Turns one 8-byte trace frame into a record of words. decode_trace_frame picks the layout by the
 * range of the first byte, fills in address, data and kind, and adds the time at the end.
 * Instruction layouts also go through code_at, which fetches the opcode from target memory with
 * the caller's CodeReader, since those frames hold only addresses.
 */
#include "targets/emu/e4/trace_decode.h"

#include "common/i64/i64.h"

namespace emu::e4 {
namespace {

uint32_t be32(const uint8_t* b, int at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}
uint32_t be16(const uint8_t* b, int at) { return uint32_t{b[at]} << 8 | b[at + 1]; }
// Bits 5-28 of the big-endian word at a byte: a 24-bit address.
uint32_t address_at(const uint8_t* b, int at) { return (be32(b, at) >> 5) & 0xFFFFFF; }

// An address that cannot be read leaves opcode and length at 0, and the frame is decoded all the
// same.
void code_at(TraceWords& r, uint32_t address, const CodeReader& code) {
  uint8_t bytes[8] = {};
  if (code.read && code.read(address, bytes)) {
    for (int i = 0; i < 7; ++i) r.opcode()[i] = bytes[i];
    r.w[trace_word::kLength] = static_cast<uint32_t>(code.length ? code.length(bytes) : 0);
  }
}

}  // namespace

TraceWords decode_trace_frame(const uint8_t* b, const CodeReader& code) {
  TraceWords r;
  r.w[trace_word::kDataFlags] = 8;
  r.w[trace_word::kValid] = 1;
  r.w[trace_word::kMarker] = 1;
  r.w[36] = 0xFFFFFFFF;
  const uint8_t k = b[0];
  const int sub = (k >> 3) & 7;
  int time_at = 6;
  bool long_time = false;
  if (k < 0x40) {
    r.set_kind(5);
    r.w[33] = (k & 0x20) ? 2 : 1;
    r.w[14] = 1;
    r.w[17] = 48;
    r.w[0] = address_at(b, 0);
    r.w[4] = r.w[36] = address_at(b, 3);
    code_at(r, r.w[0], code);
  } else if (k < 0x80) {
    r.set_kind(2);
    r.w[0] = address_at(b, 3);
    const uint32_t v = be32(b, 1);
    if (b[1] & 0x80) {
      r.w[8] = 1;
      r.w[4] = (v >> 13) & 0xFFFF;
    } else {
      r.w[8] = 0;
      // A byte access takes one half of the 16-bit field, the upper one at an odd address: a field
      // of 0x1234 gives 0x12 there and 0x34 at an even address.
      r.w[4] = (v >> ((r.w[0] & 1) ? 21 : 13)) & 0xFF;
    }
    r.w[17] = (b[1] & 0x20) ? 57 : 56;
    r.w[34] = (b[1] & 0x40) ? 2 : 1;
  } else if (k < 0xA0) {
    r.set_kind(5);
    r.w[14] = 1;
    r.w[17] = 32;
    r.w[35] = 1;
    r.w[0] = r.w[4] = address_at(b, 3);
    code_at(r, r.w[0], code);
    // Must follow code_at, which sets the length: a 3-byte instruction at 0x1000 gives 0x1003, and
    // unreadable code leaves 0x1000.
    r.w[4] += r.w[trace_word::kLength];
  } else if (k < 0xC0) {
    r.set_kind(8);
    r.w[14] = 1;
    r.w[17] = 48;
    r.w[35] = 2;
    r.w[0] = address_at(b, 0);
    r.w[4] = 0;
    code_at(r, r.w[0], code);
  } else {
    r.set_kind(sub >= 5 ? 0 : 1);
    switch (sub) {
      case 0:
        r.w[35] = 4;
        r.w[0] = r.w[4] = address_at(b, 3);
        break;
      case 1:
      case 2: {
        r.w[23] = sub == 1 ? 2 : 1;
        const uint32_t v = be32(b, 0);
        // The first field that is not zero decides; with both zero, word 21 stays 0.
        if ((v >> 23) & 0x0F) r.w[21] = 1;
        else if ((v >> 19) & 0x0F) r.w[21] = 2;
        r.w[0] = r.w[4] = address_at(b, 3);
        break;
      }
      case 3:
        r.w[26] = 1;
        time_at = 2;
        long_time = k >= 0xD8 && k <= 0xDF;
        break;
      case 4: r.w[30] = (uint32_t{b[2] & 0x0Fu} << 24) | (be32(b, 3) >> 5); break;
      case 5:
        r.w[9] = 2;
        r.w[13] = 0;
        break;
      default: time_at = 0; break;
    }
  }
  if (long_time) {
    r.w[29] = be16(b, 2);
    r.w[25] = r.w[28] = be32(b, 4);
  } else {
    // Only 13 bits count, at most 8191, so the conversion to a signed integer keeps the value.
    r.w[25] = be16(b, time_at) & 0x1FFF;
    const i64_value t = i64_from_int(static_cast<int32_t>(r.w[25]));
    r.w[27] = static_cast<uint32_t>(t.status);
    r.w[28] = t.low;
    r.w[29] = static_cast<uint32_t>(t.high);
  }
  return r;
}

}  // namespace emu::e4
