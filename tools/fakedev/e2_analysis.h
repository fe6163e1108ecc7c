// The analysis units of the stand-in emulator (--model e2): events and
// the sequencer's levels, the trace and performance buffers, the
// coverage memory and the RAM checker, answered in the emulator's reply
// layout. Its own rules where the host side leaves the device open:
// - every instruction a run executes is an address frame of the trace
//   (its address, byte 4 0x02, the code event's bit in byte 5 and 0x10
//   in byte 4 when it hits one, the run's instruction count as the
//   time); a run starts an empty trace, which keeps its last 65536
//   frames;
// - an instruction at a code event's address is also a performance
//   record (the instruction count, flags 0x3000 plus the event's bit),
//   and counts a hit of the sequencer level its event is bound to;
//   while the last trace filter command had the filter flag clear (as
//   in the performance mode) the trace status counts the performance
//   records instead of the frames;
// - the coverage memory marks the first byte of every instruction a run
//   executes with bit 3 (an instruction fetch), in the areas measured;
// - a read of the RAM checker's samples gives one record, the byte at
//   each channel's address at the record's offset of the channel;
// - a scenario's trace frames or performance records stand for the
//   buffer's whole contents, and runs record none of their own.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "tools/fakedev/script.h"
#include "tools/simdiff/side.h"

namespace fakedev {

class E2Analysis {
 public:
  // The reply to an analysis command, or nullopt for another command.
  std::optional<std::vector<uint8_t>> answer(const std::vector<uint8_t>& r, simdiff::Side& side);
  void run_started();
  // Buffers of a scenario in place of what runs record.
  void use(const ScenarioBuffers& buffers);
  // An instruction a run executed, its first byte at address; time is
  // the instruction count.
  void executed(uint32_t address, uint64_t time);

 private:
  std::vector<uint8_t> status() const;
  std::vector<uint8_t> frames(const std::vector<uint8_t>& r) const;
  std::vector<uint8_t> records(const std::vector<uint8_t>& r) const;
  std::vector<uint8_t> coverage(const std::vector<uint8_t>& r);
  std::vector<uint8_t> samples(simdiff::Side& side) const;

  struct CodeEvent {
    uint8_t number;  // less 1
    uint8_t level;
  };
  std::map<uint32_t, CodeEvent> code_events_;
  uint32_t level_hits_[4] = {};
  std::vector<std::array<uint8_t, 10>> trace_ = std::vector<std::array<uint8_t, 10>>(65536);
  uint32_t trace_next_ = 0;
  uint32_t trace_count_ = 0;
  bool performance_status_ = false;
  bool fixed_trace_ = false;
  bool fixed_records_ = false;
  struct Record {
    uint32_t time;
    uint16_t flags;
  };
  std::vector<Record> performance_;
  uint32_t area_bank_[4] = {};
  uint8_t areas_set_ = 0;
  uint8_t measured_ = 0;
  std::vector<uint8_t> marks_[4];  // two addresses a byte, as the emulator reads them
  uint32_t channel_[16] = {};
  uint16_t channels_set_ = 0;
};

}  // namespace fakedev
