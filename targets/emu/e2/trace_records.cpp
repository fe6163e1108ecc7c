#include "targets/emu/e2/trace_records.h"

#include <algorithm>
#include <cstring>

namespace emu::e2 {

TraceRecord decode_frame(const uint8_t* raw) {
  TraceRecord r{};
  r.data_flags = 8;
  r.valid = 1;
  r.instruction = 1;
  const uint8_t b3 = raw[3], b4 = raw[4];
  const bool address_frame = b4 & 0x02;
  if (address_frame) {
    r.address = uint32_t{raw[0]} | uint32_t{raw[1]} << 8 | uint32_t{raw[2]} << 16;
    r.address_frame = 1;
  } else if (b4 & 0x01) {
    r.data = raw[0] | raw[1] << 8;
    r.data_flags = raw[2] & 0x0F;
  }
  using namespace trace_status;
  if (b3 & 0x10) r.status |= kByte3Bit4;
  if (!(b3 & 0x40)) r.status |= kNotByte3Bit6;
  r.status |= (b4 & 0x03) << 4;
  if (b3 & 0x80) r.status |= kByte3Bit7;
  r.byte_lane = (b3 & 0x20) ? 0 : (address_frame && !(r.address & 1)) ? 2 : 1;
  r.cycle_kind = b3 & 7;
  r.data_frame = (r.status & kDataFrame) ? 1 : 0;
  r.event_hits = b4 & 0x30;
  r.event_class = (b4 & 0x20) ? 0 : (b4 & 0x10) ? 1 : 0;
  r.event_bits = raw[5];
  r.time_wrap = (b4 & 0x40) ? 1 : 0;
  r.time = uint32_t{raw[6]} << 24 | uint32_t{raw[7]} << 16 | uint32_t{raw[8]} << 8 | raw[9];
  r.block_end = b4 & 0x80;
  return r;
}

BlockRequest block_request(uint32_t f, uint32_t B, uint32_t n, uint32_t b) {
  const uint32_t start = f / B * B;
  uint32_t count = B;
  if (b != 0) {
    const uint32_t rounded = (n == 0 ? 0 : (n - 1) / b + 1) * b;
    if (rounded < start + count) count = rounded % B;
  } else if (n + 1 < start + count) {
    count = n % B + 1;
  }
  // The buffer ends at its 65536th frame, whatever a count gives.
  count = std::min<uint32_t>(count, kTraceFrames - start);
  return {start, count};
}

uint32_t frames_a_block(int32_t receive_limit) {
  return static_cast<uint32_t>(std::max<int32_t>((receive_limit - 32 - 5) / kRawFrameBytes, 1));
}

uint32_t emulator_frame(uint32_t frame, uint32_t first) {
  const uint32_t f = frame + first;
  return f >= 0x10000 ? f - 0x10000 : f;
}

}  // namespace emu::e2
