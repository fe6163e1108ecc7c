// Target memory as the kernel readers and breaks use it: a table's
// element by the kernel's symbol, reads and writes of bytes and of 8- and
// 16-bit words in the target's byte order, and the collection of one
// queue walk's elements, bounded by what the queue can hold.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kernel_memory {

// The address of a table's element: the symbol's address plus offset.
// 0; -1 when the symbol is missing; the result of error 265 past
// 0xFFFFFF (an offset of a negative index passes it too).
int element(const char* symbol, int64_t offset, uint32_t* address);
// The symbol's address: true when it exists.
bool symbol(const char* name, uint32_t* address);

bool read(uint32_t address, uint8_t* bytes, uint16_t count);
bool read8(uint32_t address, uint32_t* value);
bool read16(uint32_t address, uint32_t* value);
bool write8(uint32_t address, uint32_t value);
bool write16(uint32_t address, uint32_t value);

uint32_t get16(const uint8_t* p);
uint32_t get32(const uint8_t* p);

// The elements of one walk in the engine's record buffer, with the
// progress box offered an abort whenever it grows. A walk that passes
// `most` elements is a queue that never returns to its head.
class Walk {
 public:
  Walk(size_t record_size, uint32_t most);
  ~Walk();
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;
  // 0; -1 after a user abort; the result of error 264 (memory out, or
  // more elements than the queue can hold). The buffer is freed on a
  // failure.
  int add(const void* record);
  uint16_t count() const { return count_; }
  // The list for the state record (null for none); the walk forgets it.
  void* take();

 private:
  uint32_t most_;
  uint16_t count_ = 0;
  bool open_ = true;
};

}  // namespace kernel_memory
