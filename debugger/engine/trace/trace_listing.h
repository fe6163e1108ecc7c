// Trace frames as the fixed-column lines of the trace windows, commands
// and listings: each view's header by kind of target, the frame-number
// prefix, the instruction, data and source columns and the time stamps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/i64/i64.h"
#include "debugger/engine/trace/trace_access.h"

// Views of a listing.
inline constexpr int32_t kTraceViewData = 0, kTraceViewInstr = 1, kTraceViewSource = 2;

// The words of the classic frame record.
enum TraceFrameWord : int {
  kTfAddress = 0,
  kTfInstrTrace = 3,
  kTfData = 4,
  kTfCodeCount = 7,
  kTfStatus = 8,
  kTfDevice = 9,
  kTfDataValid = 13,
  kTfInstrValid = 14,
  kTfDataWidth = 15,
  kTfBusWidth = 16,
  kTfMark = 17,
  kTfLevel = 18,
  kTfEventKind = 21,
  kTfEventBits = 22,
  kTfTimeCount = 25,
  kTfTimeStamp = 27,  // an i64_value: status, low, high
};
inline constexpr int kTfCodeBytesOffset = 20, kTfProbeOffset = 40;
inline constexpr int kTfCodeBytes = 8;

// Headers, cut to size - 1; 0.
int trc_instr_header(int32_t view, char* out, size_t size);
int trc_data_header(char* out, size_t size);
// One classic line of view 1 or 2; 6 (pushed) for a size below 15 or
// another view; an empty line for a frame without valid data on the known
// emulator models or an empty column.
int trc_format_line(int32_t view, char* out, size_t size, int32_t frame_number, const TraceFrame* frame);
int trc_data_line_text(char* out, size_t size, int32_t frame_number, const TraceFrame* frame);
// The frame-number prefix of the classic lines.
void trc_frame_prefix(int32_t frame_number, int extended_board, char* out, size_t size);
// The symbol text of the frame's address followed by ":", nothing for an
// instruction-trace frame without a valid instruction or an address
// without a symbol; 1 when written.
int trc_addr_text(const TraceFrame* frame, char* out, size_t size);
// The source text of the frame's address ("FILE$LINE text"), nothing for
// an instruction-trace frame without a valid instruction; 1 when written.
int trc_source_text(const TraceFrame* frame, char* out, size_t size);

// The words of the model-336 frame record.
enum Trace336Word : int {
  kT6Address = 0,
  kT6Valid = 3,
  kT6Data = 4,
  kT6DataSize = 8,  // 0 byte, 1 word
  kT6Lost = 9,      // bit 0 address, bit 1 data
  kT6Access = 17,
  kT6Unnumbered = 18,
  kT6HitKind = 21,
  kT6TraceSwitch = 23,
  kT6ExtendedStamp = 26,
  kT6TimeStamp = 27,  // an i64_value: status, low, high
  kT6LoopCount = 30,
  kT6Interrupt = 33,
  kT6Dma = 34,
  kT6Event = 35,
  kT6Branch = 36,
};
inline constexpr int kT6KindOffset = 41, kT6CodeBytes = 7;
inline constexpr uint32_t kErrTraceFrame = 273;

// The model-336 formatter: its lines one after another in slots of
// size + 1 characters, at most `slots` of them; the count is stored. 0,
// the first failing column's error, or 273 (pushed) for an invalid frame
// in view 0 or an unknown view. The frame's time stamp and branch
// destination are updated as the formatter consumes them.
int trc_frame_text(char* lines, size_t size, int slots, int* count, int32_t view, int32_t frame_number,
                   TraceFrame* frame, int with_source);
// The time-stamp extension an extended-time-stamp frame leaves for the
// next frame; cleared when a listing starts.
void trc_frame_text_reset();

// The multi-trace forms: with the capability bit the instruction, source
// and data forms (views 1, 2, 0), without it the data form only (6,
// pushed, for any other view).
int trc_multi_header(int32_t view, char* out, size_t size);
int trc_multi_line_text(int32_t view, char* out, size_t size, int32_t frame_number, const TraceFrame* frame);
void trc_multi_frame_label(char* out, size_t size, int32_t frame_number);
// The time from frame a to frame b: 0, -1 when aborted through the
// progress box, or a reader's result.
int trc_time_between(int instructions, int32_t a, int32_t b, char* out, size_t size);

// The index into the access-status name tables (6: not valid).
int trc_access_index(const TraceFrame* frame, int known_model);
// The time-stamp texts: the 32-bit count in 25ths of model 328's unit
// and the 64-bit stamp of model 336, each right-aligned in its picture.
void trc_time32_text(uint32_t count, char* out, size_t size);
void trc_time64_text(i64_value stamp, char* out, size_t size);
