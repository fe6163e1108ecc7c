// The emulator's sequencer levels and latches: settings forwarded to the
// target, and the two words that tell the windows what changed.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kSeqLevelMax = 8, kSeqEventMax = 8, kSeqLatchMax = 2;

// The record of Wvdi16SeqSet and Wvdi16SeqRead.
struct seq_set_record {
  uint32_t kind;  // 0 event transition, 1 timer transition
  uint32_t event;
  uint32_t timer;
  uint32_t next_level;
  uint32_t trace;
  uint32_t pass_count;
  uint32_t spare[3];
};
static_assert(sizeof(seq_set_record) == 36);

// The latch time: high word first; 0xFFFF in it means the counter overflowed.
struct seq_time {
  uint32_t high;
  uint32_t low;
};

int seq_set_level(int level, int event, int pass_count, int next_level, int trace);
int seq_set_timer(int level, uint32_t time, int next_level, int trace);
int seq_read_level(int level, int* count, seq_set_record* transitions);
int seq_cancel_level(int level, int event);
int seq_cancel_all(int level);
int seq_cancel_levels(int level);
int seq_set_latch(int latch, int first, int second);
int seq_read_latch(int latch, uint32_t* first, uint32_t* second, seq_time* t);
int seq_cancel_latch(int latch);
int seq_set_status(int on);
int seq_read_status(int32_t* status);
int seq_restart();
int seq_reset();
int seq_fmt_latch_time(const seq_time* t, int* overflow, char* dst, int len);
void seq_time_diff(seq_time* a, seq_time* b);
int seq_get_changed();
void seq_set_changed();
void seq_clear_changed();
int seq_get_change_state();
void seq_set_change_state(int state);
