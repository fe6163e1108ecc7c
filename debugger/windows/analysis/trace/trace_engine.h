// What the trace window asks of the engine and the target, in one place:
// the trace's state and ranges, single frames of each list, the listing
// formatters, the search, the time measurement and the few target words
// the window reads. The engine answers by default; a test installs an
// engine of its own that generates frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/trace/trace_access.h"

// The four lists a frame comes from.
enum class TraceList { kInstr, kCycle, kMulti, kMultiInstr };

// The words of a frame record the window reads beyond the formatters'.
inline constexpr int kTwAddress = 0, kTwValid = 3, kTwFetchAddress = 4, kTwStatus = 9, kTwInsnValid = 13,
                     kTwInsnStart = 14, kTwFetchLength = 16, kTwChunk = 18, kTwSwitch = 23, kTwCycles = 25,
                     kTwLoop = 30;
inline constexpr int kTwKindByte = 41, kTwInsnBytes = 20, kTwInsnByteCount = 7;
// Frame kinds of model 336.
inline constexpr uint8_t kFrameFetchBlock = 5, kFrameInstruction = 1, kFrameToolHold = 2, kFrameMerged = 8;
inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr int32_t kDebugTypeEmulator = 0, kDebugTypeSimulator = 1;
// trc_available's answer when the target has no such trace.
inline constexpr int kTraceNone = 4;

inline uint8_t frame_kind(const TraceFrame& f) { return reinterpret_cast<const uint8_t*>(&f)[kTwKindByte]; }
inline void set_frame_kind(TraceFrame& f, uint8_t k) { reinterpret_cast<uint8_t*>(&f)[kTwKindByte] = k; }

class TraceEngine {
 public:
  virtual ~TraceEngine() = default;
  virtual int32_t debug_type();
  virtual int32_t model();
  virtual bool fpga();
  // 0 with the event mode, else the error (pending).
  virtual int event_mode(int32_t* mode);
  virtual int run_mode(int32_t* mode);
  virtual bool running();
  virtual int refresh();
  virtual int clear();
  virtual int available();
  virtual int multi_available();
  virtual int kind_available(int32_t kind);
  virtual int multi_instr_available(int32_t kind);
  virtual bool has_time_stamp();
  virtual bool data_valid();
  // Whether the trace stops itself when its buffer is full (false when
  // the target cannot tell).
  virtual bool full_trace_mode();
  virtual int set_control(int32_t mode);
  virtual int range(TraceList list, int32_t* first, int32_t* last);
  // One frame; 0 or the error (pending).
  virtual int read(TraceList list, int32_t n, TraceFrame* out);
  // A search of a list; -1 with the error pending, else the engine's 0, 2
  // or 4 with the found frame.
  virtual int search(TraceList list, WvdiTraceSearch& condition, int32_t* found);
  // The listing's header line of a display kind; multi: the multi trace's.
  virtual int header(int32_t kind, bool multi, std::string& out);
  // One frame's listing line of a display kind (empty: the frame gives none).
  virtual int line(int32_t kind, bool multi, int32_t n, const TraceFrame& f, std::string& out);
  // Model 336's lines of a frame.
  virtual int frame_text(int32_t kind, int32_t n, TraceFrame& f, std::vector<std::string>& out);
  virtual bool source_line(const TraceFrame& f, std::string& out);
  virtual bool label_line(const TraceFrame& f, std::string& out);
  virtual int32_t source_mode();
  virtual void close_sources();
  // Target memory of a fetch block: the bytes read.
  virtual int read_memory(uint32_t address, uint16_t count, uint8_t* out);
  virtual int insn_length(const uint8_t* bytes, int count);
  virtual int32_t block_first(int32_t block);
  virtual int32_t frame_block(int32_t frame);
  virtual std::string block_text(int32_t frame);
  // The timer text of a sum of cycles (25 timer units each), in hours down
  // to the smallest unit of the timer scale.
  virtual std::string timer_text(uint64_t count);
  virtual void output_errors();
  // The first pending message as the command window shows it, taken off
  // the stack.
  virtual std::string error_line();
  // Closes the progress box a long search opened.
  virtual void end_progress();
  // Offers the progress box during a long scan of frames; true when the
  // user aborted it.
  virtual bool progress_aborted();
  // The status bar's message pane.
  virtual void status_text(const std::string& text);
  virtual bool command_enabled(int id);
};

TraceEngine& trace_engine();
// Null puts the engine's own back.
void DebSetTraceEngine(TraceEngine* engine);

// The time measurement: on or off, and its reference frame; one for the
// module, as the measurement's start is the user's, not a window's.
struct TraceTimeMark {
  bool on = false;
  int32_t reference = 0;
};
TraceTimeMark& trace_time_mark();
