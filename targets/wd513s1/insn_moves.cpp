// First-byte moves: to and from the accumulator by every operand form,
// the register moves by an addressing mode (0x79-0x7F), and the stack.
#include "targets/wd513s1/handlers.h"

namespace wd513s1::op {
namespace {

// Byte 1 is the whole address, 0x00 to 0xFF, with no bank register added. A bank prefix has
// nothing to choose here, so the handlers that use this refuse one before they touch memory.
uint32_t io_address(const Target& t) { return t.fetch[1]; }
int low3(const Target& t) { return t.fetch[0] & 7; }
// The register of the 0x79-0x7F forms: bits 5-7 of byte 1.
int ea_register(const Target& t) { return t.fetch[1] >> 5; }

// @RWi+disp8 of the 0xB8-0xCF forms, whose handlers are made for each
// register, so that its bank is known.
template <int I>
uint32_t rwi_disp_address(Target& t) {
  // The mask keeps the sum within 64K: a register of 0x0004 and a displacement byte of 0xF8 give
  // 0xFFFC, and no borrow reaches the bank, which ea_bank_address adds for register I.
  const uint32_t offset = (rw_read(t, I) + sext8(t.fetch[1])) & 0xFFFF;
  return ea_bank_address(t, offset, I);
}

// Stack moves of the current stack mark it for the stack-limit check.
void mark_stack(Target& t) { t.stack.moved = flag(t, kFlagS) ? 1 : 2; }

// The PC advance and the register- or memory-mode entry of an ea form.
void finish_ea(Target& t, uint32_t own_bytes) {
  const bool memory_mode = (t.fetch[1] & 31) >= 8;
  advance(t, 2 + kEaLength[t.fetch[1] & 31] + own_bytes);
  // Each first byte has two neighbouring table entries, register mode then memory mode: 0x7B with
  // a memory mode uses kEaForms + 2 * 2 + 1. A first byte below 0x79 would index before the group.
  add_entry(t, cyc::kEaForms + 2 * (t.fetch[0] - 0x79) + (memory_mode ? 1 : 0));
}

}  // namespace

void mov_a_dir(Target& t) {
  load_a8(t, read_data(t, dir_offset(t), 1));
  finish(t, 2);
}
void mov_dir_a(Target& t) {
  write_data(t, dir_offset(t), get_al8(t), 1);
  finish(t, 2);
}
void mov_a_imm8(Target& t) {
  load_a8(t, t.fetch[1]);
  finish(t, 2);
}
void movx_a_imm8(Target& t) {
  load_a16(t, sext8(t.fetch[1]));
  finish(t, 2);
}
void mov_dir_imm8(Target& t) {
  // A handler starts with bytes 0 and 1 in t.fetch, and fetch_operands brings in the ones after
  // them, so it has to run before t.fetch[2] is read.
  fetch_operands(t, 1);
  write_data(t, dir_offset(t), t.fetch[2], 1);
  finish(t, 3);
}
void movx_a_dir(Target& t) {
  load_a16(t, sext8(read_data(t, dir_offset(t), 1)));
  finish(t, 2);
}
void movw_a_sp(Target& t) {
  load_a16(t, sp(t));
  // SP is only read here, yet the mark makes check_stack_limits test the current stack although
  // neither pointer changed.
  mark_stack(t);
  finish(t, 1);
}
void movw_sp_a(Target& t) {
  set_register(t, sp_index(t), t.r[kAL]);
  mark_stack(t);
  finish(t, 1);
}
void movw_a_dir(Target& t) {
  load_a16(t, read_data(t, dir_offset(t), 2));
  finish(t, 2);
}
void movw_dir_a(Target& t) {
  write_data(t, dir_offset(t), get_al16(t), 2);
  finish(t, 2);
}
void movw_a_imm16(Target& t) {
  fetch_operands(t, 1);
  load_a16(t, imm16_at(t, 1));
  finish_as<0x4A>(t, 3);
}
void movl_a_imm32(Target& t) {
  fetch_operands(t, 3);
  // Lowest byte first: 78 56 34 12 loads 0x12345678. The upper bytes are widened before the shifts
  // because a byte of 0x80 or more shifted left by 24 would not fit an int.
  load_a32(t, t.fetch[1] | uint32_t{t.fetch[2]} << 8 | uint32_t{t.fetch[3]} << 16 | uint32_t{t.fetch[4]} << 24);
  finish(t, 5);
}

void mov_a_io(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  load_a8(t, read_mem(t, io_address(t), 1));
  finish(t, 2);
}
void mov_io_a(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  write_mem(t, io_address(t), get_al8(t), 1);
  finish(t, 2);
}
void mov_a_addr16(Target& t) {
  fetch_operands(t, 1);
  load_a8(t, read_data(t, imm16_at(t, 1), 1));
  finish(t, 3);
}
void mov_addr16_a(Target& t) {
  fetch_operands(t, 1);
  write_data(t, imm16_at(t, 1), get_al8(t), 1);
  finish(t, 3);
}
void mov_io_imm8(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  fetch_operands(t, 1);
  write_mem(t, io_address(t), t.fetch[2], 1);
  finish(t, 3);
}
void movx_a_io(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  load_a16(t, sext8(read_mem(t, io_address(t), 1)));
  finish(t, 2);
}
void movw_io_imm16(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  fetch_operands(t, 2);
  // The I/O address takes byte 1, so the immediate starts at byte 2, one later than in the other
  // imm16 forms.
  write_mem(t, io_address(t), imm16_at(t, 2), 2);
  finish(t, 4);
}
void movx_a_addr16(Target& t) {
  fetch_operands(t, 1);
  load_a16(t, sext8(read_data(t, imm16_at(t, 1), 1)));
  finish(t, 3);
}
void movw_a_io(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  load_a16(t, read_mem(t, io_address(t), 2));
  finish(t, 2);
}
void movw_io_a(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  write_mem(t, io_address(t), get_al16(t), 2);
  finish(t, 2);
}
void movw_a_addr16(Target& t) {
  fetch_operands(t, 1);
  load_a16(t, read_data(t, imm16_at(t, 1), 2));
  finish_as<0x5A>(t, 3);
}
void movw_addr16_a(Target& t) {
  fetch_operands(t, 1);
  write_data(t, imm16_at(t, 1), get_al16(t), 2);
  finish_as<0x5B>(t, 3);
}

void mov_a_ri(Target& t) {
  load_a8(t, r_read(t, low3(t)));
  finish(t, 1);
}
void movw_a_rwi(Target& t) {
  load_a16(t, rw_read(t, low3(t)));
  finish(t, 1);
}
void mov_ri_a(Target& t) {
  r_write(t, low3(t), get_al8(t));
  finish(t, 1);
}
void movw_rwi_a(Target& t) {
  rw_write(t, low3(t), get_al16(t));
  finish(t, 1);
}
void mov_ri_imm8(Target& t) {
  r_write(t, low3(t), t.fetch[1]);
  set_nz8(t, t.fetch[1]);
  finish(t, 2);
}
void movw_rwi_imm16(Target& t) {
  fetch_operands(t, 1);
  const uint32_t v = imm16_at(t, 1);
  rw_write(t, low3(t), v);
  set_nz16(t, v);
  finish(t, 3);
}
void movx_a_ri(Target& t) {
  load_a16(t, sext8(r_read(t, low3(t))));
  finish(t, 1);
}
// The word moves' usual case first, with no call: the register bank at
// hand and the operand's page plain, found before anything changes (the
// address's only change, a bank prefix's selector made SSB, comes out
// the same when found again); every other case the whole way.
namespace {
template <int I>
[[gnu::noinline]] void movw_a_disp_whole(Target& t) {
  load_a16(t, read_mem(t, rwi_disp_address<I>(t), 2));
  finish_as<0xB8 + I>(t, 2);
}
template <int I>
[[gnu::noinline]] void movw_disp_a_whole(Target& t) {
  const uint32_t a = rwi_disp_address<I>(t);
  write_mem(t, a, get_al16(t), 2);
  finish_as<0xC8 + I>(t, 2);
}
}  // namespace

template <int I>
void movw_a_disp(Target& t) {
  if (register_bank_current(t)) [[likely]] {
    const uint32_t a = rwi_disp_address<I>(t);
    if (const uint8_t* p = plain_read_at(t, a, 2)) [[likely]] {
      const uint32_t v = plain_value(p, 2);
      // This path bypasses read_mem, so the waits of a misaligned word are added here by hand.
      add_cycles(t, misaligned_waits(a, 2));
      load_a16(t, v);
      finish_as<0xB8 + I>(t, 2);
      return;
    }
  }
  movw_a_disp_whole<I>(t);
}
template <int I>
void movx_a_disp(Target& t) {
  load_a16(t, sext8(read_mem(t, rwi_disp_address<I>(t), 1)));
  finish_as<0xC0 + I>(t, 2);
}
template <int I>
void movw_disp_a(Target& t) {
  if (register_bank_current(t)) [[likely]] {
    const uint32_t a = rwi_disp_address<I>(t);
    // Zero means that the word is not plain. Nothing has been stored by then, so the fall-through
    // to movw_disp_a_whole cannot write twice.
    if (const uintptr_t e = plain_write_entry(t, a, 2)) [[likely]] {
      plain_write(t, e, a, get_al16(t), 2);
      finish_as<0xC8 + I>(t, 2);
      return;
    }
  }
  movw_disp_a_whole<I>(t);
}
// The template bodies are in this file, so each register's handlers have to be instantiated here
// for other files to link to them. DISP_FORMS(3) makes those of 0xBB, 0xC3 and 0xCB.
#define DISP_FORMS(i)                    \
  template void movw_a_disp<i>(Target&); \
  template void movx_a_disp<i>(Target&); \
  template void movw_disp_a<i>(Target&);
DISP_FORMS(0)
DISP_FORMS(1)
DISP_FORMS(2)
DISP_FORMS(3)
DISP_FORMS(4)
DISP_FORMS(5)
DISP_FORMS(6)
DISP_FORMS(7)
#undef DISP_FORMS
void movn(Target& t) {
  load_a16(t, t.fetch[0] & 0x0F);
  finish(t, 1);
}

void movea_ea(Target& t) {
  fetch_operands_ea(t, 0);
  // Only the 16-bit offset is stored: the operand's memory is not read, its bank is dropped, and
  // no flag is set here.
  const uint32_t offset = ea_address(t);
  rw_write(t, ea_register(t), offset);
  finish_ea(t, 0);
}
void mov_ri_ea(Target& t) {
  fetch_operands_ea(t, 0);
  const uint32_t v = ea_read(t, 1, false);
  r_write(t, ea_register(t), v);
  set_nz8(t, v);
  finish_ea(t, 0);
}
void movw_rwi_ea(Target& t) {
  fetch_operands_ea(t, 0);
  const uint32_t v = ea_read(t, 2, false);
  rw_write(t, ea_register(t), v);
  set_nz16(t, v);
  finish_ea(t, 0);
}
void mov_ea_ri(Target& t) {
  fetch_operands_ea(t, 0);
  const uint32_t v = r_read(t, ea_register(t));
  ea_write(t, v, 1);
  set_nz8(t, v);
  finish_ea(t, 0);
}
void movw_ea_rwi(Target& t) {
  fetch_operands_ea(t, 0);
  const uint32_t v = rw_read(t, ea_register(t));
  ea_write(t, v, 2);
  set_nz16(t, v);
  finish_ea(t, 0);
}
void xch_ri_ea(Target& t) {
  fetch_operands_ea(t, 0);
  const uint32_t r = reg_byte_address(t, ea_register(t));
  // The old operand has to be held in v before ea_write replaces it. With 0x11 in the register and
  // 0x22 in the operand, ea_write stores 0x11 and the last write puts 0x22 in the register. If
  // both name the same byte, it keeps its value.
  const uint32_t v = ea_read(t, 1, true);
  ea_write(t, read_mem(t, r, 1), 1);
  write_mem(t, r, v, 1);
  finish_ea(t, 0);
}
void xchw_rwi_ea(Target& t) {
  fetch_operands_ea(t, 0);
  const uint32_t r = reg_word_address(t, ea_register(t));
  const uint32_t v = ea_read(t, 2, true);
  ea_write(t, read_mem(t, r, 2), 2);
  write_mem(t, r, v, 2);
  finish_ea(t, 0);
}

void pushw_a(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  push_word(t, t.r[kAL]);
  finish(t, 1);
}
void pushw_ah(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  push_word(t, t.r[kAH]);
  finish(t, 1);
}
void pushw_ps(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  push_word(t, t.r[kPS]);
  finish(t, 1);
}
void pushw_list(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  const uint32_t list = t.fetch[1];
  uint32_t n = 0, lowest = 7;
  // The registers go down from RW7 to RW0, and popw_list fills them from RW0 up, so the same list
  // byte restores each one. List 0x81 pushes RW7, then RW0.
  for (int i = 7; i >= 0; --i) {
    if (!(list >> i & 1)) continue;
    push_word(t, rw_read(t, i));
    ++n;
    lowest = static_cast<uint32_t>(i);
  }
  advance(t, 2);
  const uint32_t base = t.cycles[cyc::kPushListBase], per = t.cycles[cyc::kPushListPerRegister];
  // Kind 66 pays per register pushed; the other kinds pay by the lowest register named as well.
  // List 0x0C has n = 2 and lowest = 2, hence base - 2 * per + 2.
  add_cycles(t, t.core_kind == cpui::kChipCodeF ? base + n * per : base - lowest * per + n);
}
void popw_a(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  const uint32_t w = pop_word(t);
  // AL moves up before the popped word replaces it: with AL 0x1111 and 0x3333 on the stack, AH
  // ends as 0x1111 and AL as 0x3333.
  t.r[kAH] = t.r[kAL];
  t.r[kAL] = w;
  finish(t, 1);
}
void popw_ah(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  t.r[kAH] = pop_word(t);
  finish(t, 1);
}
void popw_ps(Target& t) {
  refuse_if(t, t.prefix.pending != kOff);
  t.flags.this_step_prefix = true;
  t.r[kPS] = pop_word(t);
  finish(t, 1);
}
void popw_list(Target& t) {
  refuse_if(t, bank_prefix_active(t));
  const uint32_t list = t.fetch[1];
  uint32_t n = 0, highest = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(list >> i & 1)) continue;
    rw_write(t, i, pop_word(t));
    ++n;
    highest = static_cast<uint32_t>(i);
  }
  advance(t, 2);
  const uint32_t base = t.cycles[cyc::kPopListBase], per = t.cycles[cyc::kPopListPerRegister];
  // Outside kind 66 the highest register named counts too: list 0x0C gives base + 3 * the
  // per-highest entry + 2 * per. An empty list costs base on every kind.
  add_cycles(t, t.core_kind == cpui::kChipCodeF ? base + n * per
                                                : base + highest * t.cycles[cyc::kPopListPerHighest] + n * per);
}
void link(Target& t) {
  push_word(t, rw_read(t, 3));
  rw_write(t, 3, sp(t));
  const Reg p = sp_index(t);
  // RW3 has taken SP as the push left it, and the space for locals is cut below that: with SP at
  // 0x0FFE after the push and byte 1 of 0x10, RW3 is 0x0FFE and SP becomes 0x0FEE. Byte 1 is
  // unsigned, 0 to 255.
  t.r[p] = (t.r[p] - t.fetch[1]) & 0xFFFF;
  finish(t, 2);
}
void unlink(Target& t) {
  // SP has to return to the frame first, since the saved RW3 lies there; a pop before this would
  // take whatever word SP had reached.
  t.r[sp_index(t)] = rw_read(t, 3);
  rw_write(t, 3, pop_word(t));
  finish(t, 1);
}
void addsp_imm8(Target& t) {
  const Reg p = sp_index(t);
  // The byte is signed, unlike that of link: 0xFE lowers SP by 2.
  t.r[p] = (t.r[p] + sext8(t.fetch[1])) & 0xFFFF;
  mark_stack(t);
  finish(t, 2);
}
void addsp_imm16(Target& t) {
  fetch_operands(t, 1);
  const Reg p = sp_index(t);
  t.r[p] = (t.r[p] + imm16_at(t, 1)) & 0xFFFF;
  mark_stack(t);
  finish(t, 3);
}

}  // namespace wd513s1::op
