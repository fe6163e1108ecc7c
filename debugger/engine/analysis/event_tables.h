// The emulator's numbered hardware events as the engine hands them out:
// one table per event mode (normal, multi-trace, performance), each slot
// remembering what it holds, by which feature and at which address, so
// that a whole table can be sent again when the event mode changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/i64/i64.h"
#include "targets/iface/records.h"

// The event condition record the engine keeps and sends; the target
// reads its first 128 bytes (the landed record of Wvdi16EvtSet).
struct evt_record {
  int32_t seq_flag;
  int32_t number;
  int32_t enable;
  int32_t addr_valid;
  int32_t mask_valid;
  deb_addr address;
  uint32_t addr_mask;
  int32_t data_valid;
  int32_t dmask_valid;
  i64_value data;
  i64_value data_mask;
  int32_t data_cond;
  int32_t negate;
  int32_t modify;
  int32_t access_valid;
  int32_t access;
  int32_t size;
  int32_t ext_valid;
  uint8_t ext_data;
  uint8_t ext_mask;
  uint8_t pad0[2];
  int32_t pass_count;
  int32_t unused0[3];
  int32_t seq_end;
  int32_t pair_flag;
  int32_t unused1;
  int32_t trig_valid;
  int32_t trig_stop;
  int32_t trig_action;
  int32_t from_level;
  int32_t to_level;
  int32_t unused2[2];
  int32_t detect;
};
static_assert(offsetof(evt_record, address) == 20 && offsetof(evt_record, data) == 44 &&
              offsetof(evt_record, data_cond) == 68 && offsetof(evt_record, ext_data) == 96 &&
              offsetof(evt_record, pass_count) == 100 && offsetof(evt_record, seq_end) == 116 &&
              offsetof(evt_record, pair_flag) == 120 && offsetof(evt_record, trig_valid) == 128 &&
              offsetof(evt_record, trig_action) == 136 && offsetof(evt_record, to_level) == 144 &&
              offsetof(evt_record, detect) == 156 && sizeof(evt_record) == 160);

// Slot kinds.
inline constexpr int kSlotEventBreak = 1, kSlotSequencer = 2, kSlotTraceTrigger = 3, kSlotDataWatch = 4;
inline constexpr int kPartCode = 1, kPartData = 2;

struct evtab_entry {
  int32_t kind;
  int32_t state;  // 0 free, 1 enabled, -1 disabled
  int32_t parts;
  uint32_t ident;
  evt_record code;
  evt_record data;
};

enum EventTable : int { kTableNormal = 0, kTableMulti = 1, kTablePerformance = 2 };

// The sequence of up to three levels and a restart event that the
// normal and the multi-trace table each keep beside their slots.
struct evtab_seq {
  int32_t enabled;  // 1 on, -1 programmed with its events disabled, 0 off
  int32_t level_count;
  int32_t restart_slot;
  int32_t level_slots[3];
};

struct EventTablesState {
  bool present = false;
  std::vector<evtab_entry> table[3];  // N + 1 entries each, slot 0 unused
  evtab_seq seq[2] = {};              // of the normal and the multi-trace table
};
EventTablesState& event_tables_state();

int evtab_alloc(int create);
int evtab_slots();
int evtab_check(int kind, const evt_record* code, const evt_record* data, uint32_t* ident);
// The active table of the event mode (the multi-trace table in mode 1);
// -1 when the mode cannot be read.
int evtab_active(int* table);
int evtab_add(int kind, const evt_record* code, const evt_record* data);
int evtab_cancel_rec(int kind, const evt_record* code, const evt_record* data);
int evtab_enable_rec(int kind, const evt_record* code, const evt_record* data);
int evtab_disable_rec(int kind, const evt_record* code, const evt_record* data);
int evtab_read(int n, evt_record* code, evt_record* data, int* parts, int* kind);
int evtab_kind(int n);
const evtab_entry* evtab_entry_at(int n);
int evtab_free_count();
int evtab_first_free();
int evtab_find_in(int table, uint32_t ident, int kind);
// The slot of a kind and identity in the active table: the multi-trace
// table's in event mode 1, else the normal table's; 0 when none holds it
// or the mode cannot be read.
int evtab_find_active(uint32_t ident, int kind);
// Sends every enabled entry of the normal (a), performance (b, disabled
// ones too) or multi-trace (c) table again.
int evtab_apply_a();
int evtab_apply_b();
int evtab_apply_c();

int pfmevt_set(const evt_record* code, const evt_record* data);
int pfmevt_cancel_rec(const evt_record* code, const evt_record* data);
int pfmevt_enable_rec(const evt_record* code, const evt_record* data);
int pfmevt_disable_rec(const evt_record* code, const evt_record* data);
int pfmevt_get(int n, evt_record* code, evt_record* data, int* parts);
int pfmevt_cancel_list(int count, const int* numbers);
int pfmevt_enable_list(int count, const int* numbers);
int pfmevt_disable_list(int count, const int* numbers);
