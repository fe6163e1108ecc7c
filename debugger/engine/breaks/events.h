// The engine's view of an in-circuit emulator's two event tables, code
// events and data events: settings forwarded to the target, counts of the
// events set, free numbers, the conditions the evaluation chip supports,
// and the event list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/i64/i64.h"
#include "targets/iface/records.h"

// The event record of Wvdi16EvtSet and its twins; the target may read the
// whole 128 bytes of its buffer.
struct EventRecord {
  int32_t word0;
  int32_t number;
  int32_t enabled;
  int32_t has_address;
  int32_t has_address_mask;
  deb_addr address;
  uint32_t address_mask;
  int32_t has_data;
  int32_t has_data_mask;
  i64_value data;
  i64_value data_mask;
  int32_t has_data_328;  // the list form of emulator 328
  int32_t data_negated;
  int32_t marked;  // "M" in the list
  int32_t has_access;
  uint32_t access;  // bit 0 read, bit 1 write, bit 2 code
  int32_t data_size;  // 0 byte, 1 word
  int32_t has_probe;
  uint8_t probe_value;
  uint8_t probe_mask;
  uint8_t pad[2];
  int32_t pass_count;
  // The interface's record is 160 bytes; an emulator copies it whole both
  // ways, so the words this engine leaves unnamed still belong to it.
  uint8_t rest[56];
};
static_assert(offsetof(EventRecord, number) == 4 && offsetof(EventRecord, address) == 20 &&
              offsetof(EventRecord, address_mask) == 32 && offsetof(EventRecord, data) == 44 &&
              offsetof(EventRecord, data_mask) == 56 && offsetof(EventRecord, has_data_328) == 68 &&
              offsetof(EventRecord, access) == 84 && offsetof(EventRecord, probe_value) == 96 &&
              offsetof(EventRecord, pass_count) == 100 && sizeof(EventRecord) == 160);

// Which conditions the evaluation chip supports; pass_count is always
// none (0).
struct EventCaps {
  int32_t address, address_mask, data, data_mask, data_negation, access, data_size, probe, pass_count;
};

inline constexpr int kMaxEventNumber = 64;

struct EventTableState {
  int32_t code_count = 0;
  int32_t data_count = 0;
  bool changed = false;
  bool code_used[kMaxEventNumber + 1] = {};
  bool data_used[kMaxEventNumber + 1] = {};
};
EventTableState& event_table_state();

int evt_set_mode(int32_t mode);
int evt_get_mode(int32_t* mode);
int evt_require_mode(int32_t mode);
int evt_mode_reset();
int evt_reset_all();
int evt_chip_caps(EventCaps* caps);
void evt_list_header(char* buffer, size_t size);

int evt_set(const EventRecord* record);
int evt_cancel(int32_t count, const int32_t* numbers);
int evt_enable(int32_t count, const int32_t* numbers);
int evt_disable(int32_t count, const int32_t* numbers);
int evt_get(int32_t number, EventRecord* record);
int evt_set_data(const EventRecord* record);
int evt_cancel_data(int32_t count, const int32_t* numbers);
int evt_enable_data(int32_t count, const int32_t* numbers);
int evt_disable_data(int32_t count, const int32_t* numbers);
int evt_get_data(int32_t number, EventRecord* record);

// One line of the event list into buffer (2048 characters and the end).
void evt_line_text(const EventRecord* record, char* buffer);
int32_t evt_code_max();
int32_t evt_data_max();
int32_t evt_code_count();
int32_t evt_data_count();
// The first number from 1 that no event holds; 0 when all are taken.
int32_t evt_scan_code();
int32_t evt_scan_data();
int evt_access_kind(uint32_t access, int second);
int evt_changed();
void evt_changed_clear();
int seq_read_hit_count(int32_t level, int32_t* out);
