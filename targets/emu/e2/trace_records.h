// The trace's records and the arithmetic of its buffer, apart from any
// transaction: the emulator's 10-byte raw frame decoded into the
// debugger's trace frame record, the frames one read of a cache block
// asks for, and the status selectors of a search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace emu::e2 {

inline constexpr int kRawFrameBytes = 10;
inline constexpr int kTraceFrames = 65536;

// The debugger's trace frame record, 39 words.
struct TraceRecord {
  uint32_t address;
  uint32_t address_words[2];  // filled only when an event replaces the address
  int32_t valid;
  int32_t data;
  uint8_t opcode[8];
  int32_t opcode_count;
  int32_t status;
  int32_t data_flags;  // read as a byte; 8 for an address frame
  uint8_t form[4];     // byte 1: the instruction-form flag
  int32_t unfilled0[2];
  int32_t instruction;
  int32_t opcode_complete;
  int32_t byte_lane;
  int32_t cycle_kind;
  int32_t data_frame;
  int32_t address_frame;
  int32_t unfilled1;
  int32_t event_hits;
  int32_t event_class;
  int32_t event_bits;
  int32_t unfilled2;
  int32_t time_wrap;
  uint32_t time;
  int32_t unfilled3[5];
  int32_t block_end;
  int32_t unfilled4[7];
};
static_assert(offsetof(TraceRecord, valid) == 12 && offsetof(TraceRecord, opcode) == 20 &&
              offsetof(TraceRecord, status) == 32 && offsetof(TraceRecord, form) == 40 &&
              offsetof(TraceRecord, instruction) == 52 && offsetof(TraceRecord, event_hits) == 80 &&
              offsetof(TraceRecord, time) == 100 && offsetof(TraceRecord, block_end) == 124 &&
              sizeof(TraceRecord) == 39 * 4);

// Status bits of a record.
namespace trace_status {
inline constexpr int32_t kByte3Bit4 = 0x04;
inline constexpr int32_t kNotByte3Bit6 = 0x08;
inline constexpr int32_t kDataFrame = 0x10;
inline constexpr int32_t kAddressFrame = 0x20;
inline constexpr int32_t kByte3Bit7 = 0x40;
inline constexpr int32_t kMerged = 0x80;
}  // namespace trace_status

TraceRecord decode_frame(const uint8_t* raw);

// The frames one read of the block holding frame f asks for, counted
// from the first frame. B frames a block, n the frames in the buffer,
// b the multi-trace block size when multi-trace blocks are read (else
// 0). A count of 0 asks for nothing.
struct BlockRequest {
  uint32_t start;
  uint32_t count;
};
BlockRequest block_request(uint32_t f, uint32_t B, uint32_t n, uint32_t b);

// The frames a cache block holds for a receive limit.
uint32_t frames_a_block(int32_t receive_limit);

// The emulator's frame number of a frame counted from the first.
uint32_t emulator_frame(uint32_t frame, uint32_t first);

// The status mask and value a search's selector (0-7) asks for.
struct StatusSelector {
  int32_t mask;
  int32_t value;
};
inline constexpr StatusSelector kStatusSelectors[8] = {
    {0x0C, 0x00}, {0x0C, 0x0C}, {0x0C, 0x08}, {0x08, 0x08}, {0x08, 0x00}, {0x04, 0x04}, {0x0C, 0x00}, {0x00, 0x00}};
static_assert(std::size(kStatusSelectors) == 8);

}  // namespace emu::e2
