// The six ways a memory pane shows its bytes: a bit picture of each byte,
// or units of 1, 2, 4, 8 and 16 bytes as hexadecimal values, and the texts
// each kind writes for a unit, an unreadable unit and the header.
#pragma once

#include <cstdint>
#include <string>

enum MemUnitKind : int { kMemBits = 0, kMemByte, kMemWord, kMemLong, kMemQuad, kMemOcta, kMemUnitKinds };

struct MemUnitInfo {
  int bytes;       // bytes of memory one unit shows
  int text_width;  // columns of one unit's text, its trailing blank included
};
// The kind's row; a kind outside 0-5 has width 0 and one byte.
MemUnitInfo DebMemUnit(int kind);
inline bool DebMemKindValid(int kind) { return kind >= 0 && kind < kMemUnitKinds; }

// The text of one unit whose bytes are all readable. The bytes are in
// memory order; a wider unit shows its value, most significant first.
std::string DebMemUnitText(int kind, const uint8_t* bytes, bool big_endian, bool bits_low_first);
// The text of a unit the target would not give.
std::string DebMemUnreadableText(int kind);
// The header of unit n of a line.
std::string DebMemHeaderText(int kind, int n, bool bits_low_first);
// The whole header line: the address label padded to the data's start, a
// header text per unit, the ASCII label when that column is shown.
std::string DebMemHeaderLine(int kind, int units, bool ascii, int data_start, bool bits_low_first);

// A byte of the ASCII column.
inline char DebMemAsciiChar(uint8_t byte, bool valid) {
  if (!valid) return '?';
  return byte >= 0x20 && byte <= 0x7E ? static_cast<char>(byte) : '.';
}

// The caret never rests on a unit's separator columns. Outside the data
// area (area != 1) the digit is returned as given; a result equal to the
// unit's text width means the position has left the unit.
int DebMemNormalizeDigit(int kind, int digit, bool backward, int area);
inline int DebMemFirstDigit(int kind) { return kind == kMemBits ? 1 : 0; }
// The last digit column of a unit's text (the one before its trailing blank).
inline int DebMemLastDigit(int kind) { return DebMemUnit(kind).text_width - 2; }
