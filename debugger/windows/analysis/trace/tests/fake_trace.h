// An engine that generates trace frames: each list's range, frame n's
// address and cycles from n, listing lines the tests can recognise, and
// model 336's code-fetch blocks over a memory of its own. Every frame
// read and refresh is counted.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "debugger/engine/errors.h"
#include "debugger/windows/analysis/trace/trace_engine.h"

class FakeTrace : public TraceEngine {
 public:
  int32_t type = kDebugTypeSimulator, monitor = 0, mode = 0;
  bool capability = false, valid = true, run = false;
  int single = 1, multi = kTraceNone;
  int avail[3] = {1, 1, 1};
  int32_t first[3] = {1, 1, 1}, last[3] = {100, 100, 0};  // instruction, cycle, multi
  int reads = 0, refreshes = 0, errors_shown = 0;
  std::vector<std::pair<uint32_t, uint16_t>> memory_reads;
  // A frame's fields before the line is made; the default leaves them.
  std::function<void(int32_t n, TraceFrame&)> shape;
  // An empty line for these frames.
  std::function<bool(int32_t n)> empty;
  bool labels = false;

  int32_t debug_type() override { return type; }
  int32_t model() override { return monitor; }
  bool fpga() override { return capability; }
  int event_mode(int32_t* m) override { return *m = mode, 0; }
  int run_mode(int32_t* m) override { return *m = 0, 0; }
  bool running() override { return run; }
  int refresh_answer = 0;
  int refresh() override { return ++refreshes, refresh_answer; }
  int clear() override { return 0; }
  int available() override { return single; }
  int multi_available() override { return multi; }
  int kind_available(int32_t k) override { return avail[k]; }
  int multi_instr_available(int32_t k) override { return avail[k]; }
  bool has_time_stamp() override { return false; }
  bool data_valid() override { return valid; }
  bool full_stop = false;
  bool full_trace_mode() override { return full_stop; }
  int set_control(int32_t) override { return 0; }
  int range(TraceList list, int32_t* f, int32_t* l) override {
    const int i = list == TraceList::kInstr ? 0 : list == TraceList::kCycle ? 1 : 2;
    *f = first[i], *l = last[i];
    return 0;
  }
  int read(TraceList, int32_t n, TraceFrame* out) override {
    ++reads;
    *out = TraceFrame{};
    out->word[kTwAddress] = 0x1000 + static_cast<uint32_t>(n) * 2;
    out->word[kTwCycles] = 3;
    out->word[kTwInsnValid] = 1;
    out->word[kTwInsnStart] = 1;
    if (shape) shape(n, *out);
    return 0;
  }
  int search(TraceList list, WvdiTraceSearch& c, int32_t* found) override {
    searches.push_back(c);
    searched.push_back(list);
    if (answers.empty()) return 4;
    const auto [frame, result] = answers.front();
    answers.erase(answers.begin());
    *found = frame;
    return result;
  }
  // An error the header pushes and fails with (0: none).
  uint32_t header_error = 0;
  int header(int32_t kind, bool, std::string& out) override {
    if (header_error) return out.clear(), err_push(header_error), -1;
    return out = "HEAD" + std::to_string(kind), 0;
  }
  int line(int32_t kind, bool, int32_t n, const TraceFrame& f, std::string& out) override {
    if (empty && empty(n)) return out.clear(), 0;
    char b[64];
    std::snprintf(b, sizeof b, "K%d F%d %06X", kind, n, f.word[kTwAddress]);
    out = b;
    return 0;
  }
  int frame_text(int32_t kind, int32_t n, TraceFrame& f, std::vector<std::string>& out) override {
    std::string l;
    line(kind, false, n, f, l);
    out.assign(1, l + " c" + std::to_string(f.word[kTwCycles]));
    return 0;
  }
  bool source_line(const TraceFrame&, std::string&) override { return false; }
  bool label_line(const TraceFrame& f, std::string& out) override {
    if (!labels) return false;
    out = "L" + std::to_string(f.word[kTwAddress]) + ":";
    return true;
  }
  int32_t source_mode() override { return 0; }
  void close_sources() override {}
  int read_memory(uint32_t address, uint16_t count, uint8_t* out) override {
    memory_reads.emplace_back(address, count);
    for (uint16_t i = 0; i < count; ++i) out[i] = 0x20;
    return count;
  }
  // Every instruction of a block takes two bytes.
  int insn_length(const uint8_t*, int) override { return 2; }
  int32_t block_first(int32_t block) override { return (block - 1) * 16 + 1; }
  int32_t frame_block(int32_t frame) override { return (frame - 1) / 16 + 1; }
  std::string block_text(int32_t frame) override { return "B" + std::to_string(frame); }
  std::string timer_text(uint64_t count) override { return std::to_string(count) + "cy"; }
  void output_errors() override { ++errors_shown; }
  void status_text(const std::string& text) override { status = text; }
  void end_progress() override { ++progress_ends; }
  int progress_ends = 0;
  // The progress box's polls; the abort answered from the poll numbered
  // abort_at on (0: never).
  bool progress_aborted() override { return ++progress_polls >= abort_at && abort_at > 0; }
  int progress_polls = 0, abort_at = 0;
  std::string status;
  // The searches asked, and the answers given in turn (found frame, result).
  std::vector<WvdiTraceSearch> searches;
  std::vector<TraceList> searched;
  std::vector<std::pair<int32_t, int>> answers;
  bool command_enabled(int) override { return true; }
};
