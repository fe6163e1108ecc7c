/*
 * Wraps the target's write calls so that the cached registers follow the memory. The three memory
 * writes pass their result and the written span to after_write, which does the bank check and the
 * refill; the register write goes the other way and reports a memory change.
 */
#include "debugger/core/bindings/checked_writes.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

// The register-bank check after a write, then a refill when the target
// itself saw registers change, whatever the check answered.
int32_t after_write(int32_t written, uint32_t address, int32_t width, uint32_t count) {
  // A failed write skips the bank check and its error is returned, but the refill below is still
  // considered.
  int32_t r = written;
  if (written == 0) r = reg_mem_write_check(address, width, count);
  if (CallWvdiChangeInfGetRegister() != 0) reg_read_all();
  return r;
}

uint32_t range_bytes(const deb_addr_range* r) {
  // The end is inclusive: 0x180 to 0x18F gives 16. A reversed range gives 0.
  return r->end.address >= r->start.address ? r->end.address - r->start.address + 1 : 0;
}

}  // namespace

int32_t DebWriteMemoryChecked(const deb_addr* address, int32_t width, uint16_t count, const uint8_t* data) {
  return after_write(CallWvdiMemWrite(address, width, count, data), address->address, width, count);
}

int32_t DebMoveMemoryChecked(const deb_addr_range* source, const deb_addr* destination, int32_t unit) {
  const int32_t r = CallWvdiMemMove(source, destination, unit);
  // A move onto its own start leaves the bytes as they were, so neither check nor refill is
  // needed.
  if (destination->address == source->start.address) return r;
  return after_write(r, destination->address, 0, range_bytes(source));
}

int32_t DebFillMemoryChecked(const deb_addr_range* range, int32_t width, uint16_t count, const uint8_t* pattern) {
  return after_write(CallWvdiMemFill(range, width, count, pattern), range->start.address, 0, range_bytes(range));
}

int32_t DebWriteRegisterChecked(int32_t number, uint32_t value) {
  // Memory is reported as changed only after the register write succeeded.
  if (const int32_t r = CallWvdiRegWrite(number, value); r != 0) return r;
  reg_write_changes_memory(number);
  return 0;
}
