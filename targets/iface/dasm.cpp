#include "targets/iface/dasm.h"

#include <algorithm>
#include <cstring>

#include "targets/iface/dasm_decode.h"
#include "targets/iface/dasm_print.h"

namespace wvdi {

int32_t DasmDecodeInstruction(int32_t chip, uint32_t address, const uint8_t* bytes, char* text) {
  const dasm::Insn insn = dasm::decode(chip, address, bytes);
  dasm::TextOut out(text, dasm::kWorkTextSize);
  dasm::print(insn, out);
  return insn.length;
}

int32_t DasmInstructionLength(int32_t chip, const uint8_t* bytes) {
  // Without bytes there is nothing to step over but the least length, as
  // WvdiDecodeDisasm stores with none available; 0 would stall a caller
  // that steps by it.
  if (!bytes) return 1;
  return dasm::instruction_length(chip, bytes);
}

void DasmAddressText(uint32_t address, char* text) {
  const size_t used = std::strlen(text);
  dasm::TextOut out(text + used, dasm::kWorkTextSize - used);
  dasm::address_text(address, out);
}

int32_t decode_disasm(int32_t chip, const uint32_t* address, uint16_t available, const uint8_t* bytes,
                      int32_t* length, int32_t size, char* text) {
  if (text && size > 0) text[0] = 0;
  if (!bytes) available = 0;
  // Without the bytes that give the length, the least length the first
  // byte allows is stored.
  int32_t needed = 1;
  if (available >= 1) {
    needed = available < 2 && dasm::length_needs_second_byte(chip, bytes[0]) ? 2
                                                                            : DasmInstructionLength(chip, bytes);
  }
  if (length) *length = needed;
  if (available < needed) return 1;
  char work[dasm::kWorkTextSize];
  DasmDecodeInstruction(chip, address ? *address : 0, bytes, work);
  if (text && size > 0) {
    const size_t n = std::min(std::strlen(work), static_cast<size_t>(size) - 1);
    std::memcpy(text, work, n);
    text[n] = 0;
  }
  return 0;
}

}  // namespace wvdi
