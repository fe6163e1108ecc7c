/*
 * Plays the target module for the engine's tests. The functions exported to the engine work on one
 * shared Target: they answer from values a test has put there, keep its memory, registers and
 * events up to date, and many add a line to its log. bind() matches each fake's export name to a
 * slot and hands the engine the function for it; calls() gives back the log lines a test wants to
 * compare. reset_engine() unbinds and replaces the Target along with the engine's own state, so a
 * test resets first, then sets up the Target, then binds.
 */
#include "debugger/engine/tests/fake_target.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <utility>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/registers/register_file.h"
#include "debugger/engine/rtos/kernel_breaks.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/timer/timer_texts.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/trace/trace_access.h"
#include "targets/iface/catalogue.h"

namespace fake {
namespace {

// The single state behind all the fakes; tests reach it through target().
Target g_target;

// Pads to at least six digits, so 0x1000 is logged as 001000; the expected texts in the tests
// depend on this width.
std::string hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%06X", v);
  return b;
}

void note(std::string s) { g_target.log.push_back(std::move(s)); }

std::string break_text(const char* name, const DebBreakRecord* r) {
  return std::string(name) + "(" + std::to_string(r->kind) + "," + hex(r->address.address) + ")";
}

// Logs before asking the test's function, so a refused break still shows in the log. Without a
// function every break is accepted with 0.
int32_t break_answer(const char* name, const DebBreakRecord* r) {
  note(break_text(name, r));
  return g_target.break_answer ? g_target.break_answer(name, *r) : 0;
}

// ---- Information and session ----
WvdiArchInformation* arch_information(WvdiArchInformation* a) {
  // Copies the twelve words a test may set to describe the chip.
  for (int i = 0; i < 12; ++i) a->word[i] = g_target.arch[i];
  return a;
}
// Fills in the target kind only; the other members stay as the caller left them.
WvdiDebInformation* deb_information(WvdiDebInformation* d) {
  d->target_kind = g_target.debug_type;
  return d;
}
int32_t dll_initialize(const DebuggerCallbackTables*) { return 0; }
int32_t monitor_id() { return g_target.monitor_id; }
int32_t get_chip() { return g_target.chip; }
int32_t set_chip(int32_t c) {
  note("SetChip(" + std::to_string(c) + ")");
  return 0;
}
int32_t initialize() {
  note("Initialize");
  return 0;
}
// Each open takes the next queued result, and an empty queue means success: {-6, 0} fails once and
// then opens.
int32_t init_open() {
  note("InitOpen");
  if (g_target.open_results.empty()) return 0;
  const int32_t r = g_target.open_results.front();
  g_target.open_results.pop_front();
  return r;
}
int32_t is_debug_session() { return 1; }

// ---- Registers ----
constexpr int32_t kReadAllNumbers[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0x27, 0x28, 0x29, 0x2A};
// The registers come out in the order of kReadAllNumbers, not by number: place 1 holds register 3
// and place 12 holds register 0x27. The reads are counted in read_alls instead of being logged.
int32_t reg_read_all(uint32_t* v) {
  ++g_target.read_alls;
  for (size_t i = 0; i < std::size(kReadAllNumbers); ++i) v[i] = g_target.regs[kReadAllNumbers[i]];
  return 0;
}
// The mask keeps the index below 64; the log shows the number as it was asked for.
int32_t reg_read(int32_t id, uint32_t* v) {
  note("RegRead(" + std::to_string(id) + ")");
  *v = g_target.regs[id & 0x3F];
  return 0;
}
int32_t reg_read_ps(uint32_t* v) {
  *v = g_target.regs[5];
  return 0;
}
// The write is logged even when it is the one chosen to fail; in that case error 1281 is pushed
// and the register keeps its old value.
int32_t reg_write(int32_t n, uint32_t v) {
  char b[48];
  std::snprintf(b, sizeof b, "RegWrite(%d,%X)", n, v);
  note(b);
  if (n == g_target.reg_write_fail) return err_push(1281);
  g_target.regs[n & 0x3F] = v;
  return 0;
}

// ---- Memory ----
int32_t read_count() { return g_target.read_count; }
int32_t fill_count() { return g_target.fill_count; }
int32_t move_count() { return g_target.move_count; }
int32_t compare_count() { return g_target.compare_count; }
int32_t search_count() { return g_target.search_count; }

// width is a shift, not a size in bytes: a count of 4 with width 1 reads 8 bytes, and the log
// shows that byte total.
int32_t mem_read(const deb_addr* a, int32_t width, uint16_t* count, uint8_t* out) {
  const uint32_t n = uint32_t{*count} << width;
  note("MemRead(" + hex(a->address) + "," + std::to_string(n) + ")");
  std::memcpy(out, &g_target.memory[a->address], n);
  return 0;
}
// The failure applies to a write that starts exactly at write_fail_at, and it is refused before a
// byte is stored.
int32_t mem_write(const deb_addr* a, int32_t width, uint16_t count, const uint8_t* in) {
  const uint32_t n = uint32_t{count} << width;
  note("MemWrite(" + hex(a->address) + "," + std::to_string(n) + ")");
  if (a->address == g_target.write_fail_at) return err_push(1281);
  std::memcpy(&g_target.memory[a->address], in, n);
  return 0;
}
// The end address is included and the pattern repeats from the start of the range: a two-byte
// pattern over 0x100..0x104 stores its bytes 0, 1, 0, 1, 0. The count must be at least 1, as the
// pattern index is taken modulo its length.
int32_t mem_fill(const deb_addr_range* r, int32_t width, uint16_t count, const uint8_t* pattern) {
  const uint32_t n = uint32_t{count} << width;
  note("MemFill(" + hex(r->start.address) + "," + hex(r->end.address) + ")");
  for (uint32_t a = r->start.address, i = 0; a <= r->end.address; ++a, ++i) g_target.memory[a] = pattern[i % n];
  return 0;
}
// Source and destination may overlap, hence memmove. The end is included, so the length is end -
// start + 1.
int32_t mem_move(const deb_addr_range* r, const deb_addr* to, int32_t) {
  note("MemMove(" + hex(r->start.address) + "," + hex(r->end.address) + "," + hex(to->address) + ")");
  std::memmove(&g_target.memory[to->address], &g_target.memory[r->start.address], r->end.address - r->start.address + 1);
  return 0;
}
// Stops at the first difference, returns 1 and moves both addresses of the record to it, with the
// two bytes found. The record is left unchanged when the ranges are equal.
int32_t mem_compare(DebCompareRecord* r, int32_t) {
  for (uint32_t s = r->source.address, d = r->destination.address; s <= r->source_end; ++s, ++d)
    if (g_target.memory[s] != g_target.memory[d]) {
      r->source.address = s;
      r->destination.address = d;
      r->source_byte = g_target.memory[s];
      r->destination_byte = g_target.memory[d];
      return 1;
    }
  return 0;
}
// A match must lie wholly inside the range: with 4 bytes to find in 0x100..0x10F the last place
// tried is 0x10C. On a match the start of the range is moved to it and 2 is returned; step sets
// the distance between the places tried.
int32_t mem_search(deb_addr_range* r, int32_t, const uint8_t* p, uint16_t n, uint16_t step) {
  note("MemSearch(" + hex(r->start.address) + "," + hex(r->end.address) + ")");
  for (uint32_t a = r->start.address; a + n - 1 <= r->end.address; a += step)
    if (std::memcmp(&g_target.memory[a], p, n) == 0) {
      r->start.address = a;
      return 2;
    }
  return 0;
}

// ---- Change information ----
int32_t zero() { return 0; }
int32_t set_register_changed() {
  note("ChangeInfSetRegister");
  return 0;
}
int32_t set_memory_changed() {
  note("ChangeInfSetMemory");
  return 0;
}

// ---- Breaks ----
int32_t brk_set_soft(const DebBreakRecord* r) { return break_answer("SetSoft", r); }
int32_t brk_set_hard(const DebBreakRecord* r) { return break_answer("SetHard", r); }
int32_t brk_set_data(const DebBreakRecord* r) { return break_answer("SetData", r); }
// The access is added to the log only for mode 0, so a cancel with mode 1 reads like
// CancelSoft(3,001003,1), without a fourth value.
int32_t brk_cancel(const char* name, const DebBreakRecord* r, int32_t mode) {
  std::string s = std::string(name) + "(" + std::to_string(r->kind) + "," + hex(r->address.address) + "," +
                  std::to_string(mode);
  if (mode == 0) {
    s += ',';
    s += std::to_string(r->access);
  }
  note(s + ")");
  return 0;
}
int32_t brk_cancel_soft(const DebBreakRecord* r, int32_t m) { return brk_cancel("CancelSoft", r, m); }
int32_t brk_cancel_hard(const DebBreakRecord* r, int32_t m) { return brk_cancel("CancelHard", r, m); }
int32_t brk_cancel_data(const DebBreakRecord* r, int32_t m) { return brk_cancel("CancelData", r, m); }
int32_t soft_max() { return g_target.soft_max; }
int32_t dbreak_max() { return g_target.dbreak_max; }
// Reports the break's own pass count as its hits, so a break always looks as if its count had been
// reached.
int32_t hit_count(const DebBreakRecord* r, DebHitCountRecord* out) {
  out->pass_count = static_cast<uint32_t>(r->pass_count);
  return 1;
}

// ---- Events ----
// The records set, by kind (0 code, 1 data) and number, as a read gives
// them back.
std::map<int32_t, std::vector<uint32_t>> g_event_records[2];
// Shared by code and data events. The caller must pass one of g_target's own two sets, because the
// address of the set decides which half of g_event_records is used.
int32_t event_set(std::set<int32_t>& events, const char* name, const uint32_t* w) {
  const auto* e = reinterpret_cast<const EventRecord*>(w);
  note(std::string(name) + "(" + std::to_string(e->number) + "," + hex(e->address.address) + ")");
  // Keeps the raw words of the latest event as well, so that a test can look at fields the log
  // line leaves out.
  std::copy(w, w + std::size(g_target.last_event), g_target.last_event);
  g_event_records[&events == &g_target.data_events ? 1 : 0][e->number].assign(w, w + std::size(g_target.last_event));
  events.insert(e->number);
  return 0;
}
// A count of -1 cancels every event and skips the loop, since no number list comes with it. The
// kept records are not erased; membership in the set alone says whether an event is set.
int32_t event_cancel(std::set<int32_t>& events, const char* name, int32_t count, const int32_t* numbers) {
  std::string s = std::string(name) + "(";
  if (count == -1) {
    s += "all";
    events.clear();
  }
  for (int32_t i = 0; i < count; ++i) {
    if (i) s += ',';
    s += std::to_string(numbers[i]);
    events.erase(numbers[i]);
  }
  note(s + ")");
  return 0;
}
// Gives back the record as it was set, or -1 for a number that is not set, in which case the
// caller's words stay untouched.
int32_t event_read(const std::set<int32_t>& events, int32_t n, uint32_t* w) {
  if (!events.count(n)) return -1;
  const auto& kept = g_event_records[&events == &g_target.data_events ? 1 : 0];
  if (auto it = kept.find(n); it != kept.end()) std::copy(it->second.begin(), it->second.end(), w);
  auto* e = reinterpret_cast<EventRecord*>(w);
  e->number = n;
  // A nonzero event_address overrides the address that was set. It is also used when no record was
  // kept, as for an event that a test put straight into the set.
  if (g_target.event_address || kept.find(n) == kept.end()) e->address.address = g_target.event_address;
  return 0;
}
int32_t fpga_info() { return g_target.fpga; }
int32_t evt_set(const uint32_t* w) { return event_set(g_target.code_events, "EvtSet", w); }
// The refused number goes through the normal set first, so the attempt is logged and its record
// kept; it is then taken out of the set again and -1 returned.
int32_t evt_set_data(const uint32_t* w) {
  const int32_t r = event_set(g_target.data_events, "EvtSetData", w);
  const int32_t number = reinterpret_cast<const EventRecord*>(w)->number;
  if (number != g_target.refused_data_event) return r;
  g_target.data_events.erase(number);
  return -1;
}
int32_t evt_cancel(int32_t c, const int32_t* n) { return event_cancel(g_target.code_events, "EvtCancel", c, n); }
int32_t evt_cancel_data(int32_t c, const int32_t* n) { return event_cancel(g_target.data_events, "EvtCancelData", c, n); }
int32_t evt_read(int32_t n, uint32_t* w) { return event_read(g_target.code_events, n, w); }
int32_t evt_read_data(int32_t n, uint32_t* w) { return event_read(g_target.data_events, n, w); }
int32_t evt_code_max() { return g_target.code_event_max; }
int32_t evt_data_max() { return g_target.data_event_max; }
// The mode is written even when the read is reported as failed.
int32_t evt_read_mode(int32_t* m) {
  *m = g_target.event_mode;
  return g_target.event_mode_unreadable ? -1 : 0;
}
int32_t evt_set_mode(int32_t m) {
  note("EvtSetMode(" + std::to_string(m) + ")");
  g_target.event_mode = m;
  return 0;
}

// ---- Execution ----
int32_t logged(const char* name) {
  note(name);
  return 0;
}
int32_t go() { return logged("Go"); }
int32_t step() { return logged("Step"); }
int32_t step_over() { return logged("StepOver"); }
int32_t abort_mcu() { return logged("Abort"); }
void one_mcu() {}
// Takes the next queued status. Once the queue is empty the last one is repeated, so a stopped
// target stays stopped however often it is polled.
int32_t read_status(WvdiExecStatus* s) {
  if (!g_target.statuses.empty()) {
    g_target.status = g_target.statuses.front();
    g_target.statuses.pop_front();
  }
  *s = g_target.status;
  return 0;
}
int32_t chk_step_go() { return g_target.step_go; }
int32_t chk_step_over() { return g_target.step_over; }
int32_t get_step_range() { return 7; }
void set_step_range(int32_t v) { note("SetStepRange(" + std::to_string(v) + ")"); }
int32_t permit() { return logged("Permit"); }
int32_t forbid() { return logged("Forbid"); }
// The length depends on the first byte alone; an entry of 0 in the table counts as length 1, so
// decoding always moves on.
int32_t insn_len(const uint8_t* b) { return g_target.lengths[b[0]] ? g_target.lengths[b[0]] : 1; }
// With the decoder on, the text of an instruction is "I" and its first
// byte; 1 while the bytes given fall short of its length. Off, it answers
// as a module without one.
int32_t disasm(const uint32_t*, uint16_t available, const uint8_t* b, int32_t* length, int32_t size, char* text,
               int32_t) {
  // The length and the text are left untouched here.
  if (!g_target.decoder) return 0;
  *length = insn_len(b);
  // The length has been written before this check, so the caller learns how many bytes it must
  // supply for the next try.
  if (available < *length) return 1;
  std::snprintf(text, size_t(size), "I%02X", unsigned(b[0]));
  return 0;
}
int32_t exec_init() { return logged("ExecInit"); }
int32_t send_length() { return g_target.send_length; }
int32_t receive_length() { return g_target.receive_length; }
int32_t cov_memory_mode() { return g_target.cov_memory_mode; }
// The download's start carries a record, which is noted by its words; an
// assertion carries its text, and a message its text and the buffer the
// answer goes into.
int32_t send_command(int32_t group, intptr_t code, intptr_t argument) {
  // The argument is logged as a number unless a branch below finds that it is a pointer; a raw
  // pointer would differ from run to run and could not be compared.
  std::string shown = std::to_string(argument);
  // In group 2 a nonzero code is itself the address of the message text. The argument, if given,
  // must point to a buffer of at least 2049 characters, which receives the prepared answer.
  if (group == 2 && code) {
    note("SendCommand(2,\"" + std::string(reinterpret_cast<const char*>(code)) + "\",&)");
    if (argument) std::snprintf(reinterpret_cast<char*>(argument), 2049, "%s", g_target.message_answer.c_str());
    return 0;
  }
  if (group == 3 && code == 256 && argument) {
    shown = "\"" + std::string(reinterpret_cast<const char*>(argument)) + "\"";
  } else if (group == kEnvCommandLoad && code == kLoadDownloadStart && argument) {
    // Only two fields of the download record are shown, as {kind,in_range}.
    const auto* r = reinterpret_cast<const WvdiDownloadRecord*>(argument);
    shown.assign(1, '{');
    shown += std::to_string(r->kind);
    shown += ',';
    shown += std::to_string(r->in_range);
    shown += '}';
  }
  note("SendCommand(" + std::to_string(group) + "," + std::to_string(code) + "," + shown + ")");
  return 0;
}

int32_t read_timer(WvdiTimerRecord* t) {
  *t = g_target.timer;
  return 0;
}
// Without a timer, error 1284 is pushed and the recorded time is kept.
int32_t clear_timer() {
  if (g_target.no_timer) return err_push(1284);
  g_target.timer = WvdiTimerRecord{};
  return 0;
}
int32_t read_timer_scale(int32_t* s) {
  *s = g_target.timer_scale;
  return 0;
}
// The new scale is stored, so the next read of the scale returns it.
int32_t set_timer_scale(int32_t s) {
  note("SetTimerScale(" + std::to_string(s) + ")");
  g_target.timer_scale = s;
  return 0;
}
int32_t read_run_mode(int32_t* m) {
  *m = g_target.run_mode;
  return 0;
}

// ---- Trace ----
int32_t trc_read_status(uint32_t* st, int32_t* out) {
  note("TrcReadStatus");
  std::copy(std::begin(g_target.trace_status), std::end(g_target.trace_status), st);
  *out = 0;
  return 0;
}
// Gives the same words as trc_read_status but logs another name, so a test can tell which of the
// two calls the engine made.
int32_t trc_sort_status(uint32_t* st) {
  note("TrcSortStatus");
  std::copy(std::begin(g_target.trace_status), std::end(g_target.trace_status), st);
  return 0;
}
// A frame read gives its index as the address.
int32_t trc_read(int32_t* index, int32_t* count, WvdiTraceFrame* f) {
  // Logged before the frame is filled in; index and count are read and left as they were.
  note("TrcRead(" + std::to_string(*index) + "," + std::to_string(*count) + ")");
  *f = WvdiTraceFrame{};
  f->address = static_cast<uint32_t>(*index);
  // Views the frame as words to reach the two that a test may preset. They are changed only for
  // nonzero values; otherwise the words of an empty frame remain.
  auto* words = reinterpret_cast<uint32_t*>(f);
  if (g_target.frame_time) words[25] = g_target.frame_time;
  if (g_target.frame_device) words[9] = g_target.frame_device;
  return 0;
}
// Puts the index in the first frame word, so a test can tell which instruction it was given.
int32_t trc_read_instruction(int32_t* index, int32_t* count, WvdiTraceInstruction* f) {
  note("TrcReadInstruction(" + std::to_string(*index) + "," + std::to_string(*count) + ")");
  *f = WvdiTraceInstruction{};
  f->frame[0] = static_cast<uint32_t>(*index);
  return 0;
}
int32_t trc_read_multi(int32_t* block, int32_t* position, WvdiTraceFrame* f) {
  note("TrcReadMulti(" + std::to_string(*block) + "," + std::to_string(*position) + ")");
  *f = WvdiTraceFrame{};
  return 0;
}
int32_t trc_multi_size(int32_t* e) {
  *e = g_target.multi_exponent;
  return 0;
}
// Stored so that trc_read_control returns what was last set.
int32_t trc_set_control(int32_t v) {
  note("TrcSetControl(" + std::to_string(v) + ")");
  g_target.trace_control = v;
  return 0;
}
int32_t trc_read_control(int32_t* v) {
  *v = g_target.trace_control;
  return 0;
}
int32_t trc_buffer_flag() { return 1; }
int32_t trc_ext_board() { return g_target.ext_board; }
// ---- Performance triggers: the record's number and address ----
int32_t pfm_set(const uint32_t* r) {
  // The words are read as a break record, from which only the number and the address are logged.
  const auto* b = reinterpret_cast<const DebBreakRecord*>(r);
  note("SetPfm(" + std::to_string(b->number) + "," + hex(b->address.address) + ")");
  return g_target.pfm_answer;
}
int32_t pfm_cancel(const uint32_t* r, int32_t mode) {
  const auto* b = reinterpret_cast<const DebBreakRecord*>(r);
  note("CancelPfm(" + std::to_string(b->number) + "," + std::to_string(mode) + ")");
  return g_target.pfm_answer;
}
// The data of a block is its own index as four bytes, lowest first: index 0x0102 gives 02 01 00
// 00. The block chosen to fail pushes error 1281 and leaves buffer and size alone.
int32_t trc_read_ice(int32_t* index, int32_t, uint8_t* buffer, int32_t* size) {
  note("TrcReadIceData(" + std::to_string(*index) + ")");
  if (*index == g_target.ice_fail_index) return err_push(1281);
  for (int i = 0; i < 4; ++i) buffer[i] = static_cast<uint8_t>(*index >> (8 * i));
  *size = 4;
  return 0;
}
int32_t trc_clear() { return logged("TrcClear"); }
// The condition as its words: frames, address and mask, data and mask,
// access and level; the first hit of the range, "ended" after the last.
int32_t trc_search(const WvdiTraceSearch* c, int32_t* result, int32_t) {
  // The data, its mask and the level are taken from words 8, 11 and 14 of the condition, and the
  // access from byte 54, so the log line depends on the layout of WvdiTraceSearch.
  const auto* w = reinterpret_cast<const uint32_t*>(c);
  const uint8_t access = reinterpret_cast<const uint8_t*>(c)[54];
  note("TrcSearch(" + std::to_string(c->first_index) + ".." + std::to_string(c->last_index) + "," +
       hex(c->address) + "&" + hex(c->mask) + ",d=" + hex(w[8]) + "&" + hex(w[11]) + ",a=" + std::to_string(access) +
       ",l=" + std::to_string(w[14]) + ")");
  // The hits must be in rising order, as the first one inside the range is taken for the earliest.
  const std::vector<int32_t>& hits = g_target.trace_hits;
  for (size_t i = 0; i < hits.size(); ++i)
    if (hits[i] >= c->first_index && hits[i] <= c->last_index) {
      result[1] = 1;
      result[2] = hits[i];
      // Says whether the search has ended, judged by the next hit alone. With hits 5 and 9, a
      // search of 0..20 finds 5 and gives 0; a search of 6..20 finds 9 and gives 1.
      result[0] = i + 1 < hits.size() && hits[i + 1] <= c->last_index ? 0 : 1;
      return 0;
    }
  // With no hit only result[1] is set; result[0] and result[2] keep the caller's values.
  result[1] = 0;
  return 0;
}

// ---- Emulator settings ----
int32_t break_map_read(WvdiMapRecord* table) {
  // The caller's table must have room for four records.
  for (int i = 0; i < 4; ++i) table[i] = g_target.break_map[i];
  return 0;
}
int32_t break_map_set(const deb_addr_range* r, uint16_t kind) {
  note("BreakMapSet(" + hex(r->start.address) + "," + hex(r->end.address) + "," + std::to_string(kind) + ")");
  return 0;
}
// Logs the mode and returns whatever answer the test has prepared, so a refusal can be played as
// well.
int32_t set_power_on(int32_t mode) {
  note("SetPowerONDebugMode(" + std::to_string(mode) + ")");
  return g_target.power_on_answer;
}
int32_t set_auto_wait(int32_t position) {
  note("SetAutoWait(" + std::to_string(position) + ")");
  return 0;
}

// Writes sixteen words whatever number is asked for.
int32_t pfm_read_time(int32_t, uint32_t* r) {
  for (int i = 0; i < 16; ++i) r[i] = g_target.pfm_time[i];
  return 0;
}
// Logs the two limits as pairs of words, low:high as word 0 and word 1, and always reports 3
// matches.
int32_t pfm_search_time(int32_t, const uint32_t* low, const uint32_t* high, uint16_t* count) {
  note("PfmSearchTime(" + std::to_string(low[0]) + ":" + std::to_string(low[1]) + "," + std::to_string(high[0]) + ":" +
       std::to_string(high[1]) + ")");
  *count = 3;
  return 0;
}

// ---- Memory map and coverage ----
int32_t map_set(const WvdiMapRecord* r) {
  // The end of a map record is a plain address, while its start is an address record.
  note("MapSet(" + hex(r->start.address) + "," + hex(r->end) + "," + std::to_string(r->kind) + ")");
  return 0;
}
int32_t map_clear(int32_t all, const deb_addr_range* r) {
  note("MapClear(" + std::to_string(all) + "," + hex(r->start.address) + "," + hex(r->end.address) + ")");
  return 0;
}
// Writes every area the test has listed, so the caller's array must be large enough for all of
// them.
int32_t map_read(int32_t* count, WvdiMapRecord* records) {
  *count = static_cast<int32_t>(g_target.map_areas.size());
  for (size_t i = 0; i < g_target.map_areas.size(); ++i) records[i] = g_target.map_areas[i];
  return 0;
}
int32_t map_chk_guard() { return g_target.map_guard; }
int32_t map_eml_max() { return g_target.map_eml_max; }
int32_t map_user_max() { return g_target.map_user_max; }
int32_t map_eml_count() { return g_target.map_eml_count; }
int32_t map_user_count() { return g_target.map_user_count; }

std::string range_text(const deb_addr_range* r) { return hex(r->start.address) + "-" + hex(r->end.address); }
int32_t cov_check_area(const deb_addr_range* r) {
  note("CovCheckArea(" + range_text(r) + ")");
  return g_target.cov_measurable ? 1 : 0;
}
int32_t cov_init_area() {
  note("CovInitArea");
  g_target.cov_areas.clear();
  return 0;
}
// Each call takes the next queued answer. A nonzero one is pushed as an error and the earlier
// areas stay; 0 or an empty queue accepts the new areas, which replace the old ones altogether.
int32_t cov_set_area(int32_t count, const deb_addr_range* areas) {
  note("CovSetArea(" + std::to_string(count) + ")");
  int32_t answer = 0;
  if (!g_target.cov_set_answers.empty()) {
    answer = g_target.cov_set_answers.front();
    g_target.cov_set_answers.pop_front();
  }
  if (answer != 0) return err_push(static_cast<uint32_t>(answer));
  g_target.cov_areas.assign(areas, areas + count);
  return 0;
}
int32_t cov_clear_data(const deb_addr_range* r) {
  note("CovClearData(" + range_text(r) + ")");
  return 0;
}
// One packed byte stands for two addresses: 0x100..0x105 gives three bytes, for 0x100, 0x102 and
// 0x104. An address without an entry reads as 0.
int32_t cov_read_data(const deb_addr_range* r, uint8_t* packed) {
  note("CovReadData(" + range_text(r) + ")");
  for (uint32_t a = r->start.address; a <= r->end.address; a += 2) {
    const auto it = g_target.cov_packed.find(a);
    packed[(a - r->start.address) / 2] = it == g_target.cov_packed.end() ? 0 : it->second;
  }
  return 0;
}
int32_t cov_write_data(const deb_addr_range* r, const uint8_t* packed) {
  note("CovWriteData(" + range_text(r) + ")");
  // Rounds down to the even address under which a packed byte is kept; a write from 0x101 puts its
  // first byte at 0x100.
  const uint32_t even = r->start.address & ~1u;
  for (uint32_t a = even; a <= r->end.address; a += 2) g_target.cov_packed[a] = packed[(a - even) / 2];
  return 0;
}
// Fills three words, of which only the middle one can be set by a test.
int32_t cov_read_count(const deb_addr_range* r, int32_t* out) {
  note("CovReadCount(" + range_text(r) + ")");
  out[0] = 1;
  out[1] = g_target.cov_count;
  out[2] = 0;
  return 0;
}

// ---- Ports, interrupts and user memory ----
int32_t port_set(const deb_addr* a, int32_t direction, int32_t size) {
  note("SetPortAddr(" + hex(a->address) + "," + std::to_string(direction) + "," + std::to_string(size) + ")");
  return 0;
}
int32_t port_clear(const deb_addr* a, int32_t direction, int32_t size) {
  note("ClrPortAddr(" + hex(a->address) + "," + std::to_string(direction) + "," + std::to_string(size) + ")");
  return 0;
}
int32_t port_init() { return logged("InitPort"); }
int32_t ilm_max() { return 7; }
int32_t ilm_shift() { return 13; }
// A request without a level of its own answers 7, the same value as ilm_max.
int32_t get_interrupt(int32_t request, int32_t* info) {
  const auto it = g_target.irq_levels.find(request);
  *info = it == g_target.irq_levels.end() ? 7 : it->second;
  return 0;
}
// The level must be strictly below the current one: with ilm at 7, level 6 gives 1 and level 7
// gives 0.
int32_t check_ilm(int32_t level) { return level < g_target.ilm ? 1 : 0; }
int32_t set_hit_interrupt(int32_t request) {
  note("SetHitInterrupt(" + std::to_string(request) + ")");
  return 0;
}
int32_t read_reset_vector(int32_t* number, uint32_t* address) {
  *number = 0;
  *address = 0xFFFFFC;
  return 0;
}
// Only logs the source range; the fake's memory is not changed.
int32_t copy_user_memory(const deb_addr_range* r, const deb_addr*, int32_t) {
  note("CopyUserMemory(" + range_text(r) + ")");
  return 0;
}
// Logs before comparing, because mem_compare moves the source address to the first difference.
int32_t compare_user_memory(DebCompareRecord* r, int32_t) {
  note("CompareUserMemory(" + hex(r->source.address) + "-" + hex(r->source_end) + ")");
  return mem_compare(r, 0);
}

// Copies the ten filter words before answering, so a test can inspect a filter even when the
// answer is a refusal.
int32_t trc_set_filter(const uint32_t* f) {
  note("TrcSetTraceFilter(" + std::to_string(f[0]) + ")");
  g_target.filters.emplace_back(f, f + 10);
  return g_target.filter_answer;
}
int32_t trc_set_delay(int32_t which, int32_t n) {
  note("TrcSetTrcDelay(" + std::to_string(which) + "," + std::to_string(n) + ")");
  return 0;
}
int32_t trc_set_multi_size(int32_t n) {
  note("TrcSetMultiTraceSize(" + std::to_string(n) + ")");
  return 0;
}

// An export's name and its function with the type removed. The compiler cannot check the
// function's signature against the slot, so each fake must match what the engine will call.
struct FakeExport {
  const char* name;
  void* fn;
};

// The resets of the session's start and end that need nothing but a log
// line: the export's name without its prefix, then its word.
inline constexpr const char* kLoggedWord[] = {
    "Wvdi16CPUSetClockExternalProbe", "Wvdi16CPUSetICESpeed", "Wvdi16EnvSetRunMode",
    "Wvdi16EnvSetCovMemMode",         "Wvdi16PfmSetMode",     "Wvdi16EnvSetResource", "Wvdi16EnvSetExtPin",
    "Wvdi16CovSetMapAttr"};
// As the list above, for exports called without an argument. The place of a name in the list
// selects the logged_none that serves it.
inline constexpr const char* kLoggedNone[] = {"Wvdi16BreakMapInitialize", "Wvdi16MemInitRealtimeMonMap",
                                              "Wvdi16TrcInit",            "Wvdi16PfmClear",
                                              "WvdiMemInitAccessBusWidth", "WvdiMemInitAccessBusWidth2",
                                              "WvdiRamChkInitialize",     "Wvdi16MapInitMapInfo"};
// Drops "Wvdi16" or, failing that, the four letters "Wvdi": Wvdi16TrcInit becomes TrcInit and
// WvdiRamChkInitialize becomes RamChkInitialize.
std::string short_name(const char* name) {
  const std::string n = name;
  return n.substr(n.compare(0, 6, "Wvdi16") == 0 ? 6 : 4);
}
template <size_t I>
int32_t logged_word(int32_t v) {
  // The engine calls through a plain function pointer that cannot carry a name, so the template
  // makes a separate function for each place in kLoggedWord.
  note(short_name(kLoggedWord[I]) + "(" + std::to_string(v) + ")");
  return 0;
}
// The same buffer and count serve both ways: the bytes sent are logged, then overwritten by the
// prepared reply and its length. The caller's buffer must have room for the whole reply.
int32_t comm_frame(uint8_t* bytes, int32_t* count) {
  std::string text = "CommFrame(";
  for (int32_t i = 0; i < *count; ++i) {
    // Holds a blank, two hex digits and the closing null; only the first byte goes without the
    // blank.
    char b[4];
    std::snprintf(b, sizeof b, i ? " %02X" : "%02X", bytes[i]);
    text += b;
  }
  note(text + ")");
  std::copy(g_target.frame_reply.begin(), g_target.frame_reply.end(), bytes);
  *count = static_cast<int32_t>(g_target.frame_reply.size());
  return 0;
}
template <size_t I>
int32_t logged_none() {
  note(short_name(kLoggedNone[I]) + "()");
  return 0;
}
// The position records of emulators 328 and 336: slot, pass count, last
// and restart words.
int32_t seq_set(int32_t code_event, int32_t position, const uint32_t* r) {
  // A level's transition of one event (or its timer) replaces the one before.
  auto& level = g_target.seq_levels[position];
  // Two transitions are the same when their words 0 and 1 agree; the older one is dropped before
  // the new nine words are added, so a level never holds both.
  std::erase_if(level, [r](const std::vector<uint32_t>& t) { return t[0] == r[0] && t[1] == r[1]; });
  level.emplace_back(r, r + 9);
  note("SeqSet(" + std::to_string(code_event) + "," + std::to_string(position) + "," + std::to_string(r[1]) + "," +
       std::to_string(r[3]) + "," + std::to_string(r[5]) + "," + std::to_string(r[7]) + "," + std::to_string(r[8]) + ")");
  return 0;
}
int32_t seq_level_count() { return 8; }
// Returns 3 with a count of 0 for a level that has no transitions.
int32_t seq_read(int32_t level, int32_t* n, uint32_t* out) {
  const auto it = g_target.seq_levels.find(level);
  *n = 0;
  if (it == g_target.seq_levels.end() || it->second.empty()) return 3;
  // The transitions are written one after another, nine words each, so two of them fill 18 words
  // of the caller's buffer.
  for (const std::vector<uint32_t>& t : it->second) out = std::copy(t.begin(), t.end(), out);
  *n = static_cast<int32_t>(it->second.size());
  return 0;
}
int32_t seq_read_status(int32_t* s) {
  *s = g_target.seq_status;
  return 0;
}
// Latches are numbered 1 and 2, and the number is used directly as the index; others are refused
// with -1.
int32_t seq_set_latch(int32_t latch, const uint32_t* pair) {
  if (latch < 1 || latch > 2) return -1;
  std::copy(pair, pair + 2, g_target.latches[latch]);
  return 0;
}
// A latch counts as set when either of its words is nonzero, so one set to a pair of zeros reads
// as not set and gives 4.
int32_t seq_read_latch(int32_t latch, uint32_t* pair) {
  if (latch < 1 || latch > 2 || (g_target.latches[latch][0] | g_target.latches[latch][1]) == 0) return 4;
  std::copy(g_target.latches[latch], g_target.latches[latch] + 2, pair);
  return 0;
}
// The time is given whether or not the latch is set.
int32_t seq_read_latch_time(int32_t latch, uint32_t* time) {
  if (latch < 1 || latch > 2) return -1;
  std::copy(g_target.latch_times[latch], g_target.latch_times[latch] + 2, time);
  return 0;
}
// Latch 0 cancels both.
int32_t seq_cancel_latch(int32_t latch) {
  if (latch == 0) {
    // Clears six words, the rows 0 to 2 of two words each. Latch 0 succeeds even when neither
    // latch is set, whereas cancelling a single unset latch gives 4.
    std::fill(&g_target.latches[0][0], &g_target.latches[0][0] + 6, 0u);
    return 0;
  }
  if (latch < 1 || latch > 2 || (g_target.latches[latch][0] | g_target.latches[latch][1]) == 0) return 4;
  g_target.latches[latch][0] = g_target.latches[latch][1] = 0;
  return 0;
}
// Reports no hits in any of the nine counters, whatever the first argument.
int32_t seq_read_hits(int32_t, uint32_t* counts) {
  std::fill(counts, counts + 9, 0u);
  return 0;
}
int32_t set_trig_mode(int32_t m) {
  note("EnvSetTrigMode(" + std::to_string(m) + ")");
  g_target.trig_mode = m;
  return 0;
}
int32_t read_trig_mode(int32_t* m) {
  *m = g_target.trig_mode;
  return 0;
}
int32_t set_break_mode(int32_t m) {
  note("EvtSetBreakMode(" + std::to_string(m) + ")");
  g_target.break_mode = m;
  return 0;
}
int32_t read_break_mode(int32_t* m) {
  *m = g_target.break_mode;
  return 0;
}
int32_t seq_get_delay(uint16_t* n) {
  *n = g_target.seq_delay;
  return 0;
}
// Writes word 1 only; the other words of the caller's buffer are left as they were.
int32_t read_mon_info(int32_t* info) {
  info[1] = g_target.monitor_info1;
  return 0;
}
// The number of channels is the length of the list, so a test chooses it by sizing ram_channels.
int32_t ram_max_channel() { return static_cast<int32_t>(g_target.ram_channels.size()); }
// The call is logged before the channel is checked, so a refused channel still appears in the log.
int32_t ram_set(int32_t c, const deb_addr* a, int32_t size) {
  note("RamChkSetAddr(" + std::to_string(c) + "," + hex(a->address) + "," + std::to_string(size) + ")");
  if (c < 0 || c >= ram_max_channel()) return -1;
  g_target.ram_channels[size_t(c)] = {a->address, size};
  return 0;
}
// A negative size marks a channel as free; a free channel and one out of range both give 4.
int32_t ram_get(int32_t c, deb_addr* a, int32_t* size) {
  if (c < 0 || c >= ram_max_channel() || g_target.ram_channels[size_t(c)].second < 0) return 4;
  *a = {g_target.ram_channels[size_t(c)].first, 0, 0};
  *size = g_target.ram_channels[size_t(c)].second;
  return 0;
}
// Frees the channel by setting its size to -1, which ram_get looks for. A channel out of range is
// logged and otherwise ignored, with 0 as the answer.
int32_t ram_cancel(int32_t c) {
  note("RamChkCancelAddr(" + std::to_string(c) + ")");
  if (c >= 0 && c < ram_max_channel()) g_target.ram_channels[size_t(c)] = {0, -1};
  return 0;
}
int32_t ram_enable() { return logged("RamChkEnable"); }
int32_t ram_disable() { return logged("RamChkDisable"); }
int32_t ram_interval(int32_t v) {
  note("RamChkSetInterval(" + std::to_string(v) + ")");
  return 0;
}
// Looks the number up before indexing, as indexing the map would add an entry for an unknown
// number; such a number counts 0.
int32_t pfm_read_count(int32_t n, uint32_t* count) {
  *count = g_target.pfm_counts.count(n) ? g_target.pfm_counts[n] : 0;
  return 0;
}
int32_t seq_set_delay(uint16_t n) {
  note("SeqSetDelay(" + std::to_string(n) + ")");
  return 0;
}
// Adds one entry for each place of the two name lists, pairing the name with the template function
// of the same index. A name added to a list is therefore exported without further change.
template <size_t... W, size_t... N>
void add_logged(std::vector<FakeExport>& v, std::index_sequence<W...>, std::index_sequence<N...>) {
  (v.push_back({kLoggedWord[W], reinterpret_cast<void*>(&logged_word<W>)}), ...);
  (v.push_back({kLoggedNone[N], reinterpret_cast<void*>(&logged_none<N>)}), ...);
}

// Brings functions of different signatures to one pointer type, so that they fit in one table.
template <class F>
void* as_slot(F* f) {
  return reinterpret_cast<void*>(f);
}

// Built on the first call and then shared. A new fake must be listed here under its export name,
// or the engine will find its slot empty.
const std::vector<FakeExport>& fakes() {
  static std::vector<FakeExport> v = {
      {"WvdiDllGetArchInformation", as_slot(arch_information)},
      {"WvdiDllGetDebInformation", as_slot(deb_information)},
      {"WvdiDllInitialize", as_slot(dll_initialize)},
      {"WvdiEnvGetMonitorID", as_slot(monitor_id)},
      {"WvdiEnvGetChip", as_slot(get_chip)},
      {"Wvdi16EnvReadFPGAInfo", as_slot(fpga_info)},
      {"WvdiEnvSetChip", as_slot(set_chip)},
      {"WvdiInitialize", as_slot(initialize)},
      {"WvdiInitOpen", as_slot(init_open)},
      {"WvdiInitIsDebugSession", as_slot(is_debug_session)},
      {"WvdiRegReadAll", as_slot(reg_read_all)},
      {"WvdiRegRead", as_slot(reg_read)},
      {"WvdiRegReadPS", as_slot(reg_read_ps)},
      {"WvdiRegWrite", as_slot(reg_write)},
      {"WvdiMemGetReadCnt", as_slot(read_count)},
      {"WvdiMemGetFillCnt", as_slot(fill_count)},
      {"WvdiMemGetMoveCnt", as_slot(move_count)},
      {"WvdiMemGetCompareCnt", as_slot(compare_count)},
      {"WvdiMemGetSearchCnt", as_slot(search_count)},
      {"WvdiMemRead", as_slot(mem_read)},
      {"WvdiMemWrite", as_slot(mem_write)},
      {"WvdiMemFill", as_slot(mem_fill)},
      {"WvdiMemMove", as_slot(mem_move)},
      {"WvdiMemCompare", as_slot(mem_compare)},
      {"WvdiMemSearch", as_slot(mem_search)},
      {"WvdiChangeInfGetRegister", as_slot(zero)},
      {"WvdiChangeInfSetRegister", as_slot(set_register_changed)},
      {"WvdiChangeInfSetMemory", as_slot(set_memory_changed)},
      {"WvdiBrkSetSoft", as_slot(brk_set_soft)},
      {"WvdiBrkSetHard", as_slot(brk_set_hard)},
      {"WvdiBrkSetData", as_slot(brk_set_data)},
      {"WvdiBrkCancelSoft", as_slot(brk_cancel_soft)},
      {"WvdiBrkCancelHard", as_slot(brk_cancel_hard)},
      {"WvdiBrkCancelData", as_slot(brk_cancel_data)},
      {"WvdiBrkGetSoftBreakMax", as_slot(soft_max)},
      {"WvdiBrkGetDBreakMax", as_slot(dbreak_max)},
      {"WvdiBrkGetHitCountOfSoftBreak", as_slot(hit_count)},
      {"WvdiBrkGetHitCountOfDataBreak", as_slot(hit_count)},
      {"Wvdi16EvtSet", as_slot(evt_set)},
      {"Wvdi16EvtSetDataEvent", as_slot(evt_set_data)},
      {"Wvdi16EvtCancel", as_slot(evt_cancel)},
      {"Wvdi16EvtCancelDataEvent", as_slot(evt_cancel_data)},
      {"Wvdi16EvtRead", as_slot(evt_read)},
      {"Wvdi16EvtReadDataEvent", as_slot(evt_read_data)},
      {"Wvdi16EvtGetCodeMaxNumber", as_slot(evt_code_max)},
      {"Wvdi16EvtGetDataEventMaxNumber", as_slot(evt_data_max)},
      {"Wvdi16EvtReadMode", as_slot(evt_read_mode)},
      {"Wvdi16EvtSetMode", as_slot(evt_set_mode)},
      {"WvdiExecGoMCU", as_slot(go)},
      {"WvdiExecStepMCU", as_slot(step)},
      {"WvdiExecStepOverMCU", as_slot(step_over)},
      {"WvdiExecAbortMCU", as_slot(abort_mcu)},
      {"WvdiExecOneMCU", as_slot(one_mcu)},
      {"WvdiExecReadStatusMCU", as_slot(read_status)},
      {"WvdiExecChkStepGo", as_slot(chk_step_go)},
      {"WvdiExecChkStepOver", as_slot(chk_step_over)},
      {"WvdiExecGetStepRange", as_slot(get_step_range)},
      {"WvdiExecSetStepRange", as_slot(set_step_range)},
      {"WvdiExecPermitToAccessTargetResource", as_slot(permit)},
      {"WvdiExecForbidToAccessTragetResource", as_slot(forbid)},
      {"WvdiExecInit", as_slot(exec_init)},
      {"WvdiDecodeInsLen", as_slot(insn_len)},
      {"WvdiDecodeDisasm", as_slot(disasm)},
      {"WvdiEnvGetSendLength", as_slot(send_length)},
      {"WvdiEnvGetReceiveLength", as_slot(receive_length)},
      {"Wvdi16EnvReadCovMemMode", as_slot(cov_memory_mode)},
      {"WvdiEnvSendCommand", as_slot(send_command)},
      {"WvdiEnvReadTimer", as_slot(read_timer)},
      {"WvdiEnvClearTimer", as_slot(clear_timer)},
      {"WvdiEnvReadTimerScale", as_slot(read_timer_scale)},
      {"WvdiEnvSetTimerScale", as_slot(set_timer_scale)},
      {"Wvdi16EnvReadRunMode", as_slot(read_run_mode)},
      {"Wvdi16TrcReadStatus", as_slot(trc_read_status)},
      {"Wvdi16TrcSortStatus", as_slot(trc_sort_status)},
      {"Wvdi16TrcRead", as_slot(trc_read)},
      {"Wvdi16TrcSearch", as_slot(trc_search)},
      {"Wvdi16TrcSearchInstruction", as_slot(trc_search)},
      {"Wvdi16TrcReadInstruction", as_slot(trc_read_instruction)},
      {"Wvdi16TrcReadMulti", as_slot(trc_read_multi)},
      {"Wvdi16TrcReadMultiTraceSize", as_slot(trc_multi_size)},
      {"Wvdi16TrcSetControl", as_slot(trc_set_control)},
      {"Wvdi16TrcReadControl", as_slot(trc_read_control)},
      {"Wvdi16TrcReadTraceDataBufFlag", as_slot(trc_buffer_flag)},
      {"Wvdi16TrcClear", as_slot(trc_clear)},
      {"WvdiTrcGetExtTraceBoard", as_slot(trc_ext_board)},
      {"Wvdi16TrcReadIceData", as_slot(trc_read_ice)},
      {"WvdiTriggerSetPfm", as_slot(pfm_set)},
      {"WvdiTriggerCancelPfm", as_slot(pfm_cancel)},
      {"Wvdi16BreakMapRead", as_slot(break_map_read)},
      {"Wvdi16PfmReadTime", as_slot(pfm_read_time)},
      {"Wvdi16PfmSearchTime", as_slot(pfm_search_time)},
      {"Wvdi16BreakMapSet", as_slot(break_map_set)},
      {"Wvdi16EnvSetPowerONDebugMode", as_slot(set_power_on)},
      {"Wvdi16EnvSetAutoWait", as_slot(set_auto_wait)},
      {"WvdiEnvSetPortAddr", as_slot(port_set)},
      {"WvdiEnvClrPortAddr", as_slot(port_clear)},
      {"WvdiEnvInitPort", as_slot(port_init)},
      {"WvdiEnvReadILMax", as_slot(ilm_max)},
      {"WvdiEnvReadILMSft", as_slot(ilm_shift)},
      {"WvdiEnvGetInterrupt", as_slot(get_interrupt)},
      {"WvdiEnvCheckILM", as_slot(check_ilm)},
      {"WvdiEnvSetHitInterrupt", as_slot(set_hit_interrupt)},
      {"Wvdi16CPUReadResetVector", as_slot(read_reset_vector)},
      {"Wvdi16MemCopyUserMemory", as_slot(copy_user_memory)},
      {"Wvdi16MemCompareUserMemory", as_slot(compare_user_memory)},
      {"Wvdi16TrcSetTraceFilter", as_slot(trc_set_filter)},
      {"Wvdi16TrcSetTrcDelay", as_slot(trc_set_delay)},
      {"Wvdi16TrcSetMultiTraceSize", as_slot(trc_set_multi_size)},
      {"WvdiMapSet", as_slot(map_set)},
      {"WvdiMapClear", as_slot(map_clear)},
      {"WvdiMapRead", as_slot(map_read)},
      {"WvdiMapChkGuard", as_slot(map_chk_guard)},
      {"WvdiMapReadEmlMaxCount", as_slot(map_eml_max)},
      {"WvdiMapReadUserMaxCount", as_slot(map_user_max)},
      {"WvdiMapReadEmlCount", as_slot(map_eml_count)},
      {"WvdiMapReadUserCount", as_slot(map_user_count)},
      {"Wvdi16CovCheckArea", as_slot(cov_check_area)},
      {"Wvdi16CovInitArea", as_slot(cov_init_area)},
      {"Wvdi16CovSetArea", as_slot(cov_set_area)},
      {"WvdiCommFrame", as_slot(comm_frame)},
      {"Wvdi16CovClearData", as_slot(cov_clear_data)},
      {"Wvdi16CovReadData", as_slot(cov_read_data)},
      {"Wvdi16CovReadCount", as_slot(cov_read_count)},
      {"Wvdi16CovWriteData", as_slot(cov_write_data)},
      {"Wvdi16SeqSetDelay", as_slot(seq_set_delay)},
      {"Wvdi16SeqSet", as_slot(seq_set)},
      {"Wvdi16SeqReadLevelCount", as_slot(seq_level_count)},
      {"Wvdi16SeqRead", as_slot(seq_read)},
      {"Wvdi16SeqReadStatus", as_slot(seq_read_status)},
      {"Wvdi16SeqSetLatch", as_slot(seq_set_latch)},
      {"Wvdi16SeqReadLatch", as_slot(seq_read_latch)},
      {"Wvdi16SeqReadLatchTime", as_slot(seq_read_latch_time)},
      {"Wvdi16SeqCancelLatch", as_slot(seq_cancel_latch)},
      {"Wvdi16SeqReadHitCount", as_slot(seq_read_hits)},
      {"WvdiEnvSetTrigMode", as_slot(set_trig_mode)},
      {"WvdiEnvReadTrigMode", as_slot(read_trig_mode)},
      {"Wvdi16EvtSetBreakMode", as_slot(set_break_mode)},
      {"Wvdi16EvtReadBreakMode", as_slot(read_break_mode)},
      {"Wvdi16SeqGetDelay", as_slot(seq_get_delay)},
      {"WvdiInitReadMonInf", as_slot(read_mon_info)},
      {"WvdiRamChkGetMaxChannel", as_slot(ram_max_channel)},
      {"WvdiRamChkSetAddr", as_slot(ram_set)},
      {"WvdiRamChkGetAddr", as_slot(ram_get)},
      {"WvdiRamChkCancelAddr", as_slot(ram_cancel)},
      {"WvdiRamChkEnable", as_slot(ram_enable)},
      {"WvdiRamChkDisable", as_slot(ram_disable)},
      {"WvdiRamChkSetInterval", as_slot(ram_interval)},
      {"Wvdi16PfmReadCount", as_slot(pfm_read_count)},
  };
  // A static initialiser runs once, so the logged exports are added a single time; a plain call
  // here would add them again at every bind.
  static const bool added = (add_logged(v, std::make_index_sequence<std::size(kLoggedWord)>(),
                                                std::make_index_sequence<std::size(kLoggedNone)>()), true);
  (void)added;
  return v;
}

}  // namespace

Target& target() { return g_target; }

// Connects the engine to the fakes. Names in without are left out, which lets a test play a module
// that lacks those exports.
void bind(const std::set<std::string>& without) {
  std::map<size_t, void*> slots;
  for (const FakeExport& f : fakes())
    if (!without.count(f.name)) slots[wvdi::find_export(f.name)] = f.fn;
  // The function handed over refers to the local map, so it can be used only while bind is
  // running. A slot without a fake answers null.
  WvdiWrapBind([&slots](size_t i) -> void* {
    auto it = slots.find(i);
    return it == slots.end() ? nullptr : it->second;
  });
}

// Puts the fake and the engine back to their starting state. Each global state of the engine needs
// its own line here, or what one test leaves behind shows up in the next. Nothing is bound
// afterwards, so a test that needs the target calls bind() again.
void reset_engine() {
  WvdiWrapUnbind();
  g_target = Target{};
  // These records lie outside Target, so replacing g_target does not clear them.
  for (auto& kept : g_event_records) kept.clear();
  err_clear();
  break_list_state() = BreakListState{};
  break_number_state() = BreakNumberState{};
  event_table_state() = EventTableState{};
  exec_state() = ExecState{};
  // Must come after the new ExecState, which would otherwise wipe out the prepared stop record.
  stop_status_init(&exec_state().saved);
  register_state() = RegisterState{};
  call_frame_state() = CallFrameState{};
  kernel_symbol_state() = KernelSymbolState{};
  kernel_break_state() = KernelBreakState{};
  decoder_state() = DecoderState{};
  register_display_state() = RegisterDisplayState{};
  register_file_state() = RegisterFileState{};
  display_positions() = DisplayPositions{};
  timer_state() = TimerState{};
  trc_state() = TraceState{};
  target_settings_state() = TargetSettingsState{};
  menu_words_state() = MenuWordsState{};
  cov_state() = CovState{};
  trace_settings_state() = TraceSettingsState{};
  pfm_trigger_state() = PfmTriggerState{};
  guard_list_state() = GuardListState{};
  stack_reset();
  // Numbers are read as hexadecimal unless a test changes the radix.
  radix_set(16);
  // Removes a test's host services too, so a fixture that has its own must install them after the
  // reset.
  install_host_services(nullptr);
  dbg_unload();
}

// Picks log lines by how they begin, in the order they were made, joined by "; ". "Evt" gathers
// sets and cancels alike, and "Step" would also take in StepOver. The result is empty when nothing
// matches.
std::string calls(const std::string& prefix) {
  std::string s;
  for (const std::string& e : g_target.log)
    if (e.compare(0, prefix.size(), prefix) == 0) {
      if (!s.empty()) s += "; ";
      s += e;
    }
  return s;
}

// A status for a stopped program; data is the accessed address, which matters for a data break.
// Words not named here are 0.
WvdiExecStatus stopped(uint32_t at, int32_t cause, uint32_t data) {
  WvdiExecStatus s{};
  s.word[kStopState] = kStateBreak;
  s.word[kStopAddress] = static_cast<int32_t>(at);
  s.word[kStopAccessAddress] = static_cast<int32_t>(data);
  s.word[kStopCause] = cause;
  return s;
}

// The cause is kCauseStep although the program still runs, so the engine has to go by the state
// word to tell this from a finished step.
WvdiExecStatus executing(uint32_t at) {
  WvdiExecStatus s{};
  s.word[kStopState] = kStateExecute;
  s.word[kStopAddress] = static_cast<int32_t>(at);
  s.word[kStopCause] = kCauseStep;
  return s;
}

}  // namespace fake
