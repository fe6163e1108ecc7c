// The engine's layer over the instruction decoder every target module
// carries: an instruction's length, its text, the decoder's tables at the
// session's start and end, and the radix the decoder is given. The
// target decides the text and names addresses through the debugger's
// information callback.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

struct DecoderState {
  int32_t radix = 10;  // 2, 8, 10 or 16
};
DecoderState& decoder_state();

// The length of the instruction whose bytes begin the buffer (the decoder
// looks at the first two); -1 when it is longer than count; 0 without a
// decoder.
int dasm_insn_length(const uint8_t* bytes, int count);
// 0 with the instruction's length and text (at most size characters with
// the terminator); non-zero when count bytes do not hold it, the length
// then the one the decoder needs and the text empty. Without a decoder 0
// and nothing written.
int dasm_decode(const deb_addr* address, const uint8_t* bytes, int count, char* text, int size, int32_t* length);
// Prepares the decoder's tables: 0, or the result of pushing the decoder's
// error number with the architecture file's name.
int dasm_tables_fix();
int dasm_tables_free();
// -1 with the radix kept unless it is 2, 8, 10 or 16.
int dasm_set_radix(int radix);
int dasm_get_radix();

// Call points of the windows and commands with their fixed answers: the
// disassembly window never scans backwards for an instruction's start.
int dasm_hook_nop(const deb_addr* address);
int dasm_backscan_enabled();
int dasm_is_insn_start(const deb_addr* address);
int dasm_resync(const deb_addr* address, const uint8_t* bytes, int count, int flag, deb_addr* out);
