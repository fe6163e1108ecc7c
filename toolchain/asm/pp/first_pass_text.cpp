/*
 * Formats text for the first-pass output and manages the memory block behind it. print hands
 * finished text to put, which writes to the file or appends to the block, calling grow when room
 * runs out. Once failed_ is set, grow refuses every later request.
 */
#include "toolchain/asm/pp/first_pass_text.h"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

namespace qasm::pp {

FirstPassText::~FirstPassText() { release(); }

void FirstPassText::print(const char* format, ...) {
  char small[256];
  va_list args;
  va_start(args, format);
  // The first vsnprintf uses up args; formatting a long text again needs this copy.
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    failed_ = true;
    return;
  }
  if (static_cast<size_t>(n) < sizeof small) {
    put(std::string_view(small, static_cast<size_t>(n)));
  } else {
    // A marker with a long name.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    put(std::string_view(text.data(), static_cast<size_t>(n)));
  }
  va_end(again);
}

bool FirstPassText::grow(size_t n) {
  if (failed_) return false;
  size_t capacity = capacity_ ? capacity_ : size_t{1} << 16;
  // With capacity 65536, size_ 65000 and n 1000, only 536 bytes are left, so it doubles once to
  // 131072.
  while (capacity - size_ < n) {
    if (capacity > SIZE_MAX / 2) {
      failed_ = true;
      return false;
    }
    capacity *= 2;
  }
  // A failed realloc leaves the old block allocated, so data_ must keep pointing to it.
  void* grown = std::realloc(data_, capacity);
  if (!grown) {
    failed_ = true;
    return false;
  }
  data_ = static_cast<char*>(grown);
  capacity_ = capacity;
  return true;
}

void FirstPassText::begin_run(size_t begin, size_t end) {
  if (runs_failed_) return;
  // The runs only spare pass 2 work: without memory for more, it reads the
  // lines that follow one by one.
  try {
    runs_.push_back({begin, end, 1});
  } catch (const std::bad_alloc&) {
    runs_failed_ = true;
  }
}

void FirstPassText::release() {
  // The runs hold offsets into the block, so they go with it.
  runs_ = {};
  std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

}  // namespace qasm::pp
