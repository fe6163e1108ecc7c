// The instruction lengths of the 16-bit family as the processor fetches
// them, with the two per-opcode flags the follow check asks: one entry per
// opcode in twenty maps of 256 (the main map by first byte, then one map
// per first byte 0x6C and 0x6E-0x7F by second byte).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace stby {

// How the rest of an instruction is found from the byte that selected the
// entry.
enum class LengthRoutine : uint8_t {
  kFixed,      // `length` is the whole instruction, counted from its first byte
  kPrefix,     // a bank or flag prefix: the instruction after it follows
  kSecondMap,  // the second byte selects the entry in this byte's own map
};

struct OpcodeEntry {
  LengthRoutine routine = LengthRoutine::kFixed;
  uint8_t length = 0;
  uint32_t reserved = 0;
  uint32_t follow = 0;       // safe directly after a transition instruction
  uint32_t after_nops = 0;   // safe after two or more NOPs
};

using OpcodeMap = std::array<OpcodeEntry, 256>;

struct ByteRange {
  uint8_t first;
  uint8_t last;
};

// The first bytes that own a map, in map order after the main map.
inline constexpr uint8_t kMapLeads[] = {0x6C, 0x6E, 0x6F, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76,
                                        0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F};
inline constexpr size_t kMapCount = 1 + std::size(kMapLeads);
static_assert(kMapCount == 20);

// The map of a first byte: 0 for the main map, 1.. for the maps of
// kMapLeads (0x6D has none).
constexpr size_t map_of(uint8_t first) {
  if (first == 0x6C) return 1;
  if (first >= 0x6E && first <= 0x7F) return static_cast<size_t>(first - 0x6E) + 2;
  return 0;
}

// ---- Lengths ------------------------------------------------------------------

struct LengthRow {
  uint8_t length;
  std::span<const ByteRange> bytes;
};

namespace main_map {
inline constexpr ByteRange kLength1[] = {
    {0x00, 0x03}, {0x09, 0x09}, {0x0B, 0x0F}, {0x12, 0x16}, {0x1C, 0x1E}, {0x22, 0x23}, {0x26, 0x29},
    {0x2B, 0x2F}, {0x32, 0x32}, {0x37, 0x37}, {0x3F, 0x3F}, {0x46, 0x47}, {0x4C, 0x4E}, {0x5C, 0x5E},
    {0x61, 0x61}, {0x66, 0x67}, {0x6B, 0x6B}, {0x6D, 0x6D}, {0x80, 0x9F}, {0xB0, 0xB7}, {0xD0, 0xEF}};
inline constexpr ByteRange kLength2[] = {
    {0x08, 0x08}, {0x0A, 0x0A}, {0x17, 0x17}, {0x1A, 0x1A}, {0x20, 0x21}, {0x24, 0x25}, {0x30, 0x31},
    {0x33, 0x36}, {0x40, 0x43}, {0x45, 0x45}, {0x48, 0x49}, {0x4F, 0x51}, {0x55, 0x55}, {0x58, 0x59},
    {0x5F, 0x60}, {0x68, 0x68}, {0xA0, 0xA7}, {0xB8, 0xCF}, {0xF0, 0xFF}};
inline constexpr ByteRange kLength3[] = {
    {0x1F, 0x1F}, {0x2A, 0x2A}, {0x38, 0x39}, {0x3B, 0x3E}, {0x44, 0x44}, {0x4A, 0x4A}, {0x52, 0x54},
    {0x57, 0x57}, {0x5A, 0x5B}, {0x62, 0x62}, {0x64, 0x64}, {0x69, 0x69}, {0xA8, 0xAF}};
inline constexpr ByteRange kLength4[] = {{0x3A, 0x3A}, {0x56, 0x56}, {0x63, 0x63}, {0x65, 0x65}, {0x6A, 0x6A}};
inline constexpr ByteRange kLength5[] = {{0x18, 0x19}, {0x1B, 0x1B}, {0x4B, 0x4B}};
inline constexpr ByteRange kPrefixes[] = {{0x04, 0x07}, {0x10, 0x11}};
inline constexpr ByteRange kSecondMaps[] = {{0x6C, 0x6C}, {0x6E, 0x7F}};
inline constexpr LengthRow kLengths[] = {
    {1, kLength1}, {2, kLength2}, {3, kLength3}, {4, kLength4}, {5, kLength5}};
}  // namespace main_map

namespace map_6c {
inline constexpr ByteRange kLength2[] = {{0x10, 0x17}, {0x30, 0x37}, {0x50, 0x57}, {0x70, 0x77},
                                         {0x90, 0x97}, {0xB0, 0xB7}, {0xC8, 0xDF}, {0xE8, 0xF7}};
inline constexpr ByteRange kLength3[] = {{0x00, 0x0F}, {0x20, 0x2F}, {0x40, 0x4F},
                                         {0x60, 0x6F}, {0xC0, 0xC7}, {0xE0, 0xE7}};
inline constexpr ByteRange kLength4[] = {{0x18, 0x1F}, {0x38, 0x3F}, {0x58, 0x5F}, {0x78, 0x8F}, {0xA0, 0xAF}};
inline constexpr ByteRange kLength5[] = {{0x98, 0x9F}, {0xB8, 0xBF}, {0xF8, 0xFF}};
inline constexpr LengthRow kLengths[] = {{2, kLength2}, {3, kLength3}, {4, kLength4}, {5, kLength5}};
}  // namespace map_6c

namespace map_6e {
inline constexpr ByteRange kLength2[] = {{0x00, 0xFF}};
inline constexpr LengthRow kLengths[] = {{2, kLength2}};
}  // namespace map_6e

namespace map_6f {
inline constexpr ByteRange kLength3[] = {{0x20, 0x20}, {0x22, 0x22}, {0x24, 0x24}, {0x26, 0x26}, {0x30, 0x30},
                                         {0x32, 0x32}, {0x34, 0x34}, {0x36, 0x36}, {0x38, 0x38}, {0x3A, 0x3A},
                                         {0x3C, 0x3C}, {0x3E, 0x3E}, {0x40, 0x40}, {0x42, 0x42}, {0x44, 0x44},
                                         {0x46, 0x46}, {0x48, 0x48}, {0x4A, 0x4A}, {0x4C, 0x4C}, {0x4E, 0x4E}};
inline constexpr ByteRange kLength2[] = {{0x00, 0xFF}};   // every byte kLength3 leaves
}  // namespace map_6f

// Maps 0x70-0x7F: the second byte is an addressing mode (bits 0-4) and an
// operation group (bits 5-7); the address bytes follow the mode, and a
// few groups carry an immediate or a branch displacement after them.
struct ModeAddressBytes {
  ByteRange modes;
  uint8_t bytes;
};
inline constexpr ModeAddressBytes kEaAddressBytes[] = {
    {{0x00, 0x0F}, 0}, {{0x10, 0x17}, 1}, {{0x18, 0x1B}, 2}, {{0x1C, 0x1D}, 0}, {{0x1E, 0x1F}, 2}};

// The compare-branches CWBNE (70, group 2) and CBNE (group 7) carry their
// immediate and displacement in every mode, the post-increment modes
// 0C-0F included, as the assembler encodes them and the processor's
// decoders read them.
struct EaOperandBytes {
  uint8_t map;    // first byte
  uint8_t group;  // second byte >> 5
  uint8_t bytes;
};
inline constexpr EaOperandBytes kEaOperandBytes[] = {
    {0x70, 2, 3}, {0x70, 7, 2}, {0x71, 6, 1}, {0x73, 6, 2}, {0x74, 7, 1}, {0x76, 7, 1}};

// ---- Flags --------------------------------------------------------------------

struct FlagRow {
  uint8_t map;   // first byte of the map; 0 for the main map
  std::span<const ByteRange> entries;
};

namespace follow {
inline constexpr ByteRange kMain[] = {
    {0x01, 0x03}, {0x0B, 0x0C}, {0x0E, 0x0F}, {0x12, 0x12}, {0x16, 0x16}, {0x1C, 0x1C}, {0x1E, 0x1E},
    {0x22, 0x22}, {0x24, 0x29}, {0x2C, 0x2F}, {0x32, 0x32}, {0x37, 0x37}, {0x3F, 0x3F}, {0x4C, 0x4E},
    {0x80, 0x8F}, {0xB0, 0xB7}};
inline constexpr ByteRange k6C[] = {{0x40, 0x47}, {0x60, 0x67}};
inline constexpr ByteRange k6F[] = {{0x07, 0x07}, {0x17, 0x17}, {0x2D, 0x2D}, {0x78, 0x7A}};
inline constexpr ByteRange k70[] = {{0x08, 0x0F}, {0x28, 0x2F}, {0x48, 0x4B}, {0x68, 0x6F},
                                    {0x88, 0x8F}, {0xA8, 0xAF}, {0xC8, 0xCF}, {0xE8, 0xEB}};
inline constexpr ByteRange k71[] = {{0x08, 0x0F}, {0x20, 0x2F}, {0x48, 0x4F}, {0x68, 0x6F},
                                    {0x88, 0x8F}, {0xA8, 0xAF}, {0xC8, 0xCF}, {0xE8, 0xEF}};
inline constexpr ByteRange k72[] = {{0x08, 0x0F}, {0x28, 0x2F}, {0x48, 0x4F}, {0x68, 0x6F},
                                    {0x80, 0x8F}, {0xA8, 0xAF}, {0xC0, 0xCF}, {0xE8, 0xEF}};
inline constexpr ByteRange k74To77[] = {{0x08, 0x0F}, {0x28, 0x2F}, {0x40, 0x4F}, {0x68, 0x6F},
                                        {0x88, 0x8F}, {0xA8, 0xAF}, {0xC8, 0xCF}, {0xE8, 0xEF}};
inline constexpr ByteRange k78[] = {{0x08, 0x0F}, {0x28, 0x2F}, {0x40, 0x4F}, {0x60, 0x6F},
                                    {0x88, 0x8F}, {0xA8, 0xAF}, {0xC8, 0xCF}, {0xE8, 0xEF}};
// 0x73 and 0x79-0x7F.
inline constexpr ByteRange kEa[] = {{0x08, 0x0F}, {0x28, 0x2F}, {0x48, 0x4F}, {0x68, 0x6F},
                                    {0x88, 0x8F}, {0xA8, 0xAF}, {0xC8, 0xCF}, {0xE8, 0xEF}};
inline constexpr FlagRow kRows[] = {
    {0x00, kMain}, {0x6C, k6C}, {0x6F, k6F}, {0x70, k70}, {0x71, k71}, {0x72, k72}, {0x73, kEa},
    {0x74, k74To77}, {0x75, k74To77}, {0x76, k74To77}, {0x77, k74To77}, {0x78, k78}, {0x79, kEa},
    {0x7A, kEa}, {0x7B, kEa}, {0x7C, kEa}, {0x7D, kEa}, {0x7E, kEa}, {0x7F, kEa}};
}  // namespace follow

namespace after_nops {
inline constexpr ByteRange kMain[] = {{0x13, 0x13}, {0x61, 0x63}, {0x66, 0x67}, {0x6B, 0x6B}};
inline constexpr ByteRange kEaImmediate[] = {{0x00, 0x1D}, {0x1F, 0x1F}};
inline constexpr FlagRow kRows[] = {{0x00, kMain}, {0x71, kEaImmediate}, {0x73, kEaImmediate}};
}  // namespace after_nops

// ---- The maps -----------------------------------------------------------------

namespace build {

constexpr void set_lengths(OpcodeMap& m, std::span<const LengthRow> rows) {
  for (const LengthRow& row : rows)
    for (const ByteRange& r : row.bytes)
      for (int b = r.first; b <= r.last; ++b) m[static_cast<size_t>(b)].length = row.length;
}

constexpr void set_routine(OpcodeMap& m, std::span<const ByteRange> bytes, LengthRoutine routine) {
  for (const ByteRange& r : bytes)
    for (int b = r.first; b <= r.last; ++b) m[static_cast<size_t>(b)].routine = routine;
}

constexpr void set_flags(OpcodeMap& m, uint8_t lead, std::span<const FlagRow> rows, uint32_t OpcodeEntry::*flag) {
  for (const FlagRow& row : rows) {
    if (row.map != lead) continue;
    for (const ByteRange& r : row.entries)
      for (int b = r.first; b <= r.last; ++b) m[static_cast<size_t>(b)].*flag = 1;
  }
}

constexpr uint8_t ea_length(uint8_t lead, uint8_t second) {
  const uint8_t mode = second & 0x1F;
  const uint8_t group = second >> 5;
  uint8_t length = 2;
  for (const ModeAddressBytes& row : kEaAddressBytes)
    if (mode >= row.modes.first && mode <= row.modes.last) length += row.bytes;
  for (const EaOperandBytes& row : kEaOperandBytes)
    if (row.map == lead && row.group == group) length += row.bytes;
  return length;
}

constexpr OpcodeMap make_map(uint8_t lead) {
  OpcodeMap m{};
  switch (lead) {
    case 0x00:
      set_lengths(m, main_map::kLengths);
      set_routine(m, main_map::kPrefixes, LengthRoutine::kPrefix);
      set_routine(m, main_map::kSecondMaps, LengthRoutine::kSecondMap);
      break;
    case 0x6C: set_lengths(m, map_6c::kLengths); break;
    case 0x6E: set_lengths(m, map_6e::kLengths); break;
    case 0x6F: {
      const LengthRow rows[] = {{2, map_6f::kLength2}, {3, map_6f::kLength3}};
      set_lengths(m, rows);
      break;
    }
    default:
      for (int s = 0; s < 256; ++s) m[static_cast<size_t>(s)].length = ea_length(lead, static_cast<uint8_t>(s));
      break;
  }
  set_flags(m, lead, follow::kRows, &OpcodeEntry::follow);
  set_flags(m, lead, after_nops::kRows, &OpcodeEntry::after_nops);
  return m;
}

constexpr std::array<OpcodeMap, kMapCount> make_maps() {
  std::array<OpcodeMap, kMapCount> maps{};
  maps[0] = make_map(0x00);
  for (size_t i = 0; i < std::size(kMapLeads); ++i) maps[i + 1] = make_map(kMapLeads[i]);
  return maps;
}

}  // namespace build

inline constexpr std::array<OpcodeMap, kMapCount> kOpcodeMaps = build::make_maps();

// ---- Decoding -----------------------------------------------------------------

// One fetch unit: its prefixes, then the instruction the check examines.
struct FetchUnit {
  uint32_t instruction = 0;   // offset of the examined instruction (after the prefixes)
  uint32_t end = 0;           // offset just after the unit
};

// The entry an instruction's flags come from: its second byte's entry in
// its first byte's map, or its first byte's in the main map.
template <class ByteAt>
constexpr const OpcodeEntry& entry_at(const ByteAt& at, uint32_t offset) {
  const uint8_t first = at(offset);
  const size_t map = map_of(first);
  if (map == 0) return kOpcodeMaps[0][first];
  return kOpcodeMaps[map][at(offset + 1)];
}

// The fetch unit starting at `offset`. Prefixes may repeat without limit,
// so they are walked in a loop, not by nesting one routine in the next.
template <class ByteAt>
constexpr FetchUnit fetch_unit(const ByteAt& at, uint32_t offset) {
  uint32_t start = offset;
  while (kOpcodeMaps[0][at(start)].routine == LengthRoutine::kPrefix) ++start;
  const OpcodeEntry& e = entry_at(at, start);
  return FetchUnit{start, start + e.length};
}

// ---- What must hold -----------------------------------------------------------

namespace check {

constexpr bool every_entry_has_a_length() {
  for (const OpcodeMap& m : kOpcodeMaps)
    for (const OpcodeEntry& e : m)
      if (e.routine == LengthRoutine::kFixed && e.length == 0) return false;
  return true;
}
static_assert(every_entry_has_a_length(), "every opcode of every map has a length or a routine");

// No byte is listed twice in the main map's length rows.
constexpr bool main_rows_disjoint() {
  int count[256] = {};
  for (const LengthRow& row : main_map::kLengths)
    for (const ByteRange& r : row.bytes)
      for (int b = r.first; b <= r.last; ++b) ++count[b];
  for (auto rows : {std::span<const ByteRange>(main_map::kPrefixes), std::span<const ByteRange>(main_map::kSecondMaps)})
    for (const ByteRange& r : rows)
      for (int b = r.first; b <= r.last; ++b) ++count[b];
  for (int c : count)
    if (c != 1) return false;
  return true;
}
static_assert(main_rows_disjoint(), "each first byte has exactly one length row");

constexpr bool map_6c_rows_disjoint() {
  int count[256] = {};
  for (const LengthRow& row : map_6c::kLengths)
    for (const ByteRange& r : row.bytes)
      for (int b = r.first; b <= r.last; ++b) ++count[b];
  for (int c : count)
    if (c != 1) return false;
  return true;
}
static_assert(map_6c_rows_disjoint(), "each second byte of map 0x6C has exactly one length row");

static_assert(kMapLeads[0] == 0x6C && kMapLeads[std::size(kMapLeads) - 1] == 0x7F);
static_assert(map_of(0x6C) == 1 && map_of(0x6D) == 0 && map_of(0x6E) == 2 && map_of(0x7F) == 19);

// The total length of the instruction in `bytes`, as a fetch unit.
template <size_t N>
constexpr uint32_t unit_length(const uint8_t (&bytes)[N]) {
  auto at = [&](uint32_t i) -> uint8_t { return i < N ? bytes[i] : 0x0D; };
  return fetch_unit(at, 0).end;
}
template <size_t N>
constexpr uint32_t examined(const uint8_t (&bytes)[N]) {
  auto at = [&](uint32_t i) -> uint8_t { return i < N ? bytes[i] : 0x0D; };
  return fetch_unit(at, 0).instruction;
}

constexpr uint8_t k6F20[] = {0x6F, 0x20};
constexpr uint8_t k6F21[] = {0x6F, 0x21};
constexpr uint8_t k6C98[] = {0x6C, 0x98};
constexpr uint8_t k6CC8[] = {0x6C, 0xC8};
constexpr uint8_t k72FF[] = {0x72, 0xFF};
constexpr uint8_t k72FC[] = {0x72, 0xFC};
constexpr uint8_t k7040[] = {0x70, 0x40};
constexpr uint8_t k704C[] = {0x70, 0x4C};
constexpr uint8_t k7058[] = {0x70, 0x58};
constexpr uint8_t k71DF[] = {0x71, 0xDF};
constexpr uint8_t k73DF[] = {0x73, 0xDF};
constexpr uint8_t k74F8[] = {0x74, 0xF8};
constexpr uint8_t k7F10[] = {0x7F, 0x10};
constexpr uint8_t k7F1E[] = {0x7F, 0x1E};
constexpr uint8_t kPrefixed[] = {0x04, 0x04, 0x54, 0xA0, 0x10};
static_assert(unit_length(k6F20) == 3 && unit_length(k6F21) == 2);
static_assert(unit_length(k6C98) == 5 && unit_length(k6CC8) == 2);
static_assert(unit_length(k72FF) == 4 && unit_length(k72FC) == 2);
static_assert(unit_length(k7040) == 5 && unit_length(k704C) == 5 && unit_length(k7058) == 7);
static_assert(unit_length(k71DF) == 5 && unit_length(k73DF) == 6 && unit_length(k74F8) == 5);
static_assert(unit_length(k7F10) == 3 && unit_length(k7F1E) == 4);
static_assert(unit_length(kPrefixed) == 5 && examined(kPrefixed) == 2);

// The flags the follow rules name.
static_assert(kOpcodeMaps[0][0x01].follow == 1 && kOpcodeMaps[0][0x00].follow == 0);
static_assert(kOpcodeMaps[0][0x61].after_nops == 1 && kOpcodeMaps[0][0x01].after_nops == 0);
static_assert(kOpcodeMaps[0][0x13].after_nops == 1);
static_assert(kOpcodeMaps[map_of(0x6C)][0x43].follow == 1);
static_assert(kOpcodeMaps[map_of(0x71)][0x1E].after_nops == 0 && kOpcodeMaps[map_of(0x71)][0x1F].after_nops == 1);
static_assert(kOpcodeMaps[0][0x0D].length == 1 && kOpcodeMaps[0][0x6D].length == 1);

}  // namespace check

}  // namespace stby
