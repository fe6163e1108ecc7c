// The line assembler: one line of assembly text (MOVW A,@RW0+4, CBNE
// A,#3,LOOP) into the bytes of that instruction at a target address.
// Operand expressions go through the debugger's evaluator, so program
// symbols may be used; nothing is written to the target.
#pragma once

#include <cstdint>

inline constexpr int kAsmMaxBytes = 7;

// 0 with the bytes and their number; -1 with the error on the error stack
// (an extended form refused on another chip pushes nothing).
int asm_line_at(const char* text, uint32_t address, uint8_t* bytes, int* length);
