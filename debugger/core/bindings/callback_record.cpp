#include "debugger/core/bindings/callback_record.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/breaks/break_table.h"
#include "debugger/engine/debug_info/callback_info.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/target/target_settings.h"

namespace dbg {
namespace {

// The error table's slots in the target's types.
int32_t push(uint32_t number) { return err_push(number); }
int32_t push_text(uint32_t number, const char* text) { return err_push_text(number, text); }
// The targets hand the address record of the access that failed; its
// address is the message's value.
int32_t push_value(uint32_t number, const void* three_words) {
  deb_addr a{};
  if (three_words) a = *static_cast<const deb_addr*>(three_words);
  return err_push_value(number, i64_from_uint(a.address));
}
int32_t clear() {
  err_clear();
  return 0;
}

int32_t read_register(int32_t id, uint32_t* value) { return reg_read(static_cast<uint32_t>(id), value); }
inline constexpr uint32_t kRegPc = 6;
int32_t read_pc(uint32_t* value) { return reg_read(kRegPc, value); }

const CallbackRecordServices* g_services = nullptr;
int32_t output_message(const char* text) {
  const CallbackRecordServices* s = g_services;
  return s && s->message && text ? s->message(text) : 0;
}
int32_t output_line(const char* text) {
  const CallbackRecordServices* s = g_services;
  return s && s->line && text ? s->line(text) : 0;
}
int32_t progress_monitor_load(int32_t count, int32_t wait, int32_t word) {
  const CallbackRecordServices* s = g_services;
  return s && s->monitor_load ? s->monitor_load(count, wait, word) : 0;
}
// A simulator calls it after it set its memory map up again: the breaks
// go back into the target, then the port simulation's entries.
int32_t map_changed(int32_t flag) {
  if (flag != 0) return 0;
  if (const int32_t r = tgt_map_changed(0); r != 0) return r;
  const CallbackRecordServices* s = g_services;
  return s && s->reapply_ports ? s->reapply_ports() : 0;
}

int32_t progress_advance(int32_t count) { return DebProgressStep(count); }
int32_t progress_close() {
  DebProgressEnd();
  return 0;
}
int32_t progress_set_total(int32_t total) {
  DebProgressSetRange(total);
  return 0;
}

// The port table as it answers while the session simulates no port, no
// external interrupt and no timer: nothing is requested, nothing stops
// the run. A target steps on these answers at every instruction.
inline constexpr uint32_t kErrInterruptNumber = 769;
int32_t no_interrupt_request() { return -1; }
int32_t no_ack_interrupt(int32_t entry) {
  return entry < 0 || entry > ArchInfoGetRegisterCount() ? err_push(kErrInterruptNumber) : 0;
}
int32_t no_advance_cycles(uint32_t) { return 0; }
int32_t no_count_down_timers(uint32_t) { return 1; }
int32_t no_cycles_to_next_event() { return 0; }
int32_t no_hold_flag() { return 1; }
int32_t no_port_access(const deb_addr*, int32_t, int32_t, uint32_t) { return 0; }

// The session's simulation, when one is installed; the targets keep the
// table's slots, so the slots stay and forward.
const DebPortCallbacks* g_port_session = nullptr;
template <auto Member, auto Fallback, typename... A>
int32_t forward(A... a) {
  const DebPortCallbacks* s = g_port_session;
  return s && s->*Member ? (s->*Member)(a...) : Fallback(a...);
}
int32_t take_interrupt_request() { return forward<&DebPortCallbacks::take_interrupt_request, no_interrupt_request>(); }
int32_t ack_interrupt(int32_t entry) { return forward<&DebPortCallbacks::ack_interrupt, no_ack_interrupt>(entry); }
int32_t advance_cycles(uint32_t c) { return forward<&DebPortCallbacks::advance_cycles, no_advance_cycles>(c); }
int32_t count_down_timers(uint32_t c) { return forward<&DebPortCallbacks::count_down_timers, no_count_down_timers>(c); }
int32_t cycles_to_next_event() { return forward<&DebPortCallbacks::cycles_to_next_event, no_cycles_to_next_event>(); }
int32_t hold_flag() { return forward<&DebPortCallbacks::hold_flag, no_hold_flag>(); }
int32_t port_access(const deb_addr* a, int32_t d, int32_t s, uint32_t c) {
  return forward<&DebPortCallbacks::port_access, no_port_access>(a, d, s, c);
}

struct CallbackRecordState {
  DebBreakCallbacks brk{};
  DebRegisterCallbacks reg{};
  DebErrorCallbacks error{};
  DebOutputCallbacks output{};
  DebProgressCallbacks progress{};
  DebInfoCallbacks info{};
  DebPortCallbacks port{};
  DebuggerCallbackTables record{};
};
CallbackRecordState g_callbacks;

}  // namespace

void set_port_simulation(const DebPortCallbacks* session) { g_port_session = session; }
void set_callback_services(const CallbackRecordServices* services) { g_services = services; }

const DebuggerCallbackTables& fill_callback_record() {
  CallbackRecordState& c = g_callbacks;
  c.brk = {brk_test_address, brk_table_set, brk_table_cancel, brk_table_set_run_control};
  c.reg = DebRegisterCallbacks{};
  c.reg.read = read_register;
  c.reg.read_pc = read_pc;
  c.reg.value_array = reg_values;
  c.error = {push, push_text, push_value, err_ignore, clear, err_remove, err_count};
  c.output = {output_message, nullptr, output_line};
  c.progress = {DebProgressCheckAbort, progress_advance, progress_close, progress_set_total, progress_monitor_load};
  c.info = {cb_statement_range,        cb_line_start_of_address,  cb_source_pos_of_address,
            cb_symbol_text_of_address, cb_address_of_source_pos, map_changed};
  c.port = {take_interrupt_request, ack_interrupt,  advance_cycles, count_down_timers,
            cycles_to_next_event,   hold_flag,      port_access};
  c.record = {&c.brk, &c.reg, &c.error, &c.output, &c.progress, &c.info, &c.port, nullptr, {}};
  return c.record;
}

}  // namespace dbg
