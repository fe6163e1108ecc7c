// The EQ7098 model's memory commands: no emulation-memory map, so a
// transfer is cut at the debugger's bus-width areas instead and every
// piece carries the access width of the area it lies in; the extended
// I/O bus through the same commands; the internal-ROM areas kept on the
// host. Builders of the bytes and the cutting, shared by the module's
// memory area and its tests.
#pragma once

#include <cstdint>
#include <vector>

#include "targets/iface/records.h"

namespace emu::e4 {

// The width code of the extended I/O bus.
inline constexpr uint8_t kWidthEib = 0x40;
// The last byte of a monitor read or write: flag not 0, flag 0.
inline constexpr uint8_t kMonitorFlagged = 0x01;
inline constexpr uint8_t kMonitorPlain = 0x80;
inline constexpr int kReadBytes = 13;
inline constexpr int kTwoRangeBytes = 20;
inline constexpr int kWriteHead = 14;  // plus the data
inline constexpr int kFillHead = 17;   // plus the pattern

// The unit in bytes of a width index or width code 0-4; 0 for others.
uint32_t unit_of_code(uint32_t code);

// A piece of a transfer inside one bus-width area (or none).
struct WidthPiece {
  uint32_t address;
  uint32_t bytes;
  uint8_t code;  // the width code sent
};
// [address, address + bytes) cut at the bus-width areas, each piece with
// its area's width code (the width asked for where no area holds it).
// bytes is a whole number of the width's units.
std::vector<WidthPiece> width_pieces(uint32_t address, uint32_t bytes, int32_t width);
// The width code of the area holding address, for length bytes.
uint8_t width_code_at(uint32_t address, uint32_t bytes, int32_t width);

// The part of a transfer that can be accessed: its bytes, and, when it
// is shorter than asked, the first address that cannot be. Bytes past
// the top of the address space are left to the transfer's own cut.
struct Accessible {
  uint32_t bytes;
  bool cut;
  uint32_t first_blocked;
};
Accessible accessible(const deb_addr& start, uint32_t bytes, int32_t width);
Accessible accessible2(const deb_addr& first, uint32_t first_end, const deb_addr& second, int32_t width);

// Command bytes into out; their count.
int read_command(uint8_t* out, uint8_t code, uint32_t address, uint32_t bytes, uint8_t last = 0);
int write_command(uint8_t* out, uint8_t code, bool verify, uint32_t address, const uint8_t* data, uint32_t bytes,
                  uint8_t last = 0);
// The move's count is c + (c mod the destination code's unit): what its
// emulator expects.
int move_command(uint8_t* out, uint8_t destination_code, uint32_t source, uint32_t count, uint8_t code, bool verify,
                 uint32_t destination);
int compare_command(uint8_t* out, uint8_t width, uint32_t first, uint32_t count, uint32_t second);
int fill_command(uint8_t* out, uint8_t code, bool verify, uint32_t start, uint32_t range_bytes, const uint8_t* pattern,
                 uint32_t pattern_bytes);

// A fill's start fits its width index (1 even, 2 on four, 3 on eight).
bool fill_aligned(uint32_t address, int32_t width);
// The fill's pattern repeated 2^code times and its range length rounded
// down to whole units of the code: {range bytes, pattern cut to them}.
struct FillPlan {
  uint32_t range_bytes;
  std::vector<uint8_t> pattern;
};
FillPlan fill_plan(const uint8_t* pattern, uint32_t pattern_bytes, uint8_t code, uint32_t range_bytes);

// The internal-ROM areas the debugger names, kept on the host.
struct RomSlot {
  bool in_use = false;
  uint32_t start = 0;
  uint32_t end = 0;
};
struct RomAreas {
  RomSlot slot[2];
};
// Fills the two slots from the ranges in their order, a second range that
// reaches the first slot's start joining it. 0, or 13 (to be pushed) for
// a range that runs backwards or ends past the first slot's end.
int set_rom_areas(RomAreas& areas, int32_t count, const deb_addr_range* ranges);

}  // namespace emu::e4
