// The emulator's analysis units as the host keeps them: the event store
// per event mode, the sequencer's level table and hit counts, the trace
// settings and caches, the performance results, the coverage read state
// and the RAM checker's channels. Each area has its source; this header
// holds what they share, and the records the debugger hands them in the
// byte layout it uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <bitset>
#include <memory>
#include <vector>

#include "common/i64/i64.h"
#include "targets/emu/e2/trace_records.h"
#include "targets/iface/records.h"

namespace emu::e2 {

// The debugger's event record, copied whole; the words this layer does
// not read are kept as they came.
struct EventRecord {
  int32_t sequencer;  // may be bound to a sequencer level
  int32_t number;     // 1-8 code events, 1-6 data events
  int32_t enabled;
  int32_t unread0[2];
  uint32_t address;
  int32_t unread1[2];
  uint32_t address_mask;
  int32_t unread2[2];
  i64_value data;
  i64_value data_mask;
  int32_t compare;
  int32_t data_not;
  int32_t unread3[2];
  int32_t access;  // bit 0 read, bit 1 write
  int32_t size;    // 0 byte, 1 word
  int32_t unread4[3];
  const char* text;
  int32_t unread5[3];
  int32_t trigger;
  int32_t unread6;
  uint8_t count_flag;
  uint8_t unread7[3];
  int32_t unread8;
  int32_t count_value;
  uint8_t rest[16];
};
static_assert(offsetof(EventRecord, address) == 20 && offsetof(EventRecord, address_mask) == 32 &&
              offsetof(EventRecord, data) == 44 && offsetof(EventRecord, data_mask) == 56 &&
              offsetof(EventRecord, compare) == 68 && offsetof(EventRecord, access) == 84 &&
              offsetof(EventRecord, size) == 88 && offsetof(EventRecord, text) == 104 &&
              offsetof(EventRecord, trigger) == 124 && offsetof(EventRecord, count_flag) == 132 &&
              offsetof(EventRecord, count_value) == 140 && sizeof(EventRecord) == 160);

inline constexpr int kEventModes = 3;  // normal, multi-trace, performance
inline constexpr int kEventSlots = 8;
inline constexpr int kCodeEventMax = 8;
inline constexpr int kDataEventMax = 6;

// A stored event: the layer's copy and its own copy of the text.
struct StoredEvent {
  EventRecord record{};
  std::unique_ptr<char[]> text;
};

enum EventKind : int { kCodeEvent = 0, kDataEvent = 1 };

struct EventStore {
  // By mode, kind and number - 1.
  std::unique_ptr<StoredEvent> slot[kEventModes][2][kEventSlots];
  int count[kEventModes][2] = {};
};

// The sequencer record the debugger passes to Wvdi16SeqSet.
struct SequencerRecord {
  int32_t unread0;
  int32_t event_number;
  int32_t unread1[3];
  uint32_t level_address;
  int32_t unread2;
  int32_t level_count;
  int32_t level_chain;
};
static_assert(offsetof(SequencerRecord, level_address) == 20 && offsetof(SequencerRecord, level_chain) == 32 &&
              sizeof(SequencerRecord) == 36);

inline constexpr int kLevels = 4;
struct SequencerLevel {
  int32_t event_number = 0;
  int32_t count = 0;
  int32_t chain = 0;
  uint32_t address = 0;
};

struct SequencerState {
  SequencerLevel level[kLevels];
  uint32_t hits[3] = {};
  int64_t hits_run = -1;  // the run counter the hits were read at
};

struct TriggerSettings {
  int32_t mode = 0;
  int32_t find_logic = 0;
};

// The trace settings the host keeps; -1 matches no request, so the first
// of each is always sent.
struct TraceSettings {
  int32_t buffer_full = -1;
  int32_t control = -1;  // 2 recording, 3 off
  int32_t start_control = -1;
  int32_t event_mode = 0;
  int32_t buffer_full_trace = -1;
  int32_t multi = 0;
  int32_t multi_size = 3;
  int32_t control_mode = 0;
  int32_t delay_normal = 0;
  int32_t delay_multi = 0;
  int32_t delay_data = 0;
  int32_t filter = 1;
};

// A 64-bit time as the debugger passes it: the high word first.
struct PerformanceResult {
  uint64_t maximum = 0;
  uint64_t minimum = ~uint64_t{0};  // none measured
  uint64_t total = 0;
  bool overflowed = false;
  uint32_t count = 0;
  uint32_t discarded = 0;
};
inline constexpr int kSections = 4;
inline constexpr int kPerformanceRecords = 65536;
struct PerformanceMeasurement {
  uint64_t time;
  int32_t section;  // 1-4
};
struct RawPerformanceRecord {
  uint32_t time;
  uint16_t flags;
};
struct PerformanceSettings {
  int32_t mode = 0;
  int32_t enable = 0;
  int64_t computed_run = -1;
  int64_t passes_run = -1;  // serial links
  int32_t selected = 0;     // serial links: the section last selected
  uint32_t records = 0;     // R
  uint32_t block = 0;       // P
  std::unique_ptr<RawPerformanceRecord[]> raw;
  std::bitset<kPerformanceRecords> loaded;  // by block
  bool open[kSections] = {};
  uint64_t start[kSections] = {};
  PerformanceResult result[kSections];
  uint32_t passes[8] = {};
  std::vector<PerformanceMeasurement> measurements;
};

// Where the last coverage read ended, so that an instruction crossing
// into the next read stays covered.
struct CoverageRead {
  uint32_t carry = 0;  // following addresses still inside an instruction
  uint32_t last_end = 0;
  bool carried = false;  // the last address was covered by the carry
  int32_t covered = 0;   // covered addresses of the last read
  uint8_t cleared = 0;   // areas cleared since the last read or write
};

// The RAM checker's channels and switches.
inline constexpr int kRamCheckChannels = 16;
struct RamCheckChannel {
  bool in_use = false;
  deb_addr address{};
  int32_t value = 0;  // kept for the debugger, never sent
};
struct RamCheckState {
  RamCheckChannel channel[kRamCheckChannels];
  uint16_t interval = 0;
  int32_t on = 0;
};

// What the trace read last: its first and last frame and the frames in
// the buffer; the raw frames read so far, a block at a time; the
// multi-trace blocks' valid parts; and the address and data frames the
// last merge read.
inline constexpr int kMultiBlocks = 1024;
struct MultiBlock {
  bool loaded = false;
  uint32_t first = 0;
  uint32_t last = 0;
};
struct MergeCache {
  int32_t address_frame = -1;  // -2: looked for and not found
  int32_t data_frame = -1;
  TraceRecord address{};
  TraceRecord data{};
};
struct TraceBuffer {
  uint32_t first = 0;
  uint32_t last = 0;
  uint32_t frames = 0;
  uint32_t block = 0;  // frames a cache block
  std::unique_ptr<uint8_t[]> raw;  // 65536 frames
  std::bitset<kTraceFrames> loaded;  // by block
  bool data_read = false;
  MultiBlock multi[kMultiBlocks];
  MergeCache merge;
};

// Everything the analysis units keep, as long as the module is loaded.
struct Analysis {
  int32_t event_mode = 0;
  EventStore events;
  SequencerState sequencer;
  TriggerSettings trigger;
  TraceSettings trace;
  PerformanceSettings performance;
  CoverageRead coverage;
  RamCheckState ram_check;
  TraceBuffer trace_buffer;
};
Analysis& analysis();

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr uint32_t kErrNoMemory = 264;

bool fpga();
// The execution status read again, its event-change word set.
void refresh_event_change();

// What one unit asks of another.
int trace_send_control();
int trace_set_multi_mode(int32_t on);
int trace_set_filter(int32_t number, int32_t a, int32_t b, int32_t c, int32_t d, uint32_t start, uint32_t end);
int trace_clear();
// The trace status at full width into a 14-word record (may be null).
int trace_read_status(uint32_t* record, bool full);
// The raw frame f (10 bytes, through the cache) and the debugger's
// record of frame f as the data trace reads it (time not yet made a
// difference); 0 or -1.
int trace_raw_frame(uint32_t f, uint8_t* out);
int trace_data_frame(uint32_t f, TraceRecord& r);
// Frame f as Wvdi16TrcRead gives it, its time the difference to the
// frame before (in multi-trace mode within its block).
int trace_read_frame(uint32_t f, TraceRecord& r);
// Multi-trace block k's (1-1024) valid part, found on first use.
int trace_multi_entry(int32_t k, const MultiBlock** out);
// The same as the instruction trace reads it.
int trace_instruction_record(uint32_t f, TraceRecord& r);
// A search of the data or the instruction trace.
int trace_search(const WvdiTraceSearch* search, int32_t* results, int32_t max, bool instructions);
void trace_reset_cache();
int performance_set_enable(int32_t on);
// A stored event of the current mode, or null.
const EventRecord* stored_event(EventKind kind, int number);

}  // namespace emu::e2
