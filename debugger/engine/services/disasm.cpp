/*
 * Copies instruction bytes into a zero-filled buffer of eight and hands them to the target
 * module's decoder, for the text or for the length alone. Opening and closing have nothing to do
 * and report 0.
 */
#include "debugger/engine/services/disasm.h"

#include <algorithm>
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"

namespace {
// The decoder reads up to eight bytes of an instruction.
inline constexpr int kDecoderBytes = 8;
}  // namespace

int disasm_open() { return 0; }
int disasm_close() { return 0; }

int dasm_decode(uint32_t address, const uint8_t* bytes, int count, char* out, int size, int32_t* length) {
  uint8_t padded[kDecoderBytes] = {};
  const int n = std::clamp(count, 0, kDecoderBytes);
  // The count is already held to 0 to 8, so the copy stays inside the buffer; the decoder is given
  // the same held count.
  if (n && bytes) std::memcpy(padded, bytes, static_cast<size_t>(n));
  const uint32_t at = address & 0xFFFFFF;
  return CallWvdiDecodeDisasm(&at, static_cast<uint16_t>(n), padded, length, size, out, 0);
}

int dasm_insn_length(const uint8_t* bytes, int count) {
  if (!bytes || count <= 0) return 0;
  uint8_t padded[kDecoderBytes] = {};
  std::memcpy(padded, bytes, static_cast<size_t>(std::min(count, kDecoderBytes)));
  return CallWvdiDecodeInsLen(padded);
}
