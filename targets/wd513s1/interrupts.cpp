// When the core leaves the instruction stream: requests of the debugger's
// port simulation accepted by level, the I/O service that moves one datum
// per request, the delayed interrupt, the exception of vector 10, the
// stack-limit fault of core kind 66 and the return from interrupt.
#include "targets/iface/settings.h"
#include "targets/wd513s1/core.h"
#include "targets/wd513s1/interrupt_checks.h"
#include "targets/wd513s1/port_calls.h"

namespace wd513s1 {
namespace {

inline constexpr uint32_t kDescriptorBase = 0x100;
// Stands for a request with no ICR. traced_icr gives it level 7, which no ILM of 0 to 7 exceeds,
// so accepted_request keeps it out.
inline constexpr uint32_t kNoIcr = 0xFFFFFFFF;
inline constexpr int32_t kDelayedRequestIcr = 32;
inline constexpr uint32_t kStackFaultVector = 255;

uint32_t entry_cycles(const Target& t) { return t.core_kind == cpui::kChipCodeF ? 16 : 24; }

uint32_t image_word(Target& t, uint32_t address) { return image_byte(t, address) | uint32_t{image_byte(t, address + 1)} << 8; }

// The simulator's own memory write: the block writer, then the change flag.
void simulator_write(Target& t, uint32_t address, uint32_t value, int count) {
  uint8_t bytes[4];
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(value >> 8 * i);
  if (block_write(t, address, 0, static_cast<uint16_t>(count), bytes) == 0) note_change(wvdi::Change::kMemory);
}

// The ICR byte of a request as the interrupt path sees it, with the two
// data-read events of its address.
uint8_t traced_icr(Target& t, uint32_t address) {
  const uint8_t icr = address == kNoIcr ? 7 : icr_shadow(t, address);
  if (address != kNoIcr) {
    check_data_events(t, false, address, -1, 0);
    check_data_events(t, false, address, 0, icr);
  }
  return icr;
}

// ILM is bits 13 to 15 of PS: level 3 turns 0x00A0 into 0x60A0.
void set_ilm(Target& t, uint32_t level) { t.r[kPS] = (t.r[kPS] & 0x1FFF) | (level & 7) << 13; }

void enter_normal(Target& t, int32_t n, uint8_t icr) {
  // The frame is pushed first so that it keeps the interrupted program's ILM and S flag, which the
  // next two lines replace.
  push_frame(t);
  set_ilm(t, icr & 7);
  set_flag(t, kFlagS, true);
  load_vector(t, static_cast<uint32_t>(n + 11));
  add_cycles(t, entry_cycles(t));
  port::advance_cycles(entry_cycles(t));
}

// No frame is pushed: return_or_chain left the old one on the stack, and it serves for the return
// from this handler too.
void enter_chained(Target& t, int32_t n, uint8_t icr) {
  set_ilm(t, icr & 7);
  set_flag(t, kFlagS, true);
  load_vector(t, static_cast<uint32_t>(n + 11));
  add_cycles(t, 2);
}

void run_io_service(Target& t, int32_t n, uint8_t icr) {
  const bool kind66 = t.core_kind == cpui::kChipCodeF;
  const bool long_form = kind66 || t.chip.iios == 1;
  const uint32_t size = long_form ? 8 : 6;
  // The upper half of the ICR picks the descriptor: ICR 0x2B names descriptor 2, at 0x110 with
  // 8-byte descriptors and at 0x10C with 6-byte ones. Bytes 0 to 2 hold the buffer address and
  // byte 3 the control bits; the I/O address and the count follow, as words in the long form and
  // as bytes in the short.
  const uint32_t desc = kDescriptorBase + (icr >> 4) * size;
  const uint32_t buffer = image_word(t, desc) | uint32_t{image_byte(t, desc + 2)} << 16;
  const uint8_t control = image_byte(t, desc + 3);
  uint32_t io = long_form ? image_word(t, desc + 4) : image_byte(t, desc + 4);
  const uint32_t count = long_form ? image_word(t, desc + 6) : image_byte(t, desc + 5);
  // A count of 1 leaves 0 and ends the service; a count of 0 wraps to 0xFFFF or 0xFF and so lasts
  // for 65536 or 256 requests.
  const uint32_t left = (count - 1) & (long_form ? 0xFFFF : 0xFF);
  if (long_form)
    write_mem(t, desc + 6, left, 2);
  else
    simulator_write(t, desc + 5, left, 1);

  const int unit = control & 0x08 ? 2 : 1;
  if (control & 0x02)
    write_mem(t, io, read_mem(t, buffer, unit), unit);
  else
    write_mem(t, buffer, read_mem(t, io, unit), unit);

  const uint8_t io_fixed = kind66 ? 0x80 : 0x10;
  uint32_t cycles = 0;
  if (!kind66 && t.chip.iios == 1 && !(control & io_fixed)) {
    io = (io + static_cast<uint32_t>(unit)) & 0xFFFF;
    simulator_write(t, desc + 4, io, 2);
    cycles += 2;
  }
  if (!(control & 0x04)) {
    const uint32_t next = bank_step(buffer, static_cast<uint32_t>(unit));
    write_mem(t, desc, next & 0xFFFF, 2);
    // Only one byte is written, since the control byte sits at desc + 3 and has to survive.
    write_mem(t, desc + 2, next >> 16, 1);
    if (kind66 && !(control & io_fixed)) {
      io = (io + static_cast<uint32_t>(unit)) & 0xFFFF;
      write_mem(t, desc + 4, io, 2);
      cycles += 3;
    } else if (!kind66 && t.chip.iios == 1) {
      cycles += 2;
    }
  }
  if (kind66 && (control & 0x02)) cycles += 1;

  const uint32_t index = icr_address(t, n) - t.chip.icr_start;
  if (left != 0) {
    if (index < 16) t.icr_status[index] = 0;
    cycles += kind66 ? (control & 0x01 ? 26 : 25) : (t.chip.iios != 1 && (control & 0x04) ? 31 : 32);
    add_cycles(t, cycles);
    report_cycles(t, cycles);
    return;
  }
  // The count has run out. Clearing bit 3 turns 0x2B into 0x23, so the next request with this ICR
  // enters its handler instead of the service, and level 3 is kept for enter_normal.
  const uint8_t ended = static_cast<uint8_t>(icr & ~0x08);
  if (index < 16) simulator_write(t, t.chip.icr_start + index, ended, 1);
  if (index < 16) t.icr_status[index] = 1;
  cycles += kind66 ? (control & 0x01 ? 22 : 21) : (t.chip.iios != 1 && (control & 0x04) ? 28 : 29);
  add_cycles(t, cycles);
  report_cycles(t, cycles);
  enter_normal(t, n, ended);
}

}  // namespace

uint8_t image_byte_long_way(Target& t, uint32_t address) {
  uint8_t b = 0xFF;
  if (int32_t r = image_read(t, address, &b); r != 0) set_stop(t, r);
  return b;
}

uint32_t icr_address(const Target& t, int32_t n) {
  if (t.core_kind == cpui::kChipCodeFX) return t.chip.icr_start;
  if (n < 0 || n >= static_cast<int32_t>(std::size(t.chip.irq_icr)) || t.chip.irq_icr[n] < 0) return kNoIcr;
  return t.chip.icr_start + static_cast<uint32_t>(t.chip.irq_icr[n]);
}

uint8_t icr_shadow(const Target& t, uint32_t address) {
  // The unsigned subtraction lets one test turn away addresses on both sides of the 16 ICRs,
  // kNoIcr among them.
  const uint32_t index = address - t.chip.icr_start;
  return index < 16 ? t.icr[index] : 7;
}

int32_t accepted_request(Target& t, int32_t n, uint8_t* icr) {
  *icr = traced_icr(t, icr_address(t, n));
  return flag(t, kFlagI) && (*icr & 7) < ilm(t) ? n : -1;
}

void take_interrupt(Target& t, int32_t n, uint8_t icr, bool chained) {
  port::ack_interrupt(n);
  if (icr & 0x08)
    run_io_service(t, n, icr);
  else if (chained)
    enter_chained(t, n, icr);
  else
    enter_normal(t, n, icr);
}

void accept_from(Target& t, int32_t n, uint8_t icr) {
  while (n != -1) {
    // A request held off here stays unacknowledged, as ack_interrupt runs only in take_interrupt.
    // With check_done set, neither an I/O write nor a prefix holds it off.
    if (t.flags.io_written || t.flags.this_step_prefix) {
      if (t.flags.idle) t.r[kInterruptTaken] = 1;
      if (!t.flags.check_done) return;
    }
    if (t.prefix.pending != kOff && !t.flags.check_done) return;
    take_interrupt(t, n, icr, false);
    t.r[kInterruptTaken] = 1;
    // After a normal entry ILM is the level just taken, so only a request with a lower level
    // number can follow at once.
    n = next_interrupt(t, 0, &icr);
  }
}

void accept_request(Target& t, int32_t n) {
  uint8_t icr = 0;
  if (n = accepted_request(t, n, &icr); n != -1) accept_from(t, n, icr);
}

void enter_delayed_interrupt(Target& t) {
  const uint32_t level = traced_icr(t, icr_address(t, kDelayedRequestIcr)) & 7u;
  if (level >= ilm(t)) return;
  push_frame(t);
  set_ilm(t, level);
  set_flag(t, kFlagS, true);
  load_vector(t, (t.core_kind == cpui::kChipCodeFX ? 12 : 11) + t.chip.dir_offset);
  t.r[kInterruptTaken] = 1;
  t.r[kDelayedRequest] = 0;
  add_cycles(t, entry_cycles(t));
  report_cycles(t, entry_cycles(t));
}

void enter_exception10(Target& t) {
  t.prefix.bank = t.prefix.cmr = t.prefix.ncc = kOff;
  push_frame(t);
  set_flag(t, kFlagI, false);
  set_flag(t, kFlagS, true);
  load_vector(t, 10);
  add_cycles(t, t.core_kind == cpui::kChipCodeF ? 15 : 22);
}

void return_or_chain(Target& t) {
  t.r[kPS] = read_mem(t, t.r[kSSB] << 16 | t.r[kSSP], 2);
  uint8_t icr = 0;
  const int32_t n = next_interrupt(t, 0, &icr);
  if (n != -1)
    take_interrupt(t, n, icr, true);
  else
    pop_frame_keep_ps(t);
}

void return_from_interrupt(Target& t) {
  if (bank_prefix_active(t) || ncc_active(t)) set_stop(t, kStopRefusedPrefix);
  if (t.core_kind == cpui::kChipCodeLX || t.core_kind == cpui::kChipCodeFX)
    return_or_chain(t);
  else
    pop_frame(t);
  add_entry(t, cyc::kReti);
}

void check_stack_limits(Target& t) {
  StackLimit& s = t.stack;
  // Comparing the pointers catches moves that no handler marked; if both changed, only SSP is
  // tested.
  if (t.r[kSSP] != s.ssp_before)
    s.moved = 1;
  else if (t.r[kUSP] != s.usp_before)
    s.moved = 2;
  // Unless check_again is set, a move in this step comes first. Without one, the stack that moved
  // last is tested again, and 0 tests neither.
  const uint8_t which = s.check_again ? s.last_moved : s.moved ? s.moved : s.last_moved;
  bool outside = false;
  // A pointer equal to either limit still counts as inside.
  if (which == 1) outside = t.r[kSSP] < t.r[kSSPCL] || t.r[kSSP] > t.r[kSSPCU];
  if (which == 2) outside = t.r[kUSP] < t.r[kUSPCL] || t.r[kUSP] > t.r[kUSPCU];
  if (outside) s.failed = which;
  if (outside && s.enabled) {
    write_mem(t, 0x00017E, t.r[kAH], 2);
    write_mem(t, 0x00017C, t.r[kAL], 2);
    write_mem(t, 0x00017A, t.r[kDPR] << 8 | t.r[kADB], 2);
    write_mem(t, 0x000178, t.r[kDTB] << 8 | t.r[kPCB], 2);
    write_mem(t, 0x000176, t.r[kPC], 2);
    write_mem(t, 0x000174, t.r[kPS], 2);
    set_flag(t, kFlagI, false);
    load_vector(t, kStackFaultVector);
    add_cycles(t, 16);
    // While this is false, a pointer outside its limits is only recorded in failed, so the fault's
    // own handler does not fault again.
    s.enabled = false;
    s.last_moved = 0;
    report_cycles(t, 16);
  }
  s.check_again = false;
  if (s.moved) s.last_moved = s.moved;
  s.moved = 0;
}

}  // namespace wd513s1
