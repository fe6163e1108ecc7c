// The display colour table: 39 colours (background, grid, cursor,
// trigger, data lost, CPU stop, data value, bits 0-31) and 32 entries
// that travel with it unused.
#pragma once

#include <array>
#include <cstdint>

namespace ramview {

inline constexpr int kColourEntries = 71;
inline constexpr int kColours = 39;
using ColourTable = std::array<uint32_t, kColourEntries>;

namespace colour {
inline constexpr int kBack = 0, kGrid = 1, kCursor = 2, kTrigger = 3, kLost = 4, kStop = 5, kValue = 6, kBit0 = 7;
}

// The layout file's key and the table's default of each colour.
struct ColourRow {
  const char* key;
  int text_id;  // the colour dialog's row text (bits: "Bit" and k)
  uint32_t value;
};
inline constexpr uint32_t kBitDefaults[8] = {0x00FF00, 0xFF0000, 0x00A0FF, 0xFF00FF,
                                             0xFFFF00, 0xFFFFFF, 0x0000FF, 0x00FFFF};
inline constexpr ColourRow kNamedColours[7] = {
    {"BACK", 59395, 0x000000},  {"GRID", 59396, 0x808080},    {"CURSOR", 59397, 0x00FFFF},
    {"TRG", 59398, 0x0000FF},   {"LOST", 59399, 0x808080},    {"STOPCPU", 59429, 0x4080FF},
    {"ANALOG", 59400, 0xFFFFFF},
};

uint32_t default_colour(int index);
ColourTable default_colours();

}  // namespace ramview
