// Target memory, registers, software breaks and the cycle timer through
// the ROM monitor's own commands. Nothing here runs while the program
// does: the monitor answers no command then.
#include <algorithm>
#include <cstring>
#include <vector>

#include "targets/emu/command.h"
#include "targets/emu/monitor/state.h"
#include "targets/emu/reply_check.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"

using emu::Command;
using namespace mon;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr uint32_t kErrNoSlot = 275;
inline constexpr uint32_t kTop = wvdi::kAddressMask;
inline constexpr int kCommandRoom = 32;
inline constexpr int32_t kSearchFound = 2;

// The element width of a size index: 0-2 and again 3-5.
int element_size(int32_t size) { return size >= 0 && size <= 5 ? 1 << (size % 3) : 0; }

bool refused_while_running() {
  if (!wvdi::is_running()) return false;
  wvdi::cb::err_push(kErrWhileRunning);
  return true;
}

// Elements travel most significant byte first; the caller's buffers hold
// them least significant byte first.
void reverse_elements(const uint8_t* from, uint8_t* to, uint32_t count, int size) {
  for (uint32_t i = 0; i < count; ++i)
    for (int k = 0; k < size; ++k) to[i * size + k] = from[i * size + (size - 1 - k)];
}

int frame_limits(int* send, int* receive) {
  int s = 0, r = 0;
  TransGetFrameLimits(&s, &r);
  *send = std::max(s, kCommandRoom + 4);
  *receive = std::max(r, kCommandRoom + 4);
  return 0;
}

// One read command of count elements; *got the elements that came.
int read_block(uint32_t address, int32_t size, uint16_t count, uint8_t* out, uint16_t* got) {
  const int unit = element_size(size);
  Command c(0x06, 0, 8);
  c.be32(1, address).byte(5, static_cast<uint8_t>(size)).be16(6, count);
  *got = 0;
  if (c.transact() != 0) return -1;
  const uint16_t m = std::min<uint16_t>(c.be16_at(1), count);
  std::vector<uint8_t> wire(size_t{m} * unit);
  c.copy_out(3, wire.data(), static_cast<int>(wire.size()));
  reverse_elements(wire.data(), out, m, unit);
  *got = m;
  // The reply ends with a status byte of its own; one that did not come
  // reads as 0.
  const int tail = 3 + m * unit;
  if (c.received_from(tail) == 0) return 0;
  return emu::check_reply_bytes(0, c.frame().receive + tail, c.reply_length() - tail);
}

int write_block(uint32_t address, int32_t size, uint16_t count, const uint8_t* data) {
  const int unit = element_size(size);
  Command c(0x05, 0, 8 + count * unit);
  c.be32(1, address).byte(5, static_cast<uint8_t>(size)).be16(6, count);
  if (uint8_t* d = c.data(8, count * unit)) reverse_elements(data, d, count, unit);
  return c.transact();
}

}  // namespace

int mon::read_memory(uint32_t address, int32_t size, uint16_t* count, uint8_t* out) {
  if (refused_while_running()) {
    *count = 0;
    return -1;
  }
  const int unit = element_size(size);
  if (unit == 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  int send = 0, receive = 0;
  frame_limits(&send, &receive);
  const uint16_t block = static_cast<uint16_t>(std::min(0xFFFF, (receive - kCommandRoom) / unit));
  address &= kTop;
  uint32_t elements = *count, tail = 0;
  if (uint64_t{address} + uint64_t{elements} * unit > uint64_t{kTop} + 1) {
    const uint32_t room = kTop + 1 - address;
    elements = room / unit;
    tail = room % unit;
  }
  uint32_t done = 0;
  while (done < elements) {
    const uint16_t n = static_cast<uint16_t>(std::min<uint32_t>(block, elements - done));
    uint16_t got = 0;
    const int r = read_block(address + done * unit, size, n, out + done * unit, &got);
    if (r != 0 || got == 0) {
      *count = static_cast<uint16_t>(done + got);
      return r != 0 ? r : wvdi::cb::err_push(emu::kErrCommunication);
    }
    done += got;
  }
  if (tail) {
    uint8_t* last = out + done * unit;
    uint16_t got = 0;
    if (read_block(address + done * unit, 0, static_cast<uint16_t>(tail), last, &got) != 0) {
      *count = static_cast<uint16_t>(done);
      return -1;
    }
    std::memset(last + got, 0, unit - got);
    ++done;
  }
  *count = static_cast<uint16_t>(done);
  return 0;
}

extern "C" int32_t WvdiMemRead(const deb_addr* start, int32_t size, uint16_t* count, uint8_t* buffer) {
  if (!start || !count || !buffer) return wvdi::cb::err_push(wvdi::kErrParameter);
  return read_memory(start->address, size, count, buffer);
}

extern "C" int32_t WvdiMemWrite(const deb_addr* start, int32_t size, uint16_t count, const uint8_t* data) {
  if (refused_while_running()) return -1;
  const int unit = element_size(size);
  if (!start || !data || unit == 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  int send = 0, receive = 0;
  frame_limits(&send, &receive);
  const uint32_t block = static_cast<uint32_t>((send - kCommandRoom) / unit);
  const uint32_t address = start->address & kTop;
  uint32_t elements = count, tail = 0;
  const bool past_top = uint64_t{address} + uint64_t{count} * unit > uint64_t{kTop} + 1;
  if (past_top) {
    const uint32_t room = kTop + 1 - address;
    elements = room / unit;
    tail = room % unit;
  }
  for (uint32_t done = 0; done < elements;) {
    const auto n = static_cast<uint16_t>(std::min(block, elements - done));
    if (write_block(address + done * unit, size, n, data + done * unit) != 0) return -1;
    done += n;
  }
  if (tail && write_block(address + elements * unit, 0, static_cast<uint16_t>(tail), data + elements * unit) != 0)
    return -1;
  wvdi::mark_changed(wvdi::Change::kMemory);
  return past_top ? wvdi::cb::err_push(wvdi::kErrAddress) : 0;
}

// The masked addresses go back into the caller's records, which the
// interface passes as its own.
extern "C" int32_t WvdiMemMove(const deb_addr_range* given_source, const deb_addr* given_destination, int32_t) {
  if (refused_while_running()) return -1;
  if (!given_source || !given_destination) return wvdi::cb::err_push(wvdi::kErrParameter);
  auto* source = const_cast<deb_addr_range*>(given_source);
  auto* destination = const_cast<deb_addr*>(given_destination);
  source->start.address &= kTop;
  source->end.address &= kTop;
  destination->address &= kTop;
  const uint32_t s = source->start.address, e = source->end.address, d = destination->address;
  if (e >= s && uint64_t{d} + (e - s) > kTop) source->end.address = e - static_cast<uint32_t>(uint64_t{d} + (e - s) - kTop);
  Command c(0x07, 0, 13);
  c.be32(1, s).be32(5, source->end.address).be32(9, d);
  const int r = c.transact();
  wvdi::mark_changed(wvdi::Change::kMemory);
  return r;
}

extern "C" int32_t WvdiMemCompare(DebCompareRecord* record, int32_t) {
  if (refused_while_running()) return -1;
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  record->source.address &= kTop;
  record->source_end &= kTop;
  record->destination.address &= kTop;
  const uint32_t s = record->source.address, e = record->source_end, d = record->destination.address;
  if (e >= s && uint64_t{d} + (e - s) > kTop) record->source_end = e - static_cast<uint32_t>(uint64_t{d} + (e - s) - kTop);
  Command c(0x08, 0, 13);
  c.be32(1, s).be32(5, record->source_end).be32(9, d);
  if (c.transact() != 0) return -1;
  if (c.at(1) == 0) return 0;
  record->source.address = c.be32_at(2) & kTop;
  record->source_byte = c.at(6);
  record->destination.address = c.be32_at(7) & kTop;
  record->destination_byte = c.at(11);
  return 1;
}

extern "C" int32_t WvdiMemSearch(deb_addr_range* range, int32_t, const uint8_t* pattern, uint16_t length,
                                 uint16_t mode) {
  if (refused_while_running()) return -1;
  if (!range || !pattern) return wvdi::cb::err_push(wvdi::kErrParameter);
  const deb_addr end = range->end;
  Command c(0x09, 0, 13 + length);
  c.be32(1, range->start.address & kTop).be32(5, range->end.address & kTop).be16(9, mode).be16(11, length);
  if (uint8_t* p = c.data(13, length)) std::memcpy(p, pattern, length);
  const int r = c.transact();
  range->end = end;
  if (r != 0) return -1;
  if (c.at(1) == 0) return 0;
  range->start.address = c.be32_at(2) & kTop;
  return kSearchFound;
}

extern "C" int32_t WvdiMemFill(const deb_addr_range* given_range, int32_t size, uint16_t count, const uint8_t* data) {
  if (refused_while_running()) return -1;
  const int unit = element_size(size);
  if (!given_range || !data || unit == 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  auto* range = const_cast<deb_addr_range*>(given_range);
  range->start.address &= kTop;
  range->end.address &= kTop;
  Command c(0x0A, 0, 12 + count * unit);
  c.be32(1, range->start.address).be32(5, range->end.address).byte(9, static_cast<uint8_t>(size)).be16(10, count);
  // Every element goes byte-reversed, as writes send them, whichever
  // size index names its width.
  if (uint8_t* d = c.data(12, count * unit)) reverse_elements(data, d, count, unit);
  const int r = c.transact();
  wvdi::mark_changed(wvdi::Change::kMemory);
  return r;
}

extern "C" int32_t WvdiMemGetReadCnt() {
  int s = 0, r = 0;
  MonReadComNumber(&s, &r);
  return r;
}
extern "C" int32_t WvdiMemGetWriteCnt() {
  int s = 0, r = 0;
  MonReadComNumber(&s, &r);
  return s;
}
extern "C" int32_t WvdiMemGetCompareCnt() { return 64; }
extern "C" int32_t WvdiMemGetMoveCnt() { return 64; }
extern "C" int32_t WvdiMemGetSearchCnt() { return 64; }
extern "C" int32_t WvdiMemGetFillCnt() { return 3072; }
extern "C" int32_t WvdiMemGetReadMonCnt() { return 0; }
extern "C" int32_t WvdiMemGetWriteMonCnt() { return 0; }

// ---- Registers ------------------------------------------------------------------

namespace {

// The debugger's register numbers in the order of command 0x04's values;
// a number's monitor code is its index here.
inline constexpr int32_t kRegisterOrder[15] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 39, 40, 41, 42};
inline constexpr int kValueSlots[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15};

}  // namespace

int mon::register_code(int32_t number) {
  for (int i = 0; i < 15; ++i)
    if (kRegisterOrder[i] == number) return i;
  return -1;
}

int mon::read_register(int32_t number, uint32_t* value) {
  if (refused_while_running()) return -1;
  const int code = register_code(number);
  if (code < 0) return -1;
  Command c(0x03, 0, 2);
  c.byte(1, static_cast<uint8_t>(code));
  if (c.transact() != 0) return -1;
  *value = c.be32_at(1);
  return 0;
}

extern "C" int32_t WvdiRegRead(int32_t number, uint32_t* value) {
  uint32_t v = 0;
  if (read_register(number, &v) != 0) return -1;
  if (value) *value = v;
  return 0;
}
extern "C" int32_t WvdiRegReadPS(uint32_t* value) { return WvdiRegRead(5, value); }

extern "C" int32_t WvdiRegWrite(int32_t number, uint32_t value) {
  if (refused_while_running()) return -1;
  const int code = register_code(number);
  if (code < 0) return -1;
  Command c(0x02, 0, 6);
  c.byte(1, static_cast<uint8_t>(code)).be32(2, value);
  if (c.transact() != 0) return -1;
  wvdi::mark_changed(wvdi::Change::kRegister);
  return 0;
}

extern "C" int32_t WvdiRegReadAll(uint32_t* values) {
  if (refused_while_running()) return -1;
  Command c(0x04, 0, 1);
  if (c.transact() != 0) return -1;
  if (values)
    for (int i = 0; i < 15; ++i) values[kValueSlots[i]] = c.be32_at(1 + 4 * i);
  return 0;
}
extern "C" int32_t WvdiRegReadEx(int32_t, uint16_t, uint32_t*) { return -1; }
extern "C" int32_t WvdiRegWriteEx(int32_t, uint16_t, uint32_t) { return -1; }
extern "C" void WvdiRegInit() {}
extern "C" int32_t WvdiRegRegist(uint8_t*) { return 0; }
extern "C" int32_t WvdiRegIsAccess(int32_t, int32_t) { return 0; }
extern "C" int32_t WvdiRegIsConstRead(int32_t) { return 0; }
extern "C" int32_t WvdiRegWriteAll(const uint32_t*) { return 0; }

// ---- Software breaks --------------------------------------------------------------

namespace {

bool slot_kind(int32_t kind) { return kind >= 1 && kind <= 3; }

int send_set(uint32_t address, int32_t kind) {
  Command c(0x0E, 0, 6);
  c.be32(1, address & kTop).byte(5, static_cast<uint8_t>(kind));
  return c.transact();
}

int send_cancel(int32_t kind, bool one, uint32_t address) {
  Command c(0x0F, 0, 7);
  c.byte(1, static_cast<uint8_t>(kind)).byte(2, one ? 1 : 0).be32(3, one ? address & kTop : 0);
  return c.transact();
}

}  // namespace

int mon::set_slot_break(int32_t kind, uint16_t number, uint32_t address) {
  if (refused_while_running()) return -1;
  bool any_free = false;
  int last = 0;
  for (BreakSlot& s : target().slots) {
    if (s.in_use) continue;
    any_free = true;
    if ((last = send_set(address, kind)) != 0) continue;
    s = {true, kind, number, address & kTop};
    return 0;
  }
  return any_free ? last : wvdi::cb::err_push(kErrNoSlot);
}

int mon::cancel_slot_breaks(int32_t kind) {
  for (BreakSlot& s : target().slots) {
    if (!s.in_use || s.kind != kind) continue;
    if (int r = send_cancel(kind, false, 0)) return r;
    s = BreakSlot{};
  }
  return 0;
}

extern "C" int32_t WvdiBrkSetSoft(const DebBreakRecord* record) {
  if (refused_while_running()) return -1;
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (slot_kind(record->kind)) return set_slot_break(record->kind, record->number, record->address.address);
  return send_set(record->address.address, record->kind);
}

extern "C" int32_t WvdiBrkCancelSoft(const DebBreakRecord* record, int32_t one) {
  if (refused_while_running()) return -1;
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (!slot_kind(record->kind)) return send_cancel(record->kind, one == 1, record->address.address);
  if (one != 1) return cancel_slot_breaks(record->kind);
  for (BreakSlot& s : target().slots) {
    if (!s.in_use || s.kind != record->kind || s.number != record->number) continue;
    const int r = send_cancel(record->kind, true, record->address.address);
    if (r == 0) s = BreakSlot{};
    return r;
  }
  return 0;
}

extern "C" int32_t WvdiBrkGetSoftBreakMax() { return 16; }
extern "C" int32_t WvdiBrkGetHardBreakMax() { return 0; }
extern "C" int32_t WvdiBrkGetDBreakMax() { return 0; }

// ---- The timer ------------------------------------------------------------------

namespace {

int read_timer(WvdiTimerRecord* record) {
  if (refused_while_running()) return -1;
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  Command c(0x11, 0, 1);
  if (c.transact() != 0) return -1;
  uint32_t* w = record->word;
  w[0] = 1;
  w[3] = w[4] = w[6] = w[7] = 0;
  w[5] = c.be32_at(1);
  w[8] = c.be32_at(5);
  return 0;
}

}  // namespace

extern "C" int32_t WvdiEnvReadTimer(WvdiTimerRecord* record) { return read_timer(record); }
extern "C" int32_t WvdiOtherGetCycle(WvdiTimerRecord* record) { return read_timer(record); }
extern "C" int32_t WvdiEnvClearTimer() {
  if (refused_while_running()) return -1;
  return MonSendCommandByte(0x110, -1);
}
