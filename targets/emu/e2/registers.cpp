// The registers by the debugger's numbers, read and written with the
// emulator's register codes (commands 0x20, 0x21 and 0x22).
#include <iterator>

#include "targets/emu/command.h"
#include "targets/emu/e2/e2.h"
#include "targets/iface/exports.h"

namespace {

struct RegisterRow {
  int32_t number;  // the debugger's
  uint32_t code;   // the emulator's
  int slot;        // in the value array of WvdiRegReadAll
};
inline constexpr RegisterRow kRegisters[] = {
    {0, 0x80000000, 0},  {3, 0x80000001, 1},   {4, 0x80000002, 2},   {5, 0x80000003, 3},
    {6, 0x80000004, 4},  {7, 0x80000005, 5},   {8, 0x80000006, 6},   {9, 0x80000007, 7},
    {10, 0x80000008, 8}, {11, 0x80000009, 9},  {12, 0x8000000A, 10}, {39, 0x20000000, 12},
    {40, 0x20000001, 13}, {41, 0x20000002, 14}, {42, 0x20000003, 15},
};
inline constexpr int kSetSize = 15;
static_assert(std::size(kRegisters) == kSetSize);

constexpr bool codes_follow_the_rule() {
  for (int i = 0; i < kSetSize; ++i)
    if (kRegisters[i].code != (i < 11 ? 0x80000000u + i : 0x20000000u + (i - 11))) return false;
  return true;
}
static_assert(codes_follow_the_rule());

const RegisterRow* row_of(int32_t number) {
  for (const RegisterRow& r : kRegisters)
    if (r.number == number) return &r;
  return nullptr;
}

emu::Command set_command(uint8_t sub_code) {
  emu::Command c(0x22, 0x00, 5 + 4 * kSetSize);
  c.byte(2, sub_code).be16(3, kSetSize);
  for (int i = 0; i < kSetSize; ++i) c.be32(5 + 4 * i, kRegisters[i].code);
  return c;
}

}  // namespace

int emu::e2::define_register_set() { return set_command(0x01).transact(); }

extern "C" int32_t WvdiRegRead(int32_t number, uint32_t* value) {
  const RegisterRow* r = row_of(number);
  if (!r) return -1;
  emu::Command c(0x21, 0x00, 8);
  c.be32(2, r->code).be16(6, 1);
  if (c.transact() != 0) return -1;
  if (value) *value = c.be32_at(3);
  return 0;
}

extern "C" int32_t WvdiRegReadPS(uint32_t* value) { return WvdiRegRead(5, value); }

extern "C" int32_t WvdiRegWrite(int32_t number, uint32_t value) {
  const RegisterRow* r = row_of(number);
  if (!r) return -1;
  emu::Command c(0x20, 0x00, 12);
  c.be32(2, r->code).be16(6, 1).be32(8, value);
  return c.transact();
}

extern "C" int32_t WvdiRegReadAll(uint32_t* values) {
  emu::Command c = set_command(0x02);
  if (c.transact() != 0) return -1;
  if (values)
    for (int i = 0; i < kSetSize; ++i) values[kRegisters[i].slot] = c.be32_at(3 + 4 * i);
  return 0;
}
