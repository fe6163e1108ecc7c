#include "debugger/engine/memory/memory_access.h"

#include <algorithm>
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/byte_order.h"

namespace {

inline constexpr uint32_t kErrOutsideMap = 267;
// The room a transfer keeps for its request frame.
inline constexpr int32_t kTransferReserve = 32;

// Units a read or write moves a call: at least one, so that a target
// whose count is missing or small still advances.
uint32_t units_per_call(int unit) {
  const int32_t bytes = CallWvdiMemGetReadCnt() - kTransferReserve;
  const int32_t units = bytes / unit;
  return static_cast<uint32_t>(std::clamp(units, 1, 0xFFFF));
}

// The byte and the bit of a bit address; 265 past the top.
int bit_place(const deb_addr* address, deb_addr* byte, int* bit) {
  *byte = deb_addr{address->address & kAddressMask, 0, 0};
  *bit = 0;
  if (!address->is_bit_address) return 0;
  const auto offset = static_cast<uint32_t>(address->bit_offset);
  if (int r = addr_add(&byte->address, offset / 8); r != 0) return r;
  *bit = static_cast<int>(offset % 8);
  return 0;
}

// The byte that holds a bit address's bit, read: 0, the address error, or
// -1 when the byte cannot be read.
int read_bit_byte(const deb_addr* address, deb_addr& byte, int& bit, uint8_t& b) {
  if (int r = bit_place(address, &byte, &bit); r != 0) return r;
  return mem_read(&byte, 1, 1, &b) == 1 ? 0 : -1;
}

// With the architecture word 0 (the family's own numbering) bit n is 1 << n;
// otherwise bits are counted from the top.
uint8_t bit_mask(int bit) { return tgt_bit_lsb_first() == 0 ? static_cast<uint8_t>(1u << bit) : static_cast<uint8_t>(0x80u >> bit); }

bool integer_size(uint32_t size) { return size == 1 || size == 2 || size == 4 || size == 8; }

}  // namespace

int32_t width_code(int unit) {
  switch (unit) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
  }
  return -1;
}

namespace {

// Moves count units in calls of the target's size; each call gets the
// address, the width code, the units of the call and their offset, sets
// the units it moved and answers whether it succeeded (a failure ends the
// transfer). The units moved.
template <class Call>
uint16_t transfer(const deb_addr* address, int unit, uint16_t count, Call call) {
  const int32_t code = width_code(unit);
  if (code < 0) return 0;
  const uint32_t per_call = units_per_call(unit);
  deb_addr at = *address;
  uint32_t done = 0;
  while (done < count) {
    const auto n = static_cast<uint16_t>(std::min<uint32_t>(count - done, per_call));
    uint16_t moved = n;
    if (!call(at, code, moved, done * static_cast<uint32_t>(unit))) return static_cast<uint16_t>(done + moved);
    at.address = (at.address + uint32_t{n} * static_cast<uint32_t>(unit)) & kAddressMask;
    done += n;
  }
  return static_cast<uint16_t>(done);
}

}  // namespace

uint16_t mem_read(const deb_addr* address, int unit, uint16_t count, uint8_t* buffer) {
  return transfer(address, unit, count, [buffer](const deb_addr& at, int32_t code, uint16_t& n, uint32_t offset) {
    return CallWvdiMemRead(&at, code, &n, buffer + offset) == 0;
  });
}

// A failed write answers 0, however much went before.
uint16_t mem_write(const deb_addr* address, int unit, uint16_t count, const uint8_t* buffer) {
  bool failed = false;
  const uint16_t written =
      transfer(address, unit, count, [buffer, &failed](const deb_addr& at, int32_t code, uint16_t& n, uint32_t offset) {
        failed = DebWriteMemoryChecked(&at, code, n, buffer + offset) != 0;
        return !failed;
      });
  return failed ? 0 : written;
}

int mem_read_value(const deb_addr* address, typed_value* v) {
  switch (v->kind) {
    case 1:  // a byte string
      if (v->size > sizeof v->bytes) return err_push(kErrOutsideMap);
      return mem_read(address, 1, static_cast<uint16_t>(v->size), v->bytes) == v->size ? 0 : -1;
    case kValueBit: {
      deb_addr byte{};
      int bit = 0;
      uint8_t b = 0;
      if (int r = read_bit_byte(address, byte, bit, b); r != 0) return r;
      v->value = i64_from_uint((b & bit_mask(bit)) ? 1 : 0);
      return 0;
    }
    case kValueInteger: {
      // A 16-byte integer has no defined memory form.
      if (!integer_size(v->size)) return err_push(kErrOutsideMap);
      uint8_t raw[8] = {};
      if (mem_read(address, static_cast<int>(v->size), 1, raw) != 1) return -1;
      uint32_t w = 0;
      switch (v->size) {
        case 1: w = raw[0]; break;
        case 2: tgt_get16(raw, &w); break;
        case 4: tgt_get32(raw, &w); break;
        case 8: tgt_get64(raw, &v->value); v->value.status = kI64Ok; return 0;
      }
      if (v->is_signed) {
        const int32_t s = v->size == 1 ? static_cast<int8_t>(w) : v->size == 2 ? static_cast<int16_t>(w) : static_cast<int32_t>(w);
        v->value = i64_from_int(s);
      } else {
        v->value = i64_from_uint(w);
      }
      return 0;
    }
  }
  return err_push(kErrOutsideMap);
}

int mem_write_value(const deb_addr* address, const typed_value* v) {
  switch (v->kind) {
    case 1:
      if (v->size > sizeof v->bytes) return err_push(kErrOutsideMap);
      return mem_write(address, 1, static_cast<uint16_t>(v->size), v->bytes) == v->size ? 0 : -1;
    case kValueBit: {
      deb_addr byte{};
      int bit = 0;
      uint8_t b = 0;
      if (int r = read_bit_byte(address, byte, bit, b); r != 0) return r;
      b = v->value.low & 1 ? static_cast<uint8_t>(b | bit_mask(bit)) : static_cast<uint8_t>(b & ~bit_mask(bit));
      return mem_write(&byte, 1, 1, &b) == 1 ? 0 : -1;
    }
    case kValueInteger: {
      if (!integer_size(v->size)) return err_push(kErrOutsideMap);
      uint8_t raw[8] = {};
      switch (v->size) {
        case 1: raw[0] = static_cast<uint8_t>(v->value.low); break;
        case 2: tgt_put16(v->value.low & 0xFFFF, raw); break;
        case 4: tgt_put32(v->value.low, raw); break;
        case 8: tgt_put64(v->value, raw); break;
      }
      return mem_write(address, static_cast<int>(v->size), 1, raw) == 1 ? 0 : -1;
    }
  }
  return err_push(kErrOutsideMap);
}

int32_t mem_change_get() { return CallWvdiChangeInfGetMemory(); }
void mem_change_clear(int32_t) { CallWvdiChangeInfClearMemory(); }
int32_t bus_status_get() { return CallWvdiChangeGetBusStatus(); }
void bus_status_clear(int32_t) { CallWvdiChangeClearBusStatus(); }
