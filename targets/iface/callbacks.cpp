/*
 * Keeps the debugger's callback slots for the target and calls through them. take_callback_tables
 * copies the tables into the CallbackCopies of layer_state(), and the functions in cb look their
 * slot up there at each call, so a new hand-over takes effect with the next call. Before a
 * hand-over the slots are empty and the forwarders answer -1, or null for the pointer result. Port
 * calls have a second set, port_answering, which is rebuilt from port at each hand-over and has no
 * empty slot.
 */
#include "targets/iface/callbacks.h"

#include "targets/iface/layer_state.h"

namespace wvdi {
namespace {

CallbackCopies& copies() { return layer_state().callbacks; }

template <class Table>
void copy_table(const Table* from, Table& to) {
  // Replaces the whole table, so a slot filled by an earlier hand-over does not survive a null
  // pointer or an empty slot in the new one.
  to = from ? *from : Table{};
}

// A slot's answer, or -1 for an empty slot.
template <class Fn, class... A>
int32_t forward(Fn slot, A... args) {
  // A caller cannot tell the -1 of an empty slot from a -1 the callback itself answers.
  return slot ? slot(args...) : -1;
}

template <class Fn>
void answer(Fn slot, Fn empty, Fn& to) {
  to = slot ? slot : empty;
}

// Must run after c.port has been copied, as it reads that table. Each slot is written on every
// run, filled or not. A slot added to DebPortCallbacks needs its own line here, or its
// port_answering entry keeps what it held before.
void answer_empty_port_slots(CallbackCopies& c) {
  const DebPortCallbacks& p = c.port;
  const DebPortCallbacks& e = kEmptyPortAnswers;
  DebPortCallbacks& a = c.port_answering;
  answer(p.take_interrupt_request, e.take_interrupt_request, a.take_interrupt_request);
  answer(p.ack_interrupt, e.ack_interrupt, a.ack_interrupt);
  answer(p.advance_cycles, e.advance_cycles, a.advance_cycles);
  answer(p.count_down_timers, e.count_down_timers, a.count_down_timers);
  answer(p.cycles_to_next_event, e.cycles_to_next_event, a.cycles_to_next_event);
  answer(p.hold_flag, e.hold_flag, a.hold_flag);
  answer(p.port_access, e.port_access, a.port_access);
}

}  // namespace

bool take_callback_tables(const DebuggerCallbackTables* tables) {
  // Tested before anything is touched, so a null record leaves the copies of an earlier hand-over
  // in force.
  if (!tables) return false;
  CallbackCopies& c = copies();
  copy_table(tables->brk, c.brk);
  copy_table(tables->reg, c.reg);
  copy_table(tables->error, c.error);
  copy_table(tables->output, c.output);
  copy_table(tables->progress, c.progress);
  copy_table(tables->info, c.info);
  copy_table(tables->port, c.port);
  // Guarded here instead of going through copy_table, which would empty the spare slots for a null
  // pointer.
  if (tables->spare) c.spare = *tables->spare;
  answer_empty_port_slots(c);
  return true;
}

// The fresh value brings port_answering back to kEmptyPortAnswers through its member initialiser,
// so callers of that set still find a callable slot.
void forget_callback_tables() { copies() = CallbackCopies{}; }

namespace cb {

int32_t brk_test_address(const deb_addr* a) { return forward(copies().brk.test_address, a); }
int32_t brk_set(const DebBreakRecord* r) { return forward(copies().brk.set, r); }
int32_t brk_cancel(const DebBreakRecord* r) { return forward(copies().brk.cancel, r); }
int32_t brk_set_code(const DebBreakRecord* r, int32_t kind) { return forward(copies().brk.set_code, r, kind); }

int32_t reg_read(int32_t id, uint32_t* value) { return forward(copies().reg.read, id, value); }
int32_t reg_read_pc(uint32_t* value) { return forward(copies().reg.read_pc, value); }
int32_t reg_slot2() { return forward(copies().reg.slot2); }
int32_t reg_slot3() { return forward(copies().reg.slot3); }
int32_t reg_slot4() { return forward(copies().reg.slot4); }
int32_t reg_slot5() { return forward(copies().reg.slot5); }
// Written out because forward answers int32_t, which could neither carry a pointer nor give null
// for an empty slot.
uint32_t* reg_value_array() { return copies().reg.value_array ? copies().reg.value_array() : nullptr; }

int32_t err_push(uint32_t number) { return forward(copies().error.push, number); }
int32_t err_push_text(uint32_t number, const char* text) { return forward(copies().error.push_text, number, text); }
int32_t err_push_value(uint32_t number, const void* v) { return forward(copies().error.push_value, number, v); }
int32_t err_noop(int32_t word) { return forward(copies().error.noop, word); }
int32_t err_clear() { return forward(copies().error.clear); }
int32_t err_remove(int32_t index) { return forward(copies().error.remove, index); }
int32_t err_count() { return forward(copies().error.count); }

int32_t out_message(const char* text) { return forward(copies().output.message, text); }
int32_t out_slot1() { return forward(copies().output.slot1); }
int32_t out_line(const char* text) { return forward(copies().output.line, text); }

int32_t progress_check_abort() { return forward(copies().progress.check_abort); }
int32_t progress_advance(int32_t count) { return forward(copies().progress.advance, count); }
int32_t progress_close() { return forward(copies().progress.close); }
int32_t progress_set_total(int32_t count) { return forward(copies().progress.set_total, count); }
int32_t progress_download(int32_t a, int32_t b, int32_t c) { return forward(copies().progress.download, a, b, c); }

int32_t info_statement_range(const deb_addr* a, DebStatementRange* r) {
  return forward(copies().info.statement_range, a, r);
}
int32_t info_line_start_of_address(const deb_addr* a, DebSourcePosition* p) {
  return forward(copies().info.line_start_of_address, a, p);
}
int32_t info_source_pos_of_address(DebSourcePosition* p, const deb_addr* a, int32_t nearest) {
  return forward(copies().info.source_pos_of_address, p, a, nearest);
}
int32_t info_symbol_text_of_address(const uint32_t* a, char* text) {
  return forward(copies().info.symbol_text_of_address, a, text);
}
int32_t info_address_of_source_pos(const DebSourcePosition* p, deb_addr* a, uint32_t* attribute) {
  return forward(copies().info.address_of_source_pos, p, a, attribute);
}
int32_t info_map_changed(int32_t flag) { return forward(copies().info.map_changed, flag); }

int32_t port_take_interrupt_request() { return forward(copies().port.take_interrupt_request); }
int32_t port_ack_interrupt(int32_t entry) { return forward(copies().port.ack_interrupt, entry); }
int32_t port_advance_cycles(uint32_t cycles) { return forward(copies().port.advance_cycles, cycles); }
int32_t port_count_down_timers(uint32_t cycles) { return forward(copies().port.count_down_timers, cycles); }
int32_t port_cycles_to_next_event() { return forward(copies().port.cycles_to_next_event); }
int32_t port_hold_flag() { return forward(copies().port.hold_flag); }
int32_t port_access(const deb_addr* a, int32_t direction, int32_t size_code, uint32_t cycles) {
  return forward(copies().port.port_access, a, direction, size_code, cycles);
}

int32_t spare_slot0() { return forward(copies().spare.slot[0]); }
int32_t spare_slot1() { return forward(copies().spare.slot[1]); }
int32_t spare_slot2() { return forward(copies().spare.slot[2]); }
int32_t spare_slot3() { return forward(copies().spare.slot[3]); }
int32_t spare_slot4() { return forward(copies().spare.slot[4]); }

}  // namespace cb
}  // namespace wvdi
