// The addressing-mode groups' dispatch: byte 1 of first bytes 0x70-0x78
// names the operation and the mode, and picks the handler made for both
// from one table, so that the mode is not decoded a second time.
#include <array>
#include <utility>

#include "targets/wd513s1/ea_groups.h"

namespace wd513s1 {
namespace {

template <size_t First, size_t... B>
constexpr void place(ModeTable& table, std::index_sequence<B...>) {
  ((table[First * 256 + B] = &ea_group::mode_handler<8 * First + (B >> 5), B & 31>), ...);
}

template <size_t... F>
constexpr ModeTable build(std::index_sequence<F...>) {
  ModeTable table{};
  (place<F>(table, std::make_index_sequence<256>{}), ...);
  return table;
}

}  // namespace

constexpr ModeTable kModeHandlers = build(std::make_index_sequence<kModeFirstBytes>{});

void op::group_modes(Target& t) { kModeHandlers[(t.fetch[0] - 0x70) * 256 + t.fetch[1]](t); }

}  // namespace wd513s1
