// The target's copies of the debugger's callback tables and one forwarder
// per slot. The debugger's tables are read once, when they are handed
// over; every later call goes through the copies, which live in the
// module's Target object (layer_state.h).
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

namespace wvdi {

// What an empty port slot answers, as a slot: -1, as the forwarders do.
namespace empty_port {
inline int32_t take_interrupt_request() { return -1; }
inline int32_t ack_interrupt(int32_t) { return -1; }
inline int32_t advance_cycles(uint32_t) { return -1; }
inline int32_t count_down_timers(uint32_t) { return -1; }
inline int32_t cycles_to_next_event() { return -1; }
inline int32_t hold_flag() { return -1; }
inline int32_t port_access(const deb_addr*, int32_t, int32_t, uint32_t) { return -1; }
}  // namespace empty_port
inline constexpr DebPortCallbacks kEmptyPortAnswers{
    empty_port::take_interrupt_request, empty_port::ack_interrupt,        empty_port::advance_cycles,
    empty_port::count_down_timers,      empty_port::cycles_to_next_event, empty_port::hold_flag,
    empty_port::port_access};

// The copies, empty until the debugger hands its tables over.
struct CallbackCopies {
  DebBreakCallbacks brk;
  DebRegisterCallbacks reg;
  DebErrorCallbacks error;
  DebOutputCallbacks output;
  DebProgressCallbacks progress;
  DebInfoCallbacks info;
  DebPortCallbacks port;
  DebSpareCallbacks spare;
  // The port slots with every empty one filled by its kEmptyPortAnswers
  // stand-in, kept with port: a caller that makes several port calls an
  // instruction calls these without a test of each slot.
  DebPortCallbacks port_answering = kEmptyPortAnswers;
};

// Copies the slots of the tables the record points to. Words 0 to 6 are
// taken every time (a null word leaves that table's slots empty); the
// spare table only when word 7 is not null, so a record without one keeps
// the spare slots of an earlier hand-over. False for a null record.
bool take_callback_tables(const DebuggerCallbackTables* tables);

// Forgets every slot, spare ones included, as at load time.
void forget_callback_tables();

// Each forwarder passes its arguments to its slot unchanged and returns
// the slot's answer. A debugger fills every slot a target calls; a slot
// left empty answers -1 (a null pointer for a pointer result) instead of
// being called.
namespace cb {

int32_t brk_test_address(const deb_addr* address);
int32_t brk_set(const DebBreakRecord* record);
int32_t brk_cancel(const DebBreakRecord* record);
int32_t brk_set_code(const DebBreakRecord* record, int32_t kind);

int32_t reg_read(int32_t id, uint32_t* value);
int32_t reg_read_pc(uint32_t* value);
int32_t reg_slot2();
int32_t reg_slot3();
int32_t reg_slot4();
int32_t reg_slot5();
uint32_t* reg_value_array();

int32_t err_push(uint32_t number);
int32_t err_push_text(uint32_t number, const char* text);
int32_t err_push_value(uint32_t number, const void* three_words);
int32_t err_noop(int32_t word);
int32_t err_clear();
int32_t err_remove(int32_t index);
int32_t err_count();

int32_t out_message(const char* text);
int32_t out_slot1();
int32_t out_line(const char* text);

int32_t progress_check_abort();
int32_t progress_advance(int32_t count);
int32_t progress_close();
int32_t progress_set_total(int32_t count);
int32_t progress_download(int32_t a, int32_t b, int32_t c);

int32_t info_statement_range(const deb_addr* address, DebStatementRange* range);
int32_t info_line_start_of_address(const deb_addr* address, DebSourcePosition* position);
int32_t info_source_pos_of_address(DebSourcePosition* position, const deb_addr* address, int32_t nearest);
int32_t info_symbol_text_of_address(const uint32_t* address, char* text);
int32_t info_address_of_source_pos(const DebSourcePosition* position, deb_addr* address, uint32_t* attribute);
int32_t info_map_changed(int32_t flag);

int32_t port_take_interrupt_request();
int32_t port_ack_interrupt(int32_t entry);
int32_t port_advance_cycles(uint32_t cycles);
int32_t port_count_down_timers(uint32_t cycles);
int32_t port_cycles_to_next_event();
int32_t port_hold_flag();
int32_t port_access(const deb_addr* address, int32_t direction, int32_t size_code, uint32_t cycles);

int32_t spare_slot0();
int32_t spare_slot1();
int32_t spare_slot2();
int32_t spare_slot3();
int32_t spare_slot4();

}  // namespace cb

// Number of forwarders above, one per slot of the eight tables.
inline constexpr int kForwarderCount = 44;
static_assert(sizeof(CallbackCopies) == kForwarderCount * sizeof(void*) + sizeof(DebPortCallbacks),
              "one forwarder per slot");

}  // namespace wvdi
