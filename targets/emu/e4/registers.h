// The EQ7098 model's register block: which debugger registers it holds,
// under which emulator code and at which index of the register value
// array, and the block command (0x22) that reads or sets them all.
#pragma once

#include <cstdint>
#include <iterator>

namespace emu::e4 {

struct RegisterRow {
  uint8_t code;    // the emulator's code
  int32_t number;  // the debugger's register number
  uint8_t index;   // in the register value array
};
inline constexpr RegisterRow kRegisters[] = {
    {0, 0, 0},   {1, 3, 1},   {2, 4, 2},   {3, 5, 3},   {4, 6, 4},   {5, 7, 5},   {6, 8, 6},   {7, 9, 7},
    {8, 10, 8},  {9, 11, 9},  {10, 12, 10}, {15, 13, 11}, {11, 39, 12}, {12, 40, 13}, {13, 41, 14}, {14, 42, 15},
};
inline constexpr int kRegisterCount = 16;
static_assert(std::size(kRegisters) == kRegisterCount);
inline constexpr int kRegisterBlockBytes = 69;
inline constexpr uint8_t kBlockRead = 2;
inline constexpr uint8_t kBlockWrite = 1;

// The row of a debugger register number; null for one the model lacks
// (14, 15 and every other).
const RegisterRow* register_row(int32_t number);

// The identifier the emulator knows the register at an array index by.
uint32_t register_identifier(int index);

// The block command's bytes into out (kRegisterBlockBytes): direction,
// count 16 and the sixteen identifiers.
int register_block_command(uint8_t* out, uint8_t direction);

// The values of a read's reply data (after the status byte: a 16-bit
// count and the 32-bit values) into values by array index; how many came
// whole (at most the count and kRegisterCount).
int register_block_values(const uint8_t* data, int length, uint32_t* values);

}  // namespace emu::e4
