// The flat handler table: first bytes, the four addressing-mode tables,
// and the second-byte groups, all in one constant array.
#include "targets/wd513s1/accumulator_group.h"
#include "targets/wd513s1/addressing_routines.h"
#include "targets/wd513s1/bit_group.h"
#include "targets/wd513s1/ea_groups.h"
#include "targets/wd513s1/handlers.h"
#include "targets/wd513s1/string_group.h"

namespace wd513s1 {
namespace {

using namespace op;

struct FirstByteRow {
  uint8_t first, last;
  Handler handler;
};

// Grouped by family; every byte 0x00-0xFF appears once.
inline constexpr FirstByteRow kFirstBytes[] = {
    // Prefixes and status.
    {0x04, 0x07, bank_prefix}, {0x10, 0x10, cmr}, {0x11, 0x11, ncc}, {0x0A, 0x0A, mov_rp},
    {0x1A, 0x1A, mov_ilm}, {0x24, 0x24, and_ccr}, {0x25, 0x25, or_ccr},
    // Accumulator arithmetic and logic.
    {0x02, 0x02, adddc}, {0x12, 0x12, subdc}, {0x03, 0x03, neg}, {0x0B, 0x0B, negw}, {0x0C, 0x0C, lslw},
    {0x0E, 0x0E, asrw}, {0x0F, 0x0F, lsrw}, {0x20, 0x20, add_dir}, {0x21, 0x21, sub_dir}, {0x22, 0x22, addc},
    {0x32, 0x32, subc}, {0x23, 0x23, cmp}, {0x28, 0x28, addw}, {0x29, 0x29, subw}, {0x2B, 0x2B, cmpw},
    {0x2C, 0x2C, andw}, {0x2D, 0x2D, orw}, {0x2E, 0x2E, xorw}, {0x30, 0x30, add_imm8}, {0x31, 0x31, sub_imm8},
    {0x33, 0x33, cmp_imm8}, {0x34, 0x34, and_imm8}, {0x35, 0x35, or_imm8}, {0x36, 0x36, xor_imm8},
    {0x37, 0x37, not8}, {0x38, 0x38, addw_imm16}, {0x39, 0x39, subw_imm16}, {0x3B, 0x3B, cmpw_imm16},
    {0x3C, 0x3C, andw_imm16}, {0x3D, 0x3D, orw_imm16}, {0x3E, 0x3E, xorw_imm16}, {0x3F, 0x3F, notw},
    {0x18, 0x18, addl_imm32}, {0x19, 0x19, subl_imm32}, {0x1B, 0x1B, cmpl_imm32},
    // Multiply, divide, extensions and swaps.
    {0x27, 0x27, mulu}, {0x2F, 0x2F, muluw}, {0x26, 0x26, divu}, {0x14, 0x14, ext}, {0x15, 0x15, zext},
    {0x1C, 0x1C, extw}, {0x1D, 0x1D, zextw}, {0x16, 0x16, swap}, {0x1E, 0x1E, swapw},
    // Moves to and from the accumulator.
    {0x40, 0x40, mov_a_dir}, {0x41, 0x41, mov_dir_a}, {0x42, 0x42, mov_a_imm8}, {0x43, 0x43, movx_a_imm8},
    {0x44, 0x44, mov_dir_imm8}, {0x45, 0x45, movx_a_dir}, {0x46, 0x46, movw_a_sp}, {0x47, 0x47, movw_sp_a},
    {0x48, 0x48, movw_a_dir}, {0x49, 0x49, movw_dir_a}, {0x4A, 0x4A, movw_a_imm16}, {0x4B, 0x4B, movl_a_imm32},
    {0x50, 0x50, mov_a_io}, {0x51, 0x51, mov_io_a}, {0x52, 0x52, mov_a_addr16}, {0x53, 0x53, mov_addr16_a},
    {0x54, 0x54, mov_io_imm8}, {0x55, 0x55, movx_a_io}, {0x56, 0x56, movw_io_imm16}, {0x57, 0x57, movx_a_addr16},
    {0x58, 0x58, movw_a_io}, {0x59, 0x59, movw_io_a}, {0x5A, 0x5A, movw_a_addr16}, {0x5B, 0x5B, movw_addr16_a},
    {0x80, 0x87, mov_a_ri}, {0x88, 0x8F, movw_a_rwi}, {0x90, 0x97, mov_ri_a}, {0x98, 0x9F, movw_rwi_a},
    {0xA0, 0xA7, mov_ri_imm8}, {0xA8, 0xAF, movw_rwi_imm16}, {0xB0, 0xB7, movx_a_ri}, {0xD0, 0xDF, movn},
#define DISP_FORMS(i) \
  {0xB8 + i, 0xB8 + i, movw_a_disp<i>}, {0xC0 + i, 0xC0 + i, movx_a_disp<i>}, {0xC8 + i, 0xC8 + i, movw_disp_a<i>}
    DISP_FORMS(0), DISP_FORMS(1), DISP_FORMS(2), DISP_FORMS(3), DISP_FORMS(4), DISP_FORMS(5), DISP_FORMS(6),
    DISP_FORMS(7),
#undef DISP_FORMS
    // Register moves by an addressing mode.
    {0x79, 0x79, movea_ea}, {0x7A, 0x7A, mov_ri_ea}, {0x7B, 0x7B, movw_rwi_ea}, {0x7C, 0x7C, mov_ea_ri},
    {0x7D, 0x7D, movw_ea_rwi}, {0x7E, 0x7E, xch_ri_ea}, {0x7F, 0x7F, xchw_rwi_ea},
    // Stack.
    {0x4C, 0x4C, pushw_a}, {0x4D, 0x4D, pushw_ah}, {0x4E, 0x4E, pushw_ps}, {0x4F, 0x4F, pushw_list},
    {0x5C, 0x5C, popw_a}, {0x5D, 0x5D, popw_ah}, {0x5E, 0x5E, popw_ps}, {0x5F, 0x5F, popw_list},
    {0x08, 0x08, link}, {0x09, 0x09, unlink}, {0x17, 0x17, addsp_imm8}, {0x1F, 0x1F, addsp_imm16},
    // Control transfer.
    {0x00, 0x00, nop}, {0x60, 0x60, bra}, {0x61, 0x61, jmp_a}, {0x62, 0x62, jmp_addr16}, {0x63, 0x63, jmpp},
    {0x64, 0x64, call}, {0x65, 0x65, callp}, {0x66, 0x66, retp}, {0x67, 0x67, ret}, {0xE0, 0xEF, callv},
    {0x01, 0x01, int9}, {0x68, 0x68, int_vector}, {0x69, 0x69, int_addr16}, {0x6A, 0x6A, intp},
    {0x6B, 0x6B, reti}, {0x13, 0x13, jctx}, {0x2A, 0x2A, cbne}, {0x3A, 0x3A, cwbne}, {0xF0, 0xFF, branch},
    // Second-byte groups and the code without an instruction.
    {0x6C, 0x6C, group_6c}, {0x6E, 0x6E, group_6e}, {0x6F, 0x6F, group_6f}, {0x70, 0x78, group_modes},
    {0x6D, 0x6D, movm_ea}, {0x0D, 0x0D, undefined},
};

template <size_t... I>
constexpr void place_ea_groups(std::array<Handler, kHandlerCount>& table, std::index_sequence<I...>) {
  ((table[kGroupModes + I] = &ea_group::handler<I>), ...);
}

template <template <uint32_t> class Routine, size_t... M>
constexpr void place_ea(std::array<Handler, kHandlerCount>& table, int base, std::index_sequence<M...>) {
  ((table[base + M] = Routine<M>::value), ...);
}

template <uint32_t M>
struct Read {
  static constexpr Handler value = &ea::read_routine<M>;
};
template <uint32_t M>
struct ReadPointer {
  static constexpr Handler value = &ea::read_pointer_routine<M>;
};
template <uint32_t M>
struct Write {
  static constexpr Handler value = &ea::write_routine<M>;
};
template <uint32_t M>
struct Address {
  static constexpr Handler value = &ea::address_routine<M>;
};

constexpr std::array<Handler, kHandlerCount> build_table() {
  std::array<Handler, kHandlerCount> table{};
  for (const FirstByteRow& row : kFirstBytes)
    for (int b = row.first; b <= row.last; ++b) table[b] = row.handler;
  constexpr auto modes = std::make_index_sequence<kEaModes>{};
  place_ea<Read>(table, kEaReadBase, modes);
  place_ea<ReadPointer>(table, kEaReadPointerBase, modes);
  place_ea<Write>(table, kEaWriteBase, modes);
  place_ea<Address>(table, kEaAddressBase, modes);
  for (int b = 0; b < 256; ++b) {
    table[kGroup6F + b] = acc_group::kHandlers[b];
    table[kGroup6C + b] = bit_group::kHandlers[b];
    table[kGroup6E + b] = string_group::kHandlers[b];
  }
  place_ea_groups(table, std::make_index_sequence<ea_group::kRowCount>{});
  return table;
}

constexpr bool first_bytes_once() {
  int seen[256] = {};
  for (const FirstByteRow& row : kFirstBytes)
    for (int b = row.first; b <= row.last; ++b) ++seen[b];
  for (int n : seen)
    if (n != 1) return false;
  return true;
}

// The entries build_table fills, counted apart from the handlers (a
// comparison of a function's address is no constant expression under the
// sanitizers).
constexpr bool every_entry_set() {
  bool set[kHandlerCount] = {};
  for (const FirstByteRow& row : kFirstBytes)
    for (int b = row.first; b <= row.last; ++b) set[b] = true;
  for (int i = kEaReadBase; i < kHandlerCount; ++i) set[i] = true;
  for (bool s : set)
    if (!s) return false;
  return true;
}

}  // namespace

constexpr std::array<Handler, kHandlerCount> kHandlerTable = build_table();

static_assert(first_bytes_once(), "every first byte has one handler");
static_assert(every_entry_set());
static_assert(kHandlerTable.size() == 1224 && kGroupModes + 9 * 8 == kHandlerCount);
static_assert(kEaReadBase + 4 * kEaModes == kGroup6F && kGroup6F + 256 == kGroup6C && kGroup6C + 256 == kGroup6E &&
              kGroup6E + 256 == kGroupModes);

namespace {
// Filled when the module loads rather than as a constant: 65536 entries
// of a constant table would each need a relocation.
std::array<Handler, kPairCount> make_pair_handlers() {
  std::array<Handler, kPairCount> pairs{};
  for (uint32_t b1 = 0; b1 < 256; ++b1)
    for (uint32_t b0 = 0; b0 < 256; ++b0) {
      Handler h = kHandlerTable[b0];
      if (b0 >= 0x70 && b0 <= 0x78)
        h = kModeHandlers[(b0 - 0x70) * 256 + b1];
      else if (b0 == 0x6C)
        h = kHandlerTable[kGroup6C + b1];
      else if (b0 == 0x6E)
        h = kHandlerTable[kGroup6E + b1];
      else if (b0 == 0x6F)
        h = kHandlerTable[kGroup6F + b1];
      pairs[pair_index(static_cast<uint8_t>(b0), static_cast<uint8_t>(b1))] = h;
    }
  return pairs;
}
}  // namespace

const std::array<Handler, kPairCount> kPairHandlers = make_pair_handlers();

}  // namespace wd513s1
