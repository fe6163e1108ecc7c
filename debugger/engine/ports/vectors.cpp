/*
 * Reads, writes, locates and copies interrupt vectors as 32-bit words in target memory. Access by
 * number checks the number, finds the table base through table_base, turns both into an address
 * with vec_address and moves the word with read_long or write_long. The reset pair asks the target
 * for the vector's address instead. Errors are handed back at the first step that fails, before
 * the caller's output is written.
 */
#include <cstdint>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/ports/port_services.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/text/byte_order.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kRegTbr = 0x000D;
inline constexpr int32_t kChipRelocatedTable = 0x50;
inline constexpr int32_t kWidth32 = 2;
inline constexpr int kChipVectors[] = {9, 12, 15};

bool bad_number(int n) { return n < 0 || n >= kVectorCount; }

// The table base: TBR on the chips that relocate the table.
int table_base(uint32_t fixed, uint32_t* base) {
  *base = fixed;
  if (CallWvdiEnvGetChip() != kChipRelocatedTable) return 0;
  uint32_t tbr = 0;
  if (int r = reg_read(kRegTbr, &tbr); r != 0) return r;
  *base = tbr & 0xFFFFFF;
  return 0;
}

int write_long(uint32_t at, uint32_t value) {
  uint8_t b[4];
  tgt_put32(value, b);
  const deb_addr a{at, 0, 0};
  return DebWriteMemoryChecked(&a, kWidth32, 1, b);
}

int read_long(uint32_t at, uint32_t* value) {
  uint8_t b[4];
  const deb_addr a{at, 0, 0};
  // One item of 4 bytes is asked for, so an answer other than 1 means the word did not arrive; the
  // caller's value is then left as it was.
  if (mem_read(&a, 4, 1, b) != 1) return -1;
  tgt_get32(b, value);
  return 0;
}

int copy_one(int n, uint32_t dest_base) {
  uint32_t v = 0;
  if (int r = read_long(vec_address(n, kVectorTable), &v); r != 0) return r;
  return write_long(vec_address(n, dest_base), v);
}

}  // namespace

int vec_count() { return kVectorCount; }

uint32_t vec_address(int n, uint32_t base) {
  if (n == 0) return kVectorTable + 0x3FC;
  // The table runs downwards: vector 255 sits at the base itself, and vector 8 with base 0xFFFC00
  // is at 0xFFFC00 + 247 x 4 = 0xFFFFDC.
  return (base + static_cast<uint32_t>(255 - n) * 4) & 0xFFFFFF;
}

int vec_write(int n, uint32_t address) {
  if (bad_number(n)) return err_push(kErrParameter);
  uint32_t base = 0;
  if (int r = table_base(kVectorTable, &base); r != 0) return r;
  return write_long(vec_address(n, base), address & 0xFFFFFF);
}

int vec_read(int n, uint32_t* address) {
  if (bad_number(n)) return err_push(kErrParameter);
  uint32_t base = 0, v = 0;
  if (int r = table_base(kVectorTable, &base); r != 0) return r;
  if (int r = read_long(vec_address(n, base), &v); r != 0) return r;
  *address = v & 0xFFFFFF;
  return 0;
}

int vec_location(int n, deb_addr* out) {
  if (bad_number(n)) return err_push(kErrParameter);
  uint32_t base = 0;
  if (int r = table_base(kVectorTable, &base); r != 0) return r;
  *out = {vec_address(n, base), 0, 0};
  return 0;
}

int vec_write_reset(uint32_t address) {
  int32_t unused = 0;
  uint32_t at = 0;
  if (int32_t r = CallWvdi16CPUReadResetVector(&unused, &at); r != 0) return r;
  return write_long(at & 0xFFFFFF, address & 0xFFFFFF);
}

int vec_read_reset(uint32_t* address) {
  int32_t unused = 0;
  uint32_t at = 0, v = 0;
  if (int32_t r = CallWvdi16CPUReadResetVector(&unused, &at); r != 0) return r;
  if (int r = read_long(at & 0xFFFFFF, &v); r != 0) return r;
  *address = v & 0xFFFFFF;
  return 0;
}

int vec_copy(int n, uint32_t dest_base) {
  if (n >= kVectorCount || n < kCopyChipVectors) return err_push(kErrParameter);
  // The caller's destination holds only on chips with a fixed table; on chip 0x50 TBR replaces it.
  // The source stays the fixed table in both cases.
  if (int r = table_base(dest_base, &dest_base); r != 0) return r;
  if (n == kCopyAllVectors) {
    // 0xFFFC00 to 0xFFFFFF is 1024 bytes, 256 vectors of 4, moved as one block without going
    // through copy_one.
    const deb_addr_range table{{kVectorTable, 0, 0}, {0xFFFFFF, 0, 0}};
    const deb_addr to{dest_base, 0, 0};
    return mem_copy(&table, &to);
  }
  if (n == kCopyChipVectors) {
    for (int v : kChipVectors)
      if (int r = copy_one(v, dest_base); r != 0) return r;
    return 0;
  }
  return copy_one(n, dest_base);
}
