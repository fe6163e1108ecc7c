// The operand routines of EaAccessTable, generated. One template over
// (operation, bank group, column) is the whole family: its body is the
// access sequence (access_sequence.h) with the operation's constants, the
// column's address form and the bank source fixed at compile time, so an
// instance decides nothing about form, prefix or group when it runs. The
// generator fills the 1440 entries by index sequence, each with the
// instance of the cell that owns it under the sharing rules (ea_owner),
// so that shared cells hold the very same pointer.
//
// The address forms come from a policy class (OperandForms below), which
// is the one place that says how a column makes its offset; the tests
// build a table from a policy with a planted fault to show that their
// sweep catches it.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "targets/wv513f3/access_sequence.h"
#include "targets/wv513f3/ea_access.h"
#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// ---- Registers, through the current register-bank pointer -----------------------

// An executor of a CMR variant points register_bank at register bank 0 for
// its instruction, so the routines reach whichever bank is current.
inline uint32_t word_register(const Machine* m, int j) {
  uint16_t v;
  std::memcpy(&v, m->cpu.register_bank + 2 * j, 2);
  return v;
}

// As RegisterFile::set_rw (executor_frame.h) does it.
inline void set_word_register(Machine* m, int j, uint32_t value) {
  const auto v = static_cast<uint16_t>(value);
  uint8_t* const at = m->cpu.register_bank + 2 * j;
  std::memcpy(at, &v, 2);
  if (m->cpu.code_in_register_banks) [[unlikely]]
    note_register_write(*m, at, 2);
}

// RLi: RW(2i) in the low half, RW(2i + 1) in the high half.
inline uint32_t long_register(const Machine* m, int i) {
  uint32_t v;
  std::memcpy(&v, m->cpu.register_bank + 4 * i, 4);
  return v;
}

inline uint32_t field_of(const DecodedInsn* e) { return static_cast<uint32_t>(e->operand_address); }

// ---- Columns ---------------------------------------------------------------------

// io, addr24 and @RL0+disp8 to @RL3+disp8: the bank is part of the address,
// so one routine serves all five groups.
constexpr bool bank_in_address(int column) { return column == 0 || column == 2 || (column >= 4 && column <= 7); }
constexpr bool post_increment(int column) { return column >= 12 && column <= 15; }
constexpr bool write_back(int column) { return column >= 32 && column <= 35; }

// ---- Address forms ---------------------------------------------------------------

struct OperandForms {
  // The 16-bit offset of a column whose bank is a bank register (1, 3 and
  // 8-35); Step is the operation's step of @RWj+, which the write-back
  // columns take back. Every sum wraps within the bank.
  template <int Column, uint32_t Step>
  static uint32_t offset(const Machine* m, const DecodedInsn* e) {
    const uint32_t field = field_of(e);
    if constexpr (Column == 1)
      return uint32_t{m->cpu.dpr} << 8 | (field & 0xFF);  // dir
    else if constexpr (Column == 3)
      return m->cpu.a & 0xFFFF;  // @A
    else if constexpr (Column >= 8 && Column <= 11)
      return word_register(m, Column - 8);  // @RWj
    else if constexpr (post_increment(Column))
      return word_register(m, Column - 12);  // @RWj+, stepped by the caller
    else if constexpr (Column >= 16 && Column <= 23)
      return (word_register(m, Column - 16) + field) & 0xFFFF;  // @RWi+disp8
    else if constexpr (Column >= 24 && Column <= 27)
      return (word_register(m, Column - 24) + field) & 0xFFFF;  // @RWj+disp16
    else if constexpr (Column == 28 || Column == 29)
      return (word_register(m, Column - 28) + word_register(m, 7)) & 0xFFFF;  // @RW0+RW7, @RW1+RW7
    else if constexpr (Column == 30 || Column == 31)
      return field & 0xFFFF;  // @PC+disp16 (the target the pre-decoder formed), addr16
    else {
      static_assert(write_back(Column), "a column with a bank register");
      return (word_register(m, Column - 32) - Step) & 0xFFFF;  // where the read of @RWj+ was
    }
  }

  // The 24-bit address of a column whose bank is part of the address.
  template <int Column>
  static uint32_t address(const Machine* m, const DecodedInsn* e) {
    const uint32_t field = field_of(e);
    if constexpr (Column == 0)
      return field & 0xFF;  // io: bank 0
    else if constexpr (Column == 2)
      return field & 0xFFFFFF;  // addr24
    else
      return (long_register(m, Column - 4) + field) & 0xFFFFFF;  // @RLi+disp8: a carry moves into the bank
  }

  // The offset of a far pointer's bank byte, two above its word. An io
  // pointer keeps it among the io bytes.
  template <int Column>
  static constexpr uint32_t bank_byte(uint32_t word_offset) {
    if constexpr (Column == 0)
      return (word_offset + 2) & 0xFF;
    else
      return (word_offset + 2) & 0xFFFF;
  }

  // The post-increment of @RWj+ from the value the access used.
  template <int Column, uint32_t Step>
  static void step(Machine* m, uint32_t used) {
    set_word_register(m, Column - 12, used + Step);
  }
};

// ---- Operations ------------------------------------------------------------------

struct EaOperation {
  uint32_t step;           // of @RWj+: the operand size, 4 for a far pointer, 2 for an address
  AccessKind group_kind;   // the columns with a bank register
  AccessKind shared_kind;  // io, addr24, @RLi+disp8
  bool writes;
};

// The far-pointer read (a byte read and a word read) and the effective
// address have routines of their own and take only their step from here.
inline constexpr EaOperation kEaOperations[kEaOps] = {
    {1, kByteRead, kByteRead, false},          {2, kWordRead, kWordReadFirstCell, false},
    {4, kLongRead, kLongReadFirstCell, false}, {4, {}, {}, false},
    {1, kByteWrite, kByteWrite, true},         {2, kWordWrite, kWordWrite, true},
    {4, kLongWrite, kLongWrite, true},         {2, {}, {}, false},
};

// ---- Bank sources ----------------------------------------------------------------

template <EaBank B>
inline uint32_t bank_number(const Machine* m) {
  if constexpr (B == EaBank::kPcb) return m->cpu.pcb;
  else if constexpr (B == EaBank::kDtb) return m->cpu.dtb;
  else if constexpr (B == EaBank::kAdb) return m->cpu.adb;
  else return m->cpu.stack_bank;
}

// The image and cells of the bank the register selects, from the run
// state's bank cache, which follows every change of the register and S.
template <EaBank B>
inline const BankView& bank_view(const Machine* m) {
  if constexpr (B == EaBank::kPcb) return m->run.program;
  else if constexpr (B == EaBank::kDtb) return m->run.data;
  else if constexpr (B == EaBank::kAdb) return m->run.additional;
  else return m->run.stack;
}

// The bank as an access's plain case takes it: the image, and the cells
// whose plain bits decide. Through DTB, ADB and the stack bank those are
// the run state's plain cells, which are never plain while the bank has no
// memory or data is traced, so that the test is one bit of one cell; PCB,
// whose view a far branch sets by itself, keeps its own cells and the two
// tests.
template <EaBank B>
[[gnu::always_inline]] inline BankView plain_view(const Machine* m) {
  if constexpr (B == EaBank::kPcb) return m->run.program;
  else if constexpr (B == EaBank::kDtb) return {m->run.data.data, m->run.plain_data};
  else if constexpr (B == EaBank::kAdb) return {m->run.additional.data, m->run.plain_additional};
  else return {m->run.stack.data, m->run.plain_stack};
}

// Whether the access at the offset of the plain view is plain.
template <EaBank B, AccessKind K>
[[gnu::always_inline]] inline bool plain_in_view(const Machine* m, const BankView& p, uint32_t offset) {
  if constexpr (B == EaBank::kPcb) return plain_access<K>(*m, p.data, p.cells, offset);
  else return plain_cells<K>(p.cells, offset);
}

// ---- The family ------------------------------------------------------------------

// The effective address as the value, no access. The never-selected
// direct columns answer the start of the register bank of their number.
template <class Forms, int Group, int Column>
OperandResult effective_address(Machine* m, DecodedInsn* e, uint32_t) {
  if constexpr (Column < 8) {
    return {0x180 + 16 * Column, 0};
  } else {
    constexpr EaBank bank = ea_bank(Group, Column);
    constexpr uint32_t increment = kEaOperations[static_cast<int>(EaOp::kAddress)].step;
    const uint32_t offset = Forms::template offset<Column, increment>(m, e);
    if constexpr (post_increment(Column)) Forms::template step<Column, increment>(m, offset);
    return {bank_number<bank>(m) << 16 | offset, 0};
  }
}

// A far pointer: its bank byte two above the word, then the word, each
// through the whole sequence; the waits add up. The word's offset is
// formed again after the byte, from the sources as a hook or a break
// call-back may have left them (the post-increment forms keep theirs).
template <class Forms, int Group, int Column>
OperandResult read_far_pointer(Machine* m, DecodedInsn* e, uint32_t) {
  if constexpr (bank_in_address(Column)) {
    const uint32_t a = Forms::template address<Column>(m, e);
    const uint32_t bank = a >> 16;
    const OperandResult high = read_value<kByteRead>(*m, bank, m->banks.data[bank], m->banks.cells[bank],
                                                     Forms::template bank_byte<Column>(a & 0xFFFF));
    const uint32_t w = Forms::template address<Column>(m, e);
    const uint32_t word_bank = w >> 16;
    const OperandResult word = read_value<kWordReadFirstCell>(*m, word_bank, m->banks.data[word_bank],
                                                              m->banks.cells[word_bank], w & 0xFFFF);
    return {high.value << 16 | word.value, high.wait + word.wait};
  } else {
    constexpr EaBank B = ea_bank(Group, Column);
    constexpr uint32_t increment = kEaOperations[static_cast<int>(EaOp::kReadFar)].step;
    const BankView& v = bank_view<B>(m);
    const uint32_t offset = Forms::template offset<Column, increment>(m, e);
    const OperandResult high =
        read_value<kByteRead>(*m, bank_number<B>(m), v.data, v.cells, Forms::template bank_byte<Column>(offset));
    const uint32_t word_offset = post_increment(Column) ? offset : Forms::template offset<Column, increment>(m, e);
    const OperandResult word = read_value<kWordRead>(*m, bank_number<B>(m), v.data, v.cells, word_offset);
    if constexpr (post_increment(Column)) Forms::template step<Column, increment>(m, offset);
    return {high.value << 16 | word.value, high.wait + word.wait};
  }
}

// The read of @RWj+ that is not plain, and the step after it, out of
// line together: the routine's plain path then keeps nothing across a
// call and saves no registers (6 host instructions a read of @RW0+ on the
// mixed benchmark).
template <class Forms, AccessKind K, int Column, uint32_t Step>
[[gnu::noinline, gnu::cold]] OperandResult read_in_full_then_step(Machine* m, uint32_t bank, const uint8_t* data,
                                                                  SimMemoryCell* cells, uint32_t offset) {
  uint32_t value = 0;
  const uint32_t wait = read_operand_sequence<K>(*m, bank, data, cells, offset, reinterpret_cast<uint8_t*>(&value));
  Forms::template step<Column, Step>(m, offset);
  return {value, wait};
}

// A read or a write: the address of the column, the register of @RWj+
// stepped after a read and before a write, and the sequence in between.
// Always in line, so that an executor made for one routine
// (fused_executors.h) carries the very same steps as the routine.
template <class Forms, EaOp Op, int Group, int Column>
[[gnu::always_inline]] inline OperandResult access_operand_in_line(Machine* m, DecodedInsn* e, uint32_t value) {
  constexpr EaOperation op = kEaOperations[static_cast<int>(Op)];
  if constexpr (bank_in_address(Column)) {
    const uint32_t a = Forms::template address<Column>(m, e);
    const uint32_t bank = a >> 16;
    if constexpr (op.writes)
      return {0, write_value<op.shared_kind>(*m, bank, m->banks.data[bank], m->banks.cells[bank], a & 0xFFFF, value)};
    else
      return read_value<op.shared_kind>(*m, bank, m->banks.data[bank], m->banks.cells[bank], a & 0xFFFF);
  } else {
    constexpr EaBank B = ea_bank(Group, Column);
    constexpr AccessKind K = op.group_kind;
    const uint32_t offset = Forms::template offset<Column, op.step>(m, e);
    const BankView p = plain_view<B>(m);
    if constexpr (op.writes) {
      if constexpr (post_increment(Column)) Forms::template step<Column, op.step>(m, offset);
      if (plain_in_view<B, K>(m, p, offset)) [[likely]]
        return {0, plain_write_value<K>(p.data, p.cells, offset, value)};
      const BankView& v = bank_view<B>(m);
      return {0, write_value_in_full<K>(*m, bank_number<B>(m), v.data, v.cells, offset, value)};
    } else {
      if (plain_in_view<B, K>(m, p, offset)) [[likely]] {
        const OperandResult read = plain_read_value<K>(p.data, p.cells, offset);
        if constexpr (post_increment(Column)) Forms::template step<Column, op.step>(m, offset);
        return read;
      }
      const BankView& v = bank_view<B>(m);
      if constexpr (post_increment(Column))
        return read_in_full_then_step<Forms, K, Column, op.step>(m, bank_number<B>(m), v.data, v.cells, offset);
      else
        return read_value_in_full<K>(*m, bank_number<B>(m), v.data, v.cells, offset);
    }
  }
}

template <class Forms, EaOp Op, int Group, int Column>
OperandResult access_operand(Machine* m, DecodedInsn* e, uint32_t value) {
  return access_operand_in_line<Forms, Op, Group, Column>(m, e, value);
}

// The plain case of access_operand apart, for an executor made for one
// routine (fused_executors.h): plain() says whether the access would be
// plain now, and access() is then what the routine does, the tests left
// out. Columns whose bank is a bank register only.
template <class Forms, EaOp Op, int Group, int Column>
struct PlainOperand {
  static_assert(!bank_in_address(Column));
  static constexpr EaOperation kOp = kEaOperations[static_cast<int>(Op)];
  static constexpr EaBank kBank = ea_bank(Group, Column);

  [[gnu::always_inline]] static bool plain(const Machine* m, const DecodedInsn* e) {
    return plain_in_view<kBank, kOp.group_kind>(m, plain_view<kBank>(m), Forms::template offset<Column, kOp.step>(m, e));
  }

  [[gnu::always_inline]] static OperandResult access(Machine* m, DecodedInsn* e, uint32_t value) {
    const BankView p = plain_view<kBank>(m);
    const uint32_t offset = Forms::template offset<Column, kOp.step>(m, e);
    if constexpr (kOp.writes) {
      if constexpr (post_increment(Column)) Forms::template step<Column, kOp.step>(m, offset);
      return {0, plain_write_value<kOp.group_kind>(p.data, p.cells, offset, value)};
    } else {
      const OperandResult read = plain_read_value<kOp.group_kind>(p.data, p.cells, offset);
      if constexpr (post_increment(Column)) Forms::template step<Column, kOp.step>(m, offset);
      return read;
    }
  }
};

// The routine of the cell (operation, group, column) that owns it.
template <class Forms, int Cell>
constexpr SimOperandAccess owned_routine() {
  constexpr auto op = static_cast<EaOp>(Cell / kEaOpStride);
  constexpr int group = Cell % kEaOpStride / kEaColumns;
  constexpr int column = Cell % kEaColumns;
  if constexpr (op == EaOp::kAddress)
    return &effective_address<Forms, group, column>;
  else if constexpr (op == EaOp::kReadFar)
    return &read_far_pointer<Forms, group, column>;
  else
    return &access_operand<Forms, op, group, column>;
}

template <class Forms, int Entry>
constexpr SimOperandAccess routine_of() {
  constexpr int owner = ea_owner(Entry);
  if constexpr (owner < 0)
    return nullptr;
  else
    return owned_routine<Forms, owner>();
}

template <class Forms, size_t... I>
constexpr std::array<SimOperandAccess, kEaEntries> generate_operand_table(std::index_sequence<I...>) {
  return {routine_of<Forms, static_cast<int>(I)>()...};
}

// The 1440 entries with the routines of the address forms of Forms.
template <class Forms = OperandForms>
constexpr std::array<SimOperandAccess, kEaEntries> operand_table() {
  return generate_operand_table<Forms>(std::make_index_sequence<kEaEntries>{});
}

}  // namespace wv513f3
