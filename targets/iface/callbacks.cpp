#include "targets/iface/callbacks.h"


namespace wvdi {
namespace {

// The copies live from load to unload; nothing fills them before the
// debugger hands its tables over.
struct CallbackCopies {
  DebBreakCallbacks brk;
  DebRegisterCallbacks reg;
  DebErrorCallbacks error;
  DebOutputCallbacks output;
  DebProgressCallbacks progress;
  DebInfoCallbacks info;
  DebPortCallbacks port;
  DebSpareCallbacks spare;
};
constinit CallbackCopies g_copies{};

static_assert(sizeof(CallbackCopies) == kForwarderCount * sizeof(void*), "one forwarder per slot");

template <class Table>
void copy_table(const Table* from, Table& to) {
  to = from ? *from : Table{};
}

// A slot's answer, or -1 for an empty slot.
template <class Fn, class... A>
int32_t forward(Fn slot, A... args) {
  return slot ? slot(args...) : -1;
}

}  // namespace

bool take_callback_tables(const DebuggerCallbackTables* tables) {
  if (!tables) return false;
  copy_table(tables->brk, g_copies.brk);
  copy_table(tables->reg, g_copies.reg);
  copy_table(tables->error, g_copies.error);
  copy_table(tables->output, g_copies.output);
  copy_table(tables->progress, g_copies.progress);
  copy_table(tables->info, g_copies.info);
  copy_table(tables->port, g_copies.port);
  if (tables->spare) g_copies.spare = *tables->spare;
  return true;
}

void forget_callback_tables() { g_copies = CallbackCopies{}; }

namespace cb {

int32_t brk_test_address(const deb_addr* a) { return forward(g_copies.brk.test_address, a); }
int32_t brk_set(const DebBreakRecord* r) { return forward(g_copies.brk.set, r); }
int32_t brk_cancel(const DebBreakRecord* r) { return forward(g_copies.brk.cancel, r); }
int32_t brk_set_code(const DebBreakRecord* r, int32_t kind) { return forward(g_copies.brk.set_code, r, kind); }

int32_t reg_read(int32_t id, uint32_t* value) { return forward(g_copies.reg.read, id, value); }
int32_t reg_read_pc(uint32_t* value) { return forward(g_copies.reg.read_pc, value); }
int32_t reg_slot2() { return forward(g_copies.reg.slot2); }
int32_t reg_slot3() { return forward(g_copies.reg.slot3); }
int32_t reg_slot4() { return forward(g_copies.reg.slot4); }
int32_t reg_slot5() { return forward(g_copies.reg.slot5); }
uint32_t* reg_value_array() { return g_copies.reg.value_array ? g_copies.reg.value_array() : nullptr; }

int32_t err_push(uint32_t number) { return forward(g_copies.error.push, number); }
int32_t err_push_text(uint32_t number, const char* text) { return forward(g_copies.error.push_text, number, text); }
int32_t err_push_value(uint32_t number, const void* v) { return forward(g_copies.error.push_value, number, v); }
int32_t err_noop(int32_t word) { return forward(g_copies.error.noop, word); }
int32_t err_clear() { return forward(g_copies.error.clear); }
int32_t err_remove(int32_t index) { return forward(g_copies.error.remove, index); }
int32_t err_count() { return forward(g_copies.error.count); }

int32_t out_message(const char* text) { return forward(g_copies.output.message, text); }
int32_t out_slot1() { return forward(g_copies.output.slot1); }
int32_t out_line(const char* text) { return forward(g_copies.output.line, text); }

int32_t progress_check_abort() { return forward(g_copies.progress.check_abort); }
int32_t progress_advance(int32_t count) { return forward(g_copies.progress.advance, count); }
int32_t progress_close() { return forward(g_copies.progress.close); }
int32_t progress_set_total(int32_t count) { return forward(g_copies.progress.set_total, count); }
int32_t progress_download(int32_t a, int32_t b, int32_t c) { return forward(g_copies.progress.download, a, b, c); }

int32_t info_statement_range(const deb_addr* a, DebStatementRange* r) {
  return forward(g_copies.info.statement_range, a, r);
}
int32_t info_line_start_of_address(const deb_addr* a, DebSourcePosition* p) {
  return forward(g_copies.info.line_start_of_address, a, p);
}
int32_t info_source_pos_of_address(DebSourcePosition* p, const deb_addr* a, int32_t nearest) {
  return forward(g_copies.info.source_pos_of_address, p, a, nearest);
}
int32_t info_symbol_text_of_address(const uint32_t* a, char* text) {
  return forward(g_copies.info.symbol_text_of_address, a, text);
}
int32_t info_address_of_source_pos(const DebSourcePosition* p, deb_addr* a, uint32_t* attribute) {
  return forward(g_copies.info.address_of_source_pos, p, a, attribute);
}
int32_t info_map_changed(int32_t flag) { return forward(g_copies.info.map_changed, flag); }

int32_t port_take_interrupt_request() { return forward(g_copies.port.take_interrupt_request); }
int32_t port_ack_interrupt(int32_t entry) { return forward(g_copies.port.ack_interrupt, entry); }
int32_t port_advance_cycles(uint32_t cycles) { return forward(g_copies.port.advance_cycles, cycles); }
int32_t port_count_down_timers(uint32_t cycles) { return forward(g_copies.port.count_down_timers, cycles); }
int32_t port_cycles_to_next_event() { return forward(g_copies.port.cycles_to_next_event); }
int32_t port_hold_flag() { return forward(g_copies.port.hold_flag); }
int32_t port_access(const deb_addr* a, int32_t direction, int32_t size_code, uint32_t cycles) {
  return forward(g_copies.port.port_access, a, direction, size_code, cycles);
}

int32_t spare_slot0() { return forward(g_copies.spare.slot[0]); }
int32_t spare_slot1() { return forward(g_copies.spare.slot[1]); }
int32_t spare_slot2() { return forward(g_copies.spare.slot[2]); }
int32_t spare_slot3() { return forward(g_copies.spare.slot[3]); }
int32_t spare_slot4() { return forward(g_copies.spare.slot[4]); }

}  // namespace cb
}  // namespace wvdi
