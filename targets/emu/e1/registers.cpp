// The registers by the debugger's numbers through this firmware's
// register codes: 0x11 reads one, 0x10 writes one, 0x12 reads the set.
#include <iterator>

#include "targets/emu/e1/e1.h"
#include "targets/iface/exports.h"

namespace {

struct RegisterRow {
  int32_t number;  // the debugger's
  uint8_t code;    // the emulator's
  int slot;        // in the value array of WvdiRegReadAll
};
inline constexpr RegisterRow kRegisters[] = {
    {0, 0, 0},   {3, 1, 1},   {4, 2, 2},   {5, 3, 3},   {6, 4, 4},   {7, 5, 5},    {8, 6, 6},    {9, 7, 7},
    {10, 8, 8},  {11, 9, 9},  {12, 10, 10}, {39, 11, 12}, {40, 12, 13}, {41, 13, 14}, {42, 14, 15},
};
static_assert(std::size(kRegisters) == 15);

constexpr bool codes_in_order() {
  for (size_t i = 0; i < std::size(kRegisters); ++i)
    if (kRegisters[i].code != i) return false;
  return true;
}
static_assert(codes_in_order());

const RegisterRow* row_of(int32_t number) {
  for (const RegisterRow& r : kRegisters)
    if (r.number == number) return &r;
  return nullptr;
}

}  // namespace

extern "C" int32_t WvdiRegRead(int32_t number, uint32_t* value) {
  const RegisterRow* r = row_of(number);
  if (!r) return -1;
  emu::Command c = emu::e1::command(0x11, 2);
  c.byte(1, r->code);
  if (c.transact() != 0) return -1;
  if (value) *value = c.be32_at(1);
  return 0;
}

extern "C" int32_t WvdiRegReadPS(uint32_t* value) { return WvdiRegRead(5, value); }

extern "C" int32_t WvdiRegWrite(int32_t number, uint32_t value) {
  const RegisterRow* r = row_of(number);
  if (!r) return -1;
  emu::Command c = emu::e1::command(0x10, 6);
  c.byte(1, r->code).be32(2, value);
  return c.transact();
}

extern "C" int32_t WvdiRegReadAll(uint32_t* values) {
  emu::Command c = emu::e1::command(0x12, 1);
  if (c.transact() != 0) return -1;
  if (values)
    for (const RegisterRow& r : kRegisters) values[r.slot] = c.be32_at(1 + 4 * r.code);
  return 0;
}
