/*
 * Passes instruction bytes to the target's decoder through a zero-padded eight-byte copy, so
 * callers may hand over shorter buffers. The length and text calls share that copy, while the
 * radix kept here goes only to the text call. Scanning hooks return fixed answers.
 */
#include "debugger/engine/decoder/decoder.h"

#include <algorithm>
#include <cstring>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"

namespace {

DecoderState g_decoder;

// The decoder's interface takes eight bytes; it reads no more than the
// instruction's (at most seven) and never past the count it is given.
inline constexpr int kDecoderBytes = 8;

// A null pointer or a count of 0 or less gives eight zero bytes; bytes past the eighth are
// dropped.
void padded(const uint8_t* bytes, int count, uint8_t (&out)[kDecoderBytes]) {
  std::memset(out, 0, sizeof out);
  if (bytes && count > 0) std::memcpy(out, bytes, static_cast<size_t>(std::min(count, kDecoderBytes)));
}

}  // namespace

DecoderState& decoder_state() { return g_decoder; }

int dasm_insn_length(const uint8_t* bytes, int count) {
  uint8_t b[kDecoderBytes];
  padded(bytes, count, b);
  const int32_t length = CallWvdiDecodeInsLen(b);
  // Padding lets the decoder see bytes the caller never gave: with count 2 and a four-byte
  // instruction the answer is -1.
  return length > count ? -1 : length;
}

int dasm_decode(const deb_addr* address, const uint8_t* bytes, int count, char* text, int size, int32_t* length) {
  uint8_t b[kDecoderBytes];
  padded(bytes, count, b);
  // Only the low 24 bits reach the decoder: 0x01002000 becomes 0x002000.
  const uint32_t at = address ? address->address & 0xFFFFFF : 0;
  const auto available = static_cast<uint16_t>(std::clamp(count, 0, 0xFFFF));
  return CallWvdiDecodeDisasm(&at, available, b, length, size, text, g_decoder.radix);
}

int dasm_tables_fix() {
  const int32_t r = CallWvdiDecodeTable_fix();
  if (r == 0) return 0;
  const char* file = CallWvdiEnvReadArchFileName();
  return err_push_text(static_cast<uint32_t>(r), file ? file : "");
}

int dasm_tables_free() {
  CallWvdiDecodeTable_free();
  return 0;
}

int dasm_set_radix(int radix) {
  if (radix != 2 && radix != 8 && radix != 10 && radix != 16) return -1;
  g_decoder.radix = radix;
  return 0;
}

int dasm_get_radix() { return g_decoder.radix; }

int dasm_hook_nop(const deb_addr*) { return 0; }
int dasm_backscan_enabled() { return 0; }
int dasm_is_insn_start(const deb_addr*) { return 1; }
int dasm_resync(const deb_addr*, const uint8_t*, int, int, deb_addr*) { return 1; }
