// One register as the register window holds it, and the flowing layout
// that places the shown ones left to right, one blank between them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How a value is typed over: bit by bit, or by hexadecimal digits.
inline constexpr int kEditBits = 1, kEditHex = 2;

struct RegEntry {
  uint16_t code = 0;
  std::string name;
  uint32_t mask = 0;
  int edit_kind = 0;
  uint32_t value = 0, edited = 0;
  bool changed = false, editing = false, shown = false;
  // Where the layout put it, and its text ("%3s:" and the value).
  int column = 0, row = 0;
  std::string text;
  int prefix = 0;
  int length() const { return static_cast<int>(text.size()); }
  int value_start() const { return column + prefix; }
  int value_end() const { return column + length(); }
};

// Places the shown entries in a window w characters wide: false for an
// empty window or without entries. rows = the rows used.
bool DebLayoutRegisters(std::vector<RegEntry>& entries, int width, int height, int* rows);
