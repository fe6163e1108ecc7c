// The routines of the interpretive core, by concern. Every one works on
// the Target it is given; none allocates.
#pragma once

#include <cstdint>
#include <cstring>

#include "targets/wd513s1/port_calls.h"
#include "targets/wd513s1/target.h"

namespace wd513s1 {

// ---- memory image (memory_image.cpp) ----
// The byte reader and writer every access ends in: special registers
// first, then the page of the bank. 0 or a pushed error's answer.
int32_t image_read(Target& t, uint32_t address, uint8_t* out);
int32_t image_write(Target& t, uint32_t address, uint8_t value);
// The same after the map test: an unmapped address pushes 267; the
// writer skips the standby-control address.
int32_t checked_read(Target& t, uint32_t address, uint8_t* out);
int32_t checked_write(Target& t, uint32_t address, uint8_t value);
// WvdiMemRead's and WvdiMemWrite's bodies.
int32_t block_read(Target& t, uint32_t start, int32_t shift, uint16_t* count, uint8_t* buffer);
int32_t block_write(Target& t, uint32_t start, int32_t shift, uint16_t count, const uint8_t* data);
// The map kind (bit 0 read, 1 write, 2 execute) of an address.
uint8_t map_kind_at(const Target& t, uint32_t address);
// -1 when the address lies in no area, else the distance to the end of
// its run of mapped areas in *distance and 0.
int32_t map_run_end(const Target& t, uint32_t address, uint32_t* distance);
uint8_t access_kind_at(const Target& t, uint32_t address);
// The map operations; 0 or the answer of the pushed error.
int32_t map_set(Target& t, uint32_t start, uint32_t end, uint8_t kind);
int32_t map_clear_range(Target& t, uint32_t start, uint32_t end);
int32_t map_clear_all(Target& t);
void close_page_file(Target& t);
void release_memory(Target& t);
// Bus widths.
int32_t set_bus_width(Target& t, int32_t width);
void set_region_widths(Target& t, int32_t io_area, int32_t high_area, int32_t flags);
uint32_t width_at(const Target& t, uint32_t address);

// ---- primitives (primitives.cpp) ----
// The data accesses of a step: a plain page's bytes in line (see the end
// of this file), the rest the long way.
inline uint32_t read_mem(Target& t, uint32_t address, int count);
inline uint32_t read_mem_masked(Target& t, uint32_t address, int count);
inline uint32_t data_address(Target& t, uint32_t offset);
inline uint32_t read_data(Target& t, uint32_t offset, int count);
inline uint32_t read_data_masked(Target& t, uint32_t offset, int count);
inline void write_mem(Target& t, uint32_t address, uint32_t value, int count);
inline void write_data(Target& t, uint32_t offset, uint32_t value, int count);
uint32_t read_mem_long_way(Target& t, uint32_t address, int count);
uint32_t read_mem_masked_long_way(Target& t, uint32_t address, int count);
void write_mem_long_way(Target& t, uint32_t address, uint32_t value, int count);
uint32_t read_quiet(Target& t, uint32_t address, int count);
int32_t write_quiet(Target& t, uint32_t address, uint32_t value, int count);
uint32_t wait_cycles(const Target& t, uint32_t address, int count);
// Operand bytes 2 onward of the current instruction.
inline void fetch_operands(Target& t, int count);
inline void fetch_operands_ea(Target& t, int extra);
void fetch_operands_long_way(Target& t, int count);

inline void set_nz8(Target& t, uint32_t v);
inline void set_nz16(Target& t, uint32_t v);
inline void set_nz32(Target& t, uint32_t v);
// N and Z of a result of 1, 2 or 4 bytes.
inline void set_nz_of(Target& t, uint32_t v, int width) {
  if (width == 1)
    set_nz8(t, v);
  else if (width == 2)
    set_nz16(t, v);
  else
    set_nz32(t, v);
}
void set_register(Target& t, Reg index, uint32_t value);
inline void load_a8(Target& t, uint32_t v);
inline void load_a16(Target& t, uint32_t v);
inline void load_a32(Target& t, uint32_t v);
inline uint32_t get_al8(Target& t);
inline uint32_t get_al16(Target& t);
inline uint32_t get_a32(Target& t);

inline void push_word(Target& t, uint32_t w);
inline uint32_t pop_word(Target& t);
void push_frame(Target& t);
void pop_frame(Target& t);
void pop_frame_keep_ps(Target& t);
inline void branch_rel(Target& t, uint8_t disp);
void load_vector(Target& t, uint32_t n);
void load_call_vector(Target& t, uint32_t n);
void poke_bit(Target& t, uint32_t address, int bit, bool set);

// The register bank in bank 0.
inline uint32_t bank_base(const Target& t) { return t.prefix.cmr != kOff ? 0x180 : 0x180 + rp(t) * 16; }
inline uint32_t reg_byte_address(const Target& t, int i) { return bank_base(t) + 8 + i; }
inline uint32_t reg_word_address(const Target& t, int i) { return bank_base(t) + 2 * i; }

// ---- addressing (handlers.h: the entry operations of the modes) ----
inline constexpr uint8_t kEaLength[32] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                          1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 2, 2};
inline uint32_t ea_bank_address(Target& t, uint32_t offset, int bank_code);
inline uint32_t ea_read(Target& t, int size, bool for_modify);
inline uint32_t ea_read_pointer(Target& t);
inline void ea_write(Target& t, uint32_t value, int size);
inline uint32_t ea_address(Target& t);

// ---- ALU (alu.cpp) ----
inline uint32_t alu_add(Target& t, uint32_t a, uint32_t b, uint32_t carry, int width);
inline uint32_t alu_sub(Target& t, uint32_t a, uint32_t b, uint32_t borrow, int width);
inline void commit_cnzv(Target& t);
inline void commit_nzv(Target& t);
inline void commit_nz(Target& t);
uint32_t alu_add_decimal(Target& t, uint32_t a, uint32_t b, uint32_t carry);
uint32_t alu_sub_decimal(Target& t, uint32_t a, uint32_t b, uint32_t borrow);
uint32_t alu_logic(Target& t, uint32_t result, int width);
uint32_t alu_not(Target& t, uint32_t a, int width);
uint32_t alu_shift_left(Target& t, uint32_t a, uint32_t count, int width);
uint32_t alu_shift_right(Target& t, uint32_t a, uint32_t count, int width, bool arithmetic, bool clear_first);
// The low byte of a rotated through C; the bits above it come back as
// they were.
uint32_t alu_rotate_carry(Target& t, uint32_t a, bool left);

// ---- string and block moves (string_engines.cpp) ----
// The value of the bank register of a 2-bit bank code: PCB, DTB, ADB,
// or the current stack bank.
uint32_t bank_by_selector(const Target& t, int code);
// The engines of MOVS, SCEQ and FILS over the count in RW0; each
// advances PC past its two bytes once the instruction is complete and
// leaves it on the instruction when an interrupt came in between.
void move_string(Target& t, uint32_t dst_bank, uint32_t src_bank);
void scan_string(Target& t, uint32_t bank);
void fill_string(Target& t, uint32_t bank);
// MOVM's: count 0 moves 256 elements of size 1 or 2.
void move_block(Target& t, uint32_t dst, uint32_t src, uint32_t count, int size);

// ---- run (step.cpp) ----
int32_t exec_one(Target& t);
int32_t start_run(Target& t);
int32_t start_step(Target& t, bool over);
// The first two bytes of the instruction at PC into the fetch buffer; 0
// or the stop code. In line for both bytes in one executable page while
// a step has the views up to date.
inline int32_t fetch_instruction(Target& t);
int32_t fetch_instruction_long_way(Target& t);
// The stop code, and the run state in *state; in line, since the status
// read after every step asks.
inline int32_t query_run_state(Target& t, int32_t* state) {
  if (t.run.running) {
    *state = kStateRunning;
    return 0;
  }
  *state = kStateStopped;
  if (t.run.stop == kStopNone) {
    if (t.run.mode == kRunGo) {
      *state = kStateRunning;
    } else if (t.run.mode == kRunStepOver && t.run.step_over_pending) {
      if (full_pc(t) == t.run.step_over_return)
        t.run.step_over_pending = false;
      else
        *state = kStateRunning;
    }
  }
  if (t.run.low_power == kPowerStop) *state = kStateStopMode;
  if (t.run.low_power == kPowerSleep) *state = kStateSleep;
  if (t.run.abort) {
    *state = kStateStopped;
    return kStopAborted;
  }
  return t.run.stop;
}

void set_chip(Target& t, int32_t kind);
void count_cycles(Target& t, uint32_t n);
void clear_counters(Target& t);
void record_step_over(Target& t);
void abort_run(Target& t);

// ---- interrupts (interrupts.cpp) ----
// The interrupt checks a step makes after every instruction are in line
// (interrupt_checks.h).
void take_interrupt(Target& t, int32_t n, uint8_t icr, bool chained);
void enter_exception10(Target& t);
void check_stack_limits(Target& t);
void return_from_interrupt(Target& t);
// PS from the frame, then a request the new PS accepts chained onto the
// frame, or the rest of the frame popped.
void return_or_chain(Target& t);
uint32_t icr_address(const Target& t, int32_t n);
uint8_t icr_shadow(const Target& t, uint32_t address);

// ---- low power, reset, special registers (low_power.cpp) ----
int32_t check_in_ram_trap(Target& t);
int32_t low_power_step(Target& t);
void idle_step(Target& t);
void reset_cpu(Target& t);
// The debugger's reset: registers, the core's reset and a run state as
// at load.
void reset_mcu(Target& t);
void init_registers(Target& t);
bool special_write(Target& t, uint32_t address, uint8_t value);
// What a write into the current register bank owes besides the store: the
// debugger is told that registers changed.
void note_register_write(Target& t, uint32_t address);
// The same for the bytes [address, address + count) together.
inline bool in_register_bank(const Target& t, uint32_t address, int count) {
  const uint32_t base = 0x180 + rp(t) * 16;
  return address <= base + 15 && address + static_cast<uint32_t>(count) > base;
}
inline void note_register_writes(Target& t, uint32_t address, int count) {
  if (in_register_bank(t, address, count)) note_change(wvdi::Change::kRegister);
}
// The same for a step's plain write, which runs only once the module's
// target is made (the step's preparation, which alone allows plain
// writes, finds the port slots in it).
inline void note_plain_register_writes(Target& t, uint32_t address, int count) {
  if (in_register_bank(t, address, count)) note_change_in_step(wvdi::Change::kRegister);
}
bool special_read(Target& t, uint32_t address, uint8_t* out);
inline bool is_standby_address(const Target& t, uint32_t address) {
  return t.chip.standby_address >= 0 && address == static_cast<uint32_t>(t.chip.standby_address);
}

// ---- events and ports (events.cpp) ----
// Without a break node there is nothing to count: the checks, made on
// every fetch and on every byte of every data access, end there in line.
int32_t count_code_events(Target& t, uint32_t address);
int32_t count_data_events(Target& t, bool write, uint32_t address, int32_t size, uint32_t value);
inline int32_t check_code_events(Target& t, uint32_t address) {
  return t.breaks ? count_code_events(t, address) : t.event.state;
}
inline int32_t check_data_events(Target& t, bool write, uint32_t address, int32_t size, uint32_t value) {
  return t.breaks ? count_data_events(t, write, address, size, value) : 0;
}
void clear_event_state(Target& t);
bool is_listed_port(const PortTable& table, uint32_t address, uint32_t value);
inline bool is_port(const PortTable& table, uint32_t address, uint32_t value) {
  return table.first >= 0 && is_listed_port(table, address, value);
}
int32_t add_port(PortTable& table, const PortEntry& e);
int32_t remove_port(PortTable& table, const uint32_t* address);
void init_ports(Target& t);
void free_breaks(Target& t);

// ---- trace (trace.cpp) ----
// The hook after every instruction; in line while nothing is recorded.
int32_t trace_recording(Target& t);
inline int32_t trace_hook(Target& t) {
  return t.trace.state != kTraceRecording || !t.trace.ring ? 0 : trace_recording(t);
}
void trace_reset(Target& t);

// ---- handler table (handlers.cpp) ----
using Handler = void (*)(Target&);

// ---- the data accesses' plain case ----
// An access whose bytes lie in one page with a plain pointer, while the
// step allows them (Target::memory.plain): then the waits are those of a
// misaligned word or long word alone, no byte is special to reads and
// nothing is counted or told but the writes' own duties.
inline uint32_t misaligned_waits(uint32_t address, int count) {
  return (address & 1) == 0 ? 0 : count == 2 ? 2 : count == 4 ? 4 : 0;
}
inline bool within_one_page(uint32_t address, int count) {
  return (address & kViewOffsetMask) + static_cast<uint32_t>(count) <= kViewOffsetMask + 1;
}
inline const uint8_t* plain_read_at(const Target& t, uint32_t address, int count) {
  if (!(t.memory.plain & kPlainReads)) return nullptr;
  const uint8_t* p = t.memory.views.plain_read[address >> kViewPageBits];
  if (!p || !within_one_page(address, count)) return nullptr;
  return p + (address & kViewOffsetMask);
}
inline uint32_t plain_value(const uint8_t* p, int count) {
  if (count == 1) return p[0];
  if (count == 2) return p[0] | uint32_t{p[1]} << 8;
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}
// The bytes read before the waits are added, so that the cycles' store,
// which a byte read may alias, is not made twice.
inline uint32_t read_mem(Target& t, uint32_t address, int count) {
  if (const uint8_t* p = plain_read_at(t, address, count)) [[likely]] {
    const uint32_t v = plain_value(p, count);
    add_cycles(t, misaligned_waits(address, count));
    return v;
  }
  return read_mem_long_way(t, address, count);
}
// A plain page holds no standby byte, which alone a masked read masks.
inline uint32_t read_mem_masked(Target& t, uint32_t address, int count) {
  if (const uint8_t* p = plain_read_at(t, address, count)) [[likely]] {
    const uint32_t v = plain_value(p, count);
    add_cycles(t, misaligned_waits(address, count));
    return v;
  }
  return read_mem_masked_long_way(t, address, count);
}
inline uint32_t read_data(Target& t, uint32_t offset, int count) {
  return read_mem(t, data_address(t, offset), count);
}
inline uint32_t read_data_masked(Target& t, uint32_t offset, int count) {
  return read_mem_masked(t, data_address(t, offset), count);
}
// The plain case's write, at the page's entry e of the plain write
// pointers, which the bytes lie within.
inline void plain_write(Target& t, uintptr_t e, uint32_t address, uint32_t value, int count) {
  uint8_t* to = reinterpret_cast<uint8_t*>(e & ~kPlainWriteNotice) + (address & kViewOffsetMask);
  add_cycles(t, misaligned_waits(address, count));
  // The bytes follow the first, so the first tells whether any lies at
  // or below the I/O limit.
  if (address <= t.chip.io_max[0]) t.flags.io_written = true;
  t.last_write_value = value;
  t.last_write_count = static_cast<uint32_t>(count);
  for (int i = 0; i < count; ++i) to[i] = static_cast<uint8_t>(value >> 8 * i);
  if (e & kPlainWriteNotice) note_plain_register_writes(t, address, count);
}
inline uintptr_t plain_write_entry(const Target& t, uint32_t address, int count) {
  if (!(t.memory.plain & kPlainWrites)) return 0;
  const uintptr_t e = t.memory.views.plain_write[address >> kViewPageBits];
  return within_one_page(address, count) ? e : 0;
}
inline void write_mem(Target& t, uint32_t address, uint32_t value, int count) {
  if (const uintptr_t e = plain_write_entry(t, address, count)) [[likely]] {
    plain_write(t, e, address, value, count);
    return;
  }
  write_mem_long_way(t, address, value, count);
}
inline void write_data(Target& t, uint32_t offset, uint32_t value, int count) {
  write_mem(t, data_address(t, offset), value, count);
}

inline int32_t fetch_instruction(Target& t) {
  const uint32_t address = full_pc(t);
  t.insn_address = address;
  const uint8_t* p = t.memory.fetch_pages[address >> kViewPageBits];
  t.memory.code_page = p;
  if (p && (address & kViewOffsetMask) != kViewOffsetMask) [[likely]] {
    std::memcpy(t.fetch, p + (address & kViewOffsetMask), 2);
    return 0;
  }
  return fetch_instruction_long_way(t);
}

// The same for an operand in a register bank (reg_byte_address,
// reg_word_address, a long register pair): its bytes lie in one page,
// aligned to its size, so that it costs no waits, and while CMR is off
// in the current bank, whose writes tell the debugger.
inline uint32_t read_reg(Target& t, uint32_t address, int count) {
  if (t.memory.plain & kPlainReads) [[likely]]
    if (const uint8_t* p = t.memory.views.plain_read[address >> kViewPageBits])
      return plain_value(p + (address & kViewOffsetMask), count);
  return read_mem_long_way(t, address, count);
}
inline uint32_t read_reg_masked(Target& t, uint32_t address, int count) {
  if (t.memory.plain & kPlainReads) [[likely]]
    if (const uint8_t* p = t.memory.views.plain_read[address >> kViewPageBits])
      return plain_value(p + (address & kViewOffsetMask), count);
  return read_mem_masked_long_way(t, address, count);
}
inline void write_reg(Target& t, uint32_t address, uint32_t value, int count) {
  if (t.memory.plain & kPlainWrites) [[likely]]
    if (const uintptr_t e = t.memory.views.plain_write[address >> kViewPageBits]) {
      uint8_t* to = reinterpret_cast<uint8_t*>(e & ~kPlainWriteNotice) + (address & kViewOffsetMask);
      if (address <= t.chip.io_max[0]) t.flags.io_written = true;
      t.last_write_value = value;
      t.last_write_count = static_cast<uint32_t>(count);
      for (int i = 0; i < count; ++i) to[i] = static_cast<uint8_t>(value >> 8 * i);
      if (t.prefix.cmr == kOff)
        note_change_in_step(wvdi::Change::kRegister);
      else
        note_plain_register_writes(t, address, count);
      return;
    }
  write_mem_long_way(t, address, value, count);
}

// A register operand by its offset in the current bank (RWi at 2i, Ri
// at 8 + i, RLi at 4i): the bank's bytes (Target::bank) with one compare
// while PS keeps the RP they were made for, else out of line, where they
// are made again when the step allows, or the long way at bank_base
// (which CMR moves).
[[gnu::cold]] uint8_t* make_register_bank(Target& t);
uint32_t bank_read_long_way(Target& t, uint32_t offset, int count, bool masked);
void bank_write_long_way(Target& t, uint32_t offset, uint32_t value, int count);
inline bool register_bank_current(const Target& t) { return (t.r[kPS] & 0x1F00) == t.bank.rp_bits; }
inline void plain_store(uint8_t* to, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) to[i] = static_cast<uint8_t>(value >> 8 * i);
}
// The I/O limit's three words as the debugger sets them.
void set_io_limit(Target& t, const uint32_t words[3]);
// What a write to the current bank's bytes owes besides the store.
inline void bank_written(Target& t, uint32_t offset, uint32_t value, int count) {
  if (offset < t.bank.io_bytes) t.flags.io_written = true;
  t.last_write_value = value;
  t.last_write_count = static_cast<uint32_t>(count);
  note_change_in_step(wvdi::Change::kRegister);
}
[[gnu::always_inline]] inline uint32_t bank_read(Target& t, uint32_t offset, int count) {
  if (register_bank_current(t)) [[likely]]
    return plain_value(t.bank.bytes + offset, count);
  return bank_read_long_way(t, offset, count, false);
}
[[gnu::always_inline]] inline uint32_t bank_read_masked(Target& t, uint32_t offset, int count) {
  if (register_bank_current(t)) [[likely]]
    return plain_value(t.bank.bytes + offset, count);
  return bank_read_long_way(t, offset, count, true);
}
[[gnu::always_inline]] inline void bank_write(Target& t, uint32_t offset, uint32_t value, int count) {
  if (register_bank_current(t)) [[likely]] {
    plain_store(t.bank.bytes + offset, value, count);
    bank_written(t, offset, value, count);
    return;
  }
  bank_write_long_way(t, offset, value, count);
}
inline uint32_t rw_read(Target& t, int i) { return bank_read(t, 2 * static_cast<uint32_t>(i), 2); }
inline void rw_write(Target& t, int i, uint32_t value) { bank_write(t, 2 * static_cast<uint32_t>(i), value, 2); }
inline uint32_t r_read(Target& t, int i) { return bank_read(t, 8 + static_cast<uint32_t>(i), 1); }
inline void r_write(Target& t, int i, uint32_t value) { bank_write(t, 8 + static_cast<uint32_t>(i), value, 1); }

// ---- the small routines every handler calls, in line ----
constexpr uint32_t alu_mask_of(int width) { return width == 32 ? 0xFFFFFFFFu : (1u << width) - 1; }
constexpr uint32_t alu_sign_of(int width) { return 1u << (width - 1); }
// N from the sign bit shifted into place, Z from the compare, one store.
template <int Bits>
inline void set_nz_bits(Target& t, uint32_t v) {
  if (ncc_active(t)) return;
  const uint32_t m = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1;
  static_assert(kFlagN == 0x08 && kFlagZ == 0x04);
  const uint32_t n = (v >> (Bits - 4)) & kFlagN;
  const uint32_t z = (v & m) == 0 ? kFlagZ : 0;
  t.r[kPS] = (t.r[kPS] & ~(kFlagN | kFlagZ)) | n | z;
}
inline void set_nz8(Target& t, uint32_t v) { set_nz_bits<8>(t, v); }
inline void set_nz16(Target& t, uint32_t v) { set_nz_bits<16>(t, v); }
inline void set_nz32(Target& t, uint32_t v) { set_nz_bits<32>(t, v); }
inline void load_a8(Target& t, uint32_t v) {
  t.r[kAH] = t.r[kAL];
  t.r[kAL] = v & 0xFF;
  set_nz8(t, v);
}
inline void load_a16(Target& t, uint32_t v) {
  t.r[kAH] = t.r[kAL];
  t.r[kAL] = v & 0xFFFF;
  set_nz16(t, v);
}
inline void load_a32(Target& t, uint32_t v) {
  t.r[kAL] = v & 0xFFFF;
  t.r[kAH] = v >> 16;
  set_nz32(t, v);
}
// A load into A of an operand whose width (1, 2 or 4 bytes) the
// instruction fixes.
template <uint32_t Width>
inline void load_a(Target& t, uint32_t v) {
  if constexpr (Width == 1)
    load_a8(t, v);
  else if constexpr (Width == 2)
    load_a16(t, v);
  else
    load_a32(t, v);
}
inline uint32_t get_al8(Target& t) {
  const uint32_t v = t.r[kAL] & 0xFF;
  set_nz8(t, v);
  return v;
}
inline uint32_t get_al16(Target& t) {
  const uint32_t v = t.r[kAL];
  set_nz16(t, v);
  return v;
}
inline uint32_t get_a32(Target& t) {
  const uint32_t v = t.r[kAH] << 16 | t.r[kAL];
  set_nz32(t, v);
  return v;
}
inline void push_word(Target& t, uint32_t w) {
  const Reg p = sp_index(t);
  t.r[p] = (t.r[p] - 2) & 0xFFFF;
  write_mem(t, t.r[stack_bank_index(t)] << 16 | t.r[p], w & 0xFFFF, 2);
}
inline uint32_t pop_word(Target& t) {
  const Reg p = sp_index(t);
  const uint32_t w = read_mem(t, t.r[stack_bank_index(t)] << 16 | t.r[p], 2);
  t.r[p] = (t.r[p] + 2) & 0xFFFF;
  return w;
}
inline void branch_rel(Target& t, uint8_t disp) {
  t.r[kPC] = (t.r[kPC] + static_cast<uint32_t>(static_cast<int8_t>(disp))) & 0xFFFF;
}
inline uint32_t data_address(Target& t, uint32_t offset) {
  uint32_t bank = t.r[kDTB];
  if (bank_prefix_active(t)) {
    if (t.prefix.selector == kUSB && flag(t, kFlagS)) t.prefix.selector = kSSB;
    bank = t.r[t.prefix.selector];
  }
  return bank << 16 | (offset & 0xFFFF);
}
inline void write_flags(Target& t, uint32_t set_mask, uint32_t values) {
  if (ncc_active(t)) return;
  t.r[kPS] = (t.r[kPS] & ~set_mask) | (values & set_mask);
}
inline uint32_t alu_add(Target& t, uint32_t a, uint32_t b, uint32_t carry, int width) {
  const uint32_t m = alu_mask_of(width), s = alu_sign_of(width);
  a &= m;
  b &= m;
  const uint64_t sum = uint64_t{a} + b + (carry ? 1 : 0);
  const uint32_t r = static_cast<uint32_t>(sum) & m;
  t.alu.c = sum > m ? kFlagC : 0;
  t.alu.n = r & s ? kFlagN : 0;
  t.alu.z = r == 0 ? kFlagZ : 0;
  t.alu.v = ((a ^ b) & s) == 0 && ((r ^ a) & s) != 0 ? kFlagV : 0;
  return r;
}
inline uint32_t alu_sub(Target& t, uint32_t a, uint32_t b, uint32_t borrow, int width) {
  const uint32_t m = alu_mask_of(width), s = alu_sign_of(width);
  a &= m;
  b &= m;
  const uint64_t take = uint64_t{b} + (borrow ? 1 : 0);
  const uint32_t r = static_cast<uint32_t>(uint64_t{a} - take) & m;
  t.alu.c = take > a ? kFlagC : 0;
  t.alu.n = r & s ? kFlagN : 0;
  t.alu.z = r == 0 ? kFlagZ : 0;
  t.alu.v = ((a ^ b) & s) != 0 && ((r ^ a) & s) != 0 ? kFlagV : 0;
  return r;
}
inline void commit_cnzv(Target& t) {
  write_flags(t, kFlagC | kFlagN | kFlagZ | kFlagV, t.alu.c | t.alu.n | t.alu.z | t.alu.v);
}
inline void commit_nzv(Target& t) { write_flags(t, kFlagN | kFlagZ | kFlagV, t.alu.n | t.alu.z | t.alu.v); }
inline void commit_nz(Target& t) { write_flags(t, kFlagN | kFlagZ, t.alu.n | t.alu.z); }
inline uint32_t ea_bank_address(Target& t, uint32_t offset, int bank_code) {
  uint32_t bank;
  if (bank_prefix_active(t)) {
    if (t.prefix.selector == kUSB && flag(t, kFlagS)) t.prefix.selector = kSSB;
    bank = t.r[t.prefix.selector];
  } else {
    switch (bank_code) {
      case 2:
      case 6: bank = t.r[kADB]; break;
      case 3:
      case 7: bank = t.r[stack_bank_index(t)]; break;
      case 30: bank = t.r[kPCB]; break;
      default: bank = t.r[kDTB]; break;
    }
  }
  return bank << 16 | (offset & 0xFFFF);
}

// Operand bytes 2 onward: all of them in the instruction's page while the
// fetch found it executable as a whole, or in one page with a view while
// the step has the views up to date, take no page lookup a byte.
// Operand bytes 2 onward copied from the page the fetch found executable
// as a whole, when they lie within it (no lookup); false otherwise.
[[gnu::always_inline]] inline bool operands_from_code_page(Target& t, uint32_t count) {
  if (count > 5) count = 5;  // the fetch buffer's bytes after the first two
  const uint8_t* const p = t.memory.code_page;
  const uint32_t at = (t.insn_address & kViewOffsetMask) + 2;
  if (!p || at + count > kViewOffsetMask + 1) [[unlikely]]
    return false;
  for (uint32_t i = 0; i < count; ++i) t.fetch[2 + i] = p[at + i];
  return true;
}
[[gnu::always_inline]] inline void fetch_operands(Target& t, int count) {
  if (count > 5) count = 5;
  if (operands_from_code_page(t, static_cast<uint32_t>(count))) [[likely]]
    return;
  const uint32_t first = bank_step(t.insn_address, 2);
  if (t.memory.views_checked && within_one_page(first, count)) [[likely]]
    if (const uint8_t* p = t.memory.views.bytes[first >> kViewPageBits]) {
      p += first & kViewOffsetMask;
      for (int i = 0; i < count; ++i) t.fetch[2 + i] = p[i];
      return;
    }
  fetch_operands_long_way(t, count);
}
inline void fetch_operands_ea(Target& t, int extra) { fetch_operands(t, kEaLength[t.fetch[1] & 31] + extra); }

}  // namespace wd513s1
