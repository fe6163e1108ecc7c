/*
 * Reads and writes target memory for the kernel code and collects the records of a queue walk.
 * Addresses are cut to 24 bits, and a transfer succeeds only if the whole count was moved. A Walk
 * opens the record buffer when constructed and is responsible for it until take hands the list
 * over, or until a failed add or the destructor frees it.
 */
#include "debugger/engine/rtos/kernel_memory.h"

#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/engine/text/record_buffer.h"

namespace kernel_memory {
namespace {

inline constexpr uint32_t kErrNoMemory = 264;

}  // namespace

bool symbol(const char* name, uint32_t* address) {
  deb_addr a{};
  if (!rtos_sym_lookup(name, &a)) return false;
  *address = a.address & 0xFFFFFF;
  return true;
}

int element(const char* name, int64_t offset, uint32_t* address) {
  if (!symbol(name, address)) return -1;
  // A negative or huge offset passes the end of the address space.
  const uint32_t n = offset < 0 || offset > 0xFFFFFF ? 0xFFFFFFFFu : static_cast<uint32_t>(offset);
  // An offset of -4 arrives as 0xFFFFFFFF and is refused, and 0x100000010 is not truncated to a
  // plausible 0x10.
  return addr_add(address, n);
}

bool read(uint32_t address, uint8_t* bytes, uint16_t count) {
  const deb_addr a{address & 0xFFFFFF, 0, 0};
  return mem_read(&a, 1, count, bytes) == count;
}

bool read8(uint32_t address, uint32_t* value) {
  uint8_t b = 0;
  if (!read(address, &b, 1)) return false;
  *value = b;
  return true;
}

bool read16(uint32_t address, uint32_t* value) {
  uint8_t b[2];
  if (!read(address, b, 2)) return false;
  *value = get16(b);
  return true;
}

bool write8(uint32_t address, uint32_t value) {
  const deb_addr a{address & 0xFFFFFF, 0, 0};
  const uint8_t b = static_cast<uint8_t>(value);
  return mem_write(&a, 1, 1, &b) == 1;
}

bool write16(uint32_t address, uint32_t value) {
  const deb_addr a{address & 0xFFFFFF, 0, 0};
  uint8_t b[2];
  tgt_put16(value & 0xFFFF, b);
  return mem_write(&a, 1, 2, b) == 2;
}

uint32_t get16(const uint8_t* p) {
  uint32_t v = 0;
  tgt_get16(p, &v);
  return v;
}

uint32_t get32(const uint8_t* p) {
  uint32_t v = 0;
  tgt_get32(p, &v);
  return v;
}

Walk::Walk(size_t record_size, uint32_t most) : most_(most) { recbuf_begin(record_size, 1); }

Walk::~Walk() {
  if (open_) recbuf_free();
}

int Walk::add(const void* record) {
  if (!open_) return -1;
  // Tested before adding: with most_ at 3, the fourth record fails.
  if (count_ >= most_) {
    recbuf_free();
    open_ = false;
    return err_push(kErrNoMemory);
  }
  if (recbuf_add(record) != 0) {
    // The abort mark is read before the buffer is freed; a user abort returns -1 without pushing
    // an error.
    const bool aborted = record_buffer_state().aborted;
    recbuf_free();
    open_ = false;
    return aborted ? -1 : err_push(kErrNoMemory);
  }
  ++count_;
  return 0;
}

void* Walk::take() {
  if (!open_) return nullptr;
  // Closed first, so the destructor does not free the list the caller now holds, and a second take
  // gives null.
  open_ = false;
  return recbuf_take(nullptr);
}

}  // namespace kernel_memory
