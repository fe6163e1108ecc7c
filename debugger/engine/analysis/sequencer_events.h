// The sequencer of emulators 328 and 336 built from the numbered events:
// sequencer events (slot kind 2 of the event tables), the sequence of up
// to three levels and a restart event kept beside the active table, and
// the programming of the emulator's four sequencer positions.
#pragma once

#include <cstdint>

#include "common/i64/i64.h"
#include "targets/iface/records.h"

struct seqevt_record {
  int32_t state;  // 1 enabled, else disabled
  int32_t part;   // 1 code event, 2 data event
  int32_t pass_count;
  deb_addr address;
  uint32_t addr_mask;
  int32_t size;
  int32_t access;
  int32_t data_cond;
  int32_t negate;
  i64_value data;
  i64_value data_mask;
  int32_t trace_action;  // 0 none, 1 or 2 (with the capability bit)
};

// The record Wvdi16SeqSet takes for one position of this sequencer.
struct seqlvl_position_record {
  int32_t zero0;
  int32_t slot;
  int32_t zero1[3];
  int32_t pass_count;
  int32_t zero2;
  int32_t last;
  int32_t restart;
};
static_assert(sizeof(seqlvl_position_record) == 36);

inline constexpr int kSeqEventsMax = 4;
inline constexpr int kSeqLevelsMax = 3;

int seqevt_set(const seqevt_record* r);
int seqevt_cancel(const seqevt_record* r);
// count 0 cancels every sequencer event; else the slots given, 296 at
// the first that holds none.
int seqevt_cancel_list(int count, const int* slots);
int seqevt_free_count();
int seqevt_count();
int seqevt_max();
int seqevt_slot_info(int n, uint32_t* ident, int* parts);
int seqevt_find(uint32_t ident, seqevt_record* out);
int seqevt_find_same(seqevt_record* r);
int seqevt_get(int n, seqevt_record* out);
int seqevt_list(int n, seqevt_record* out);

int seqlvl_set(int n, const seqevt_record* levels, const seqevt_record* restart);
// enable: 1 on, -1 kept with its events disabled, 0 off and forgotten.
int seqlvl_program(int n, const int* level_slots, int restart_slot, int enable);
int seqlvl_enable(int enable);
int seqlvl_clear();
// Position 0 is the restart event, 1 to 3 the levels.
int seqlvl_read(int i, seqevt_record* out, int* enabled);
int seqlvl_slot(int i, int* slot, int* enabled);
// The sequence of the active table, or null without tables.
struct evtab_seq* seqlvl_active();

// The trace action SET SEQUENCE attaches to the end of a sequence.
void seq_trace_action_set(int v);
int seq_trace_action_get();
void seq_trace_pending_set(int v);
int seq_trace_pending_get();
void seq_trace_restart_set(int v);
int seq_trace_restart_get();
