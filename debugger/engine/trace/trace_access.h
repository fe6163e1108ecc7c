// The engine's view of the target's trace memory: the trace status read
// into one state, the user's frame numbers (frame n of a view is target
// index origin + n - 1, so a view runs from 1 - origin to its last frame),
// single frames of the instruction, data and multi-trace views, the
// trace's switches and what each kind of target offers.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// The trace status record of the target: the words the engine reads.
inline constexpr int kTraceStatusWords = 16;
enum TraceStatusWord : int {
  kTrcValid = 1,
  kTrcExtendedBlock = 4,
  kTrcShiftedBlock = 6,
  kTrcDataOrigin = 7,  // in the multi-trace: the last block's frame count or the block count
  kTrcDataLast = 8,
  kTrcInstrOrigin = 9,
  kTrcInstrLast = 10,
  kTrcCurrentBlock = 11,
  kTrcCurrentOffset = 12,
};

// Event modes of an emulator.
inline constexpr int32_t kEventModeTrace = 0, kEventModeMulti = 1, kEventModePerformance = 2;

struct TraceState {
  int32_t event_mode = 0;
  int32_t valid = 0;
  int32_t instr_origin = 1, instr_last = 0;
  int32_t data_origin = 0, data_last = 0;
  int32_t block_count = 0;
  int32_t current_block = 0;
  int32_t current_offset = 0;
  int32_t extended_block = 0;
  int32_t shifted_block = 0;
  int32_t last_block = 0;  // the last block's first frame is in use
  int32_t refreshed = 0;
  // The trace windows' words.
  int32_t view_cleared = 0;
  int32_t view_redraw = 0;
  int32_t view_pos = 0;
  // The trace-control value and buffer-full mode last written, by event
  // mode 0 and 1, or in one slot where the model keeps one.
  int32_t noted_control[2] = {};
  int32_t noted_full_mode[2] = {};
  // The second trace delay count: the base position of a multi-trace
  // block other than the current one.
  int32_t delay2 = 0;
};
TraceState& trc_state();

// The frame record both readers fill: the classic record and the
// model-336 record share its first words.
struct TraceFrame {
  uint32_t word[39];
};
static_assert(sizeof(TraceFrame) >= sizeof(WvdiTraceFrame) && sizeof(TraceFrame) >= sizeof(WvdiTraceInstruction));

int trc_refresh();
int trc_clear();
int trc_get_enabled(int32_t* enabled);
int trc_set_enabled(int32_t on);
int trc_get_full_mode(int32_t* mode);
int trc_set_full_mode(int32_t mode);
int trc_init_settings(int32_t argument);
int trc_note_control(int32_t value);
int trc_note_full_mode(int32_t value);
int32_t trc_get_delay2();

int trc_instr_range(int32_t* first, int32_t* last);
int trc_data_range(int32_t* first, int32_t* last);
int trc_read_instr(int32_t frame, int32_t count, TraceFrame* out);
int trc_read_data(int32_t frame, int32_t count, TraceFrame* out);
// The condition's word 0 is the start frame, word 2 the end frame.
int trc_search_instr(WvdiTraceSearch* condition, int32_t* out);
int trc_search_data(WvdiTraceSearch* condition, int32_t* out);

// The multi-trace: frames numbered from 1 over the blocks.
int trc_multi_range(int32_t* first, int32_t* last);
int trc_read_multi(int32_t frame, int32_t count, TraceFrame* out);
int trc_read_multi_instr(int32_t frame, int32_t count, TraceFrame* out);
int trc_search_multi(WvdiTraceSearch* condition, int32_t* out);
int trc_search_multi_instr(WvdiTraceSearch* condition, int32_t* out);
int32_t trc_multi_block_first(int32_t block);
int32_t trc_multi_frame_block(int32_t frame);
// The block size of the model (128 on model 328, else 16) and, with the
// capability bit, that size shifted by the target's exponent.
int32_t trc_multi_block_size();
int32_t trc_multi_shifted_block_size();
// The block and position a multi-trace read passes for a frame.
void trc_multi_position(int32_t frame, int32_t* block, int32_t* position);

// What the target offers, as the windows and commands test it.
int trc_available();
int trc_kind_available(int32_t kind);  // 0 data, 1 instruction, 2 source
int trc_multi_available();
int trc_multi_instr_available(int32_t flag);
int trc_has_time_stamp();

int32_t trc_view_cleared_get();
void trc_view_cleared_reset();
void trc_view_cleared_set();
int32_t trc_view_redraw_get();
void trc_view_redraw_clear();
void trc_view_redraw_set();
int32_t trc_view_pos_get();
void trc_view_pos_set(int32_t value);
