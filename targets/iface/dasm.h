// The instruction disassembler every target carries: one line of
// assembler text for an instruction, its length from its first two
// bytes, and counts of instructions over a range. Nothing is kept between
// calls; the chip code is the target's reported one (-1 before the
// debugger sets one), which only the target knows, so callers pass it.
#pragma once

#include <cstdint>

namespace wvdi {

// Writes the instruction's text into text (room for dasm::kWorkTextSize)
// and returns its length. The caller supplies the instruction's bytes (at
// most 7 are read, never beyond the length).
int32_t DasmDecodeInstruction(int32_t chip, uint32_t address, const uint8_t* bytes, char* text);

// The length from bytes 0 and 1 alone; byte 1 is read only when byte 0 is
// a prefix or an instruction with an ea form. No bytes (a null pointer)
// give 1.
int32_t DasmInstructionLength(int32_t chip, const uint8_t* bytes);

// Steps by instruction lengths from start while the address is not above
// end, counting the instructions; returns the address reached minus end.
// bytes holds the bytes from start to end plus 7.
int32_t DasmCountInstructions(int32_t chip, uint32_t start, uint32_t end, const uint8_t* bytes, int32_t* count);

// Appends the text of a code address: the debugger's symbol, else the
// address as six hexadecimal digits.
void DasmAddressText(uint32_t address, char* text);

// The whole of WvdiDecodeDisasm but the chip code: the text emptied, the
// length stored, 1 when fewer bytes are available than the instruction
// needs (the text stays empty and no byte at or beyond the available count
// is read), else the text cut to fit size with its NUL and 0.
int32_t decode_disasm(int32_t chip, const uint32_t* address, uint16_t available, const uint8_t* bytes,
                      int32_t* length, int32_t size, char* text);

}  // namespace wvdi
