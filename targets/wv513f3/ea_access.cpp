// The routines of EaAccessTable, one template instance for each owning
// cell of the sharing rules: the effective-address routines of every
// group, and placeholders for the access routines that are not part of
// the simulator yet.
#include "targets/wv513f3/ea_access.h"

#include <cstring>
#include <utility>

#include "targets/wv513f3/placeholders.h"

namespace wv513f3 {
namespace {

// ---- Registers and banks at the time of the call.

inline uint32_t word_register(const Machine* m, int j) {
  const uint8_t* r = m->cpu.register_bank + 2 * j;
  return static_cast<uint32_t>(r[0] | r[1] << 8);
}

inline void set_word_register(Machine* m, int j, uint32_t value) {
  uint8_t* r = m->cpu.register_bank + 2 * j;
  r[0] = static_cast<uint8_t>(value);
  r[1] = static_cast<uint8_t>(value >> 8);
}

template <EaBank B>
inline uint32_t bank_register(const Machine* m) {
  if constexpr (B == EaBank::kPcb) return m->cpu.pcb;
  else if constexpr (B == EaBank::kDtb) return m->cpu.dtb;
  else if constexpr (B == EaBank::kAdb) return m->cpu.adb;
  else return m->cpu.stack_bank;
}

// The 16-bit offset of an ea memory form (columns 8-31); the post-
// increment forms step their register by the operation's size.
template <int Column, uint32_t Step>
inline uint32_t form_offset(Machine* m, const DecodedInsn* e) {
  const uint32_t field = static_cast<uint32_t>(e->operand_address) & 0xFFFF;
  if constexpr (Column >= 8 && Column <= 11) {
    return word_register(m, Column - 8);
  } else if constexpr (Column >= 12 && Column <= 15) {
    const uint32_t r = word_register(m, Column - 12);
    set_word_register(m, Column - 12, (r + Step) & 0xFFFF);
    return r;
  } else if constexpr (Column >= 16 && Column <= 23) {
    return (word_register(m, Column - 16) + field) & 0xFFFF;
  } else if constexpr (Column == 28 || Column == 29) {
    return (word_register(m, Column - 28) + word_register(m, 7)) & 0xFFFF;
  } else {
    static_assert(Column == 30 || Column == 31, "the ea memory forms");
    return field;
  }
}

// EffectiveAddress: bank << 16 | offset into the buffer, 0 cycles. The
// never-selected direct columns answer the start of the register bank of
// their number, the same in every group.
template <int Group, int Column>
uint32_t effective_address(Machine* m, DecodedInsn* e, void* value) {
  uint32_t address;
  if constexpr (Column < 8) {
    (void)m;
    (void)e;
    address = 0x180 + 16 * Column;
  } else {
    constexpr EaBank bank = ea_bank(Group, Column);
    address = bank_register<bank>(m) << 16 | form_offset<Column, 2>(m, e);
  }
  std::memcpy(value, &address, sizeof address);
  return 0;
}

template <int Op, int Group, int Column>
uint32_t operand_placeholder(Machine* m, DecodedInsn*, void*) {
  stop_at_placeholder(*m);
}

// The routine of an owning cell. The access routines of an operation
// replace the placeholder here as they are built.
template <int Cell>
constexpr SimOperandAccess owned_routine() {
  constexpr int op = Cell / kEaOpStride;
  constexpr int group = Cell % kEaOpStride / kEaColumns;
  constexpr int column = Cell % kEaColumns;
  if constexpr (op == static_cast<int>(EaOp::kAddress))
    return &effective_address<group, column>;
  else
    return &operand_placeholder<op, group, column>;
}

template <int Entry>
constexpr SimOperandAccess routine_of() {
  constexpr int owner = ea_owner(Entry);
  if constexpr (owner < 0)
    return nullptr;
  else
    return owned_routine<owner>();
}

template <size_t... I>
constexpr std::array<SimOperandAccess, kEaEntries> make_table(std::index_sequence<I...>) {
  return {routine_of<static_cast<int>(I)>()...};
}

}  // namespace

constinit const std::array<SimOperandAccess, kEaEntries> EaAccessTable =
    make_table(std::make_index_sequence<kEaEntries>{});

}  // namespace wv513f3
