/*
 * Builds the 0x50 command that sets a point, from a debugger break record in break_point or from
 * an event record's words in event_point. Both begin with head, which clears the whole length, so
 * a field they skip goes out as 0. The kind decides the layout and the returned length, and out
 * must have room for it, 20 bytes at most.
 */
#include "targets/emu/e4/set_point.h"

#include <cstring>

#include "targets/iface/byte_order.h"

namespace emu::e4 {
namespace {

inline constexpr uint32_t kMask24 = 0xFFFFFF;

// The event record's words this model reads.
namespace word {
inline constexpr int kTailSelector = 0;
inline constexpr int kNumber = 1;
inline constexpr int kAddress = 5;
inline constexpr int kAddressMask = 8;
inline constexpr int kDataOn = 9;
inline constexpr int kDataLow = 12;
inline constexpr int kMaskLow = 15;
inline constexpr int kCondition = 18;
inline constexpr int kAccess = 21;
inline constexpr int kSize = 22;
inline constexpr int kTailFlag = 29;
inline constexpr int kTailA = 32;
inline constexpr int kTailB = 33;
inline constexpr int kTailC = 35;
inline constexpr int kTailD = 36;
inline constexpr int kBits39 = 39;
}  // namespace word

void head(uint8_t* out, uint32_t address, uint8_t kind, int length) {
  std::memset(out, 0, static_cast<size_t>(length));
  out[0] = 0x50;
  wvdi::put_be32(out + 2, address);
  out[6] = kind;
}

}  // namespace

uint8_t access_byte(int32_t size, int32_t access, bool compared, bool condition) {
  // The mask keeps the index inside the table. Size 1 with access 3 and a comparison gives 0x02 |
  // 0x30 | 0x40 = 0x72.
  static constexpr uint8_t kSizeCode[4] = {1, 2, 3, 3};
  uint8_t b = kSizeCode[size & 3];
  if (access & 1) b |= 0x10;
  if (access & 2) b |= 0x20;
  if (compared) b |= 0x40;
  if (condition) b |= 0x80;
  return b;
}

int break_point(const DebBreakRecord& r, uint8_t kind, uint8_t width_code, uint8_t* out) {
  switch (kind) {
    case kPointSoftware:
      head(out, r.address.address, kind, 8);
      out[7] = width_code & 0x7F;
      return 8;
    case kPointTrigger:
      head(out, r.address.address, kind, 13);
      out[7] = static_cast<uint8_t>(r.number);
      wvdi::put_be32(out + 8, r.end_address);
      out[12] = static_cast<uint8_t>(r.access);
      return 13;
    case kPointData: {
      head(out, r.address.address, kind, 20);
      out[7] = static_cast<uint8_t>(r.number);
      // Only the low 24 bits go out here and in the hardware form; the trigger form sends
      // end_address whole.
      wvdi::put_be32(out + 8, r.end_address & kMask24);
      if (r.compare) {
        wvdi::put_be16(out + 12, static_cast<uint16_t>(r.value_low));
        wvdi::put_be16(out + 14, static_cast<uint16_t>(r.mask_low));
      }
      out[16] = access_byte(r.size_code, r.access, r.compare != 0, r.word13 != 0);
      out[17] = 0x03;
      out[18] = 0x80;
      return 20;
    }
    // Every other kind is sent as kPointHardware, whatever value was passed.
    default:
      head(out, r.address.address, kPointHardware, 16);
      out[7] = static_cast<uint8_t>(r.number);
      wvdi::put_be32(out + 8, r.end_address & kMask24);
      out[14] = 0x80;
      return 16;
  }
}

// Writes the two closing bytes of an event point. A nonzero selector word packs the tail words
// into them; otherwise the flag word alone decides which of two simpler forms is used.
void event_tail(const uint32_t* w, uint8_t* out) {
  const bool flag = (w[word::kTailFlag] & 0xFF) != 0;
  if (w[word::kTailSelector] != 0) {
    // With kTailC 2, kTailD 3 and the flag clear this is 2 | 24 | 0x40 = 0x5A.
    out[0] = static_cast<uint8_t>((w[word::kTailC] & 0xFF) | (w[word::kTailD] & 0xFF) * 8 | (flag ? 0xC0 : 0x40));
    out[1] = (w[word::kTailA] & 0xFF) == 0 ? 0 : w[word::kTailB] != 0 ? 2 : 1;
  } else if (w[word::kTailFlag] == 0) {
    out[0] = 0;
    out[1] = (w[word::kTailB] & 0xFF) != 0 ? 2 : 1;
  } else {
    out[0] = flag ? 0x80 : 0x00;
    out[1] = 0;
  }
}

int event_point(const uint32_t* w, uint8_t kind, uint8_t* out) {
  const int length = kind == kPointData ? 20 : 16;
  head(out, w[word::kAddress], kind, length);
  // Event numbers count from 1 in the record and from 0 in the command.
  out[7] = static_cast<uint8_t>(w[word::kNumber] - 1);
  wvdi::put_be32(out + 8, w[word::kAddressMask] & kMask24);
  // The tail closes either form: bytes 14-15 of 16, or 18-19 of 20 after the data and access
  // fields.
  if (kind != kPointData) {
    event_tail(w, out + 14);
    return length;
  }
  if (w[word::kDataOn]) {
    wvdi::put_be16(out + 12, static_cast<uint16_t>(w[word::kDataLow]));
    wvdi::put_be16(out + 14, static_cast<uint16_t>(w[word::kMaskLow]));
  }
  out[16] = access_byte(static_cast<int32_t>(w[word::kSize]), static_cast<int32_t>(w[word::kAccess]),
                        w[word::kDataOn] != 0, w[word::kCondition] != 0);
  out[17] = static_cast<uint8_t>(w[word::kBits39] & 3);
  event_tail(w, out + 18);
  return length;
}

}  // namespace emu::e4
