// The debugger's text of a decoded instruction: the mnemonic column of 8,
// operands joined by ",", upper-case hexadecimal of fixed widths, code
// addresses through the debugger's symbol names.
#pragma once

#include <cstddef>
#include <cstdint>

#include "targets/iface/dasm_record.h"

namespace dasm {

// The symbol call-back writes at most this many characters and a NUL.
inline constexpr size_t kSymbolTextMax = 2048;
// Room for the mnemonic column, the longest operand text without a symbol
// and one symbol text; an instruction names at most one code address.
inline constexpr size_t kOperandTextMax = 64;
inline constexpr size_t kWorkTextSize = 8 + kOperandTextMax + kSymbolTextMax + 1;

// A text being appended to, never beyond its size: what does not fit is
// dropped and the NUL stays inside.
class TextOut {
 public:
  TextOut(char* buffer, size_t size) : buf_(buffer), size_(size) {
    if (size_) buf_[0] = 0;
  }
  void put(const char* s);
  void put(char c);
  // Upper-case hexadecimal of digits digits.
  void hex(uint32_t v, int digits);
  void decimal(uint32_t v);
  void pad_to(size_t column);
  size_t length() const { return len_; }

 private:
  char* buf_;
  size_t size_;
  size_t len_ = 0;
};

// Writes the instruction's text; the symbol call-back names code
// addresses.
void print(const Insn& insn, TextOut& out);

// Appends the text of a code address: the debugger's symbol for it, else
// six hexadecimal digits.
void address_text(uint32_t address, TextOut& out);

}  // namespace dasm
