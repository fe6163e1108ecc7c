// The stepping decoder's instruction lengths: a first-byte table whose
// negative entries name one of nine second-byte tables. Each second-byte
// table is built from its rows of sixteen, as the instruction set groups
// the second bytes.
#include <array>
#include <cstdint>

#include "targets/emu/monitor/state.h"

namespace mon {
namespace {

using Row = std::array<int8_t, 16>;
using Table = std::array<int8_t, 256>;

inline constexpr std::array<int8_t, 256> kFirstByte = {
    1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 0, 1, 1,           // 0x00
    1, 1, 1, 1, 1, 1, 1, 2, 5, 5, 2, 5, 1, 1, 1, 3,           // 0x10
    2, 2, 1, 1, 2, 2, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1,           // 0x20
    2, 2, 1, 2, 2, 2, 2, 1, 3, 3, 4, 3, 3, 3, 3, 1,           // 0x30
    2, 2, 2, 2, 3, 2, 1, 1, 2, 2, 3, 5, 1, 1, 1, 2,           // 0x40
    2, 2, 3, 3, 3, 2, 4, 3, 2, 2, 3, 3, 1, 1, 1, 2,           // 0x50
    2, 1, 3, 4, 3, 4, 1, 1, 2, 3, 4, 1, -1, -2, -3, -4,       // 0x60
    -5, -6, -9, -7, -8, -9, -8, -9, -9, -9, -9, -9, -9, -9, -9, -9,  // 0x70
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,           // 0x80
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,           // 0x90
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,           // 0xA0
    1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,           // 0xB0
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,           // 0xC0
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,           // 0xD0
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,           // 0xE0
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,           // 0xF0
};

constexpr Row all(int8_t v) {
  Row r{};
  for (auto& e : r) e = v;
  return r;
}
// a for the second bytes x0-x7, b for x8-xB, c for xC-xD, d for xE-xF.
constexpr Row quarters(int8_t a, int8_t b, int8_t c, int8_t d) {
  Row r{};
  for (int i = 0; i < 16; ++i) r[i] = i < 8 ? a : i < 12 ? b : i < 14 ? c : d;
  return r;
}
// a for x0-x7, b for x8-xF.
constexpr Row halves(int8_t a, int8_t b) { return quarters(a, b, b, b); }

constexpr Table rows(const std::array<Row, 16>& r) {
  Table t{};
  for (int i = 0; i < 256; ++i) t[i] = r[i / 16][i % 16];
  return t;
}

constexpr Row kShort = all(2);
constexpr Row kLong = quarters(3, 4, 2, 4);

// The addressing-mode groups 0x70-0x7F share short and long rows; rows
// 4, 5 and C-F differ between them.
constexpr Table mode_group(Row r4, Row r5, Row rc, Row rd, Row re, Row rf) {
  return rows({kShort, kLong, kShort, kLong, r4, r5, kShort, kLong, kShort, kLong, kShort, kLong, rc, rd, re, rf});
}

inline constexpr Row kTable3Short = {2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr Row kTable4Low = {2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 3, 3, 2, 2, 2, 2};

inline constexpr std::array<Table, 9> kSecondByte = {
    // 1: 0x6C
    rows({all(3), halves(0, 4), all(3), halves(0, 4), all(3), halves(0, 4), all(3), halves(0, 4), all(4),
          halves(0, 5), all(4), halves(0, 5), halves(3, 0), all(0), halves(3, 0), halves(0, 5)}),
    // 2: 0x6D
    rows({all(3), quarters(4, 5, 3, 5), all(5), quarters(6, 7, 5, 7), all(3), quarters(4, 5, 3, 5), all(5),
          quarters(6, 7, 5, 7), all(3), quarters(4, 5, 3, 5), all(5), quarters(6, 7, 5, 7), all(3),
          quarters(4, 5, 3, 5), all(5), quarters(6, 7, 5, 7)}),
    // 3: 0x6E
    rows({all(2), all(2), all(2), all(2), all(7), all(7), all(0), all(0), kTable3Short,
          kTable3Short, kTable3Short, kTable3Short, kTable3Short, all(0),
          kTable3Short, all(0)}),
    // 4: 0x6F
    rows({kTable4Low, kTable4Low, Row{3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 2, 2, 2, 2}, all(3), all(3),
          Row{3, 3, 3, 3, 3, 3, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2}, Row{3, 3, 3, 3, 3, 4, 3, 3, 5, 5, 5, 5, 5, 2, 5, 5},
          Row{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0}, all(2), all(0), all(0), all(0), all(0), all(0), all(0),
          all(0)}),
    // 5: 0x70
    mode_group(all(5), quarters(6, 7, 5, 7), kShort, kLong, all(4), quarters(5, 6, 4, 6)),
    // 6: 0x71
    mode_group(kShort, kLong, all(3), quarters(4, 5, 3, 5), kShort, kLong),
    // 7: 0x73
    mode_group(kShort, kLong, all(4), quarters(5, 6, 4, 6), kShort, kLong),
    // 8: 0x74, 0x76
    mode_group(kShort, kLong, kShort, kLong, all(3), quarters(4, 5, 3, 5)),
    // 9: 0x72, 0x75, 0x77-0x7F
    mode_group(kShort, kLong, kShort, kLong, kShort, kLong),
};

// The quarter rule for table 3's short rows: 2 for x0-x3 only.
static_assert(kSecondByte[2][0x83] == 2 && kSecondByte[2][0x84] == 0);
static_assert(kFirstByte[0x6C] == -1 && kFirstByte[0x7F] == -9 && kFirstByte[0x0D] == 0);

}  // namespace

int first_byte_entry(uint8_t b) { return kFirstByte[b]; }
int second_byte_length(int table, uint8_t s) { return table >= 1 && table <= 9 ? kSecondByte[table - 1][s] : 0; }

int instruction_length(const uint8_t* bytes) {
  const int e = first_byte_entry(bytes[0]);
  return e < 0 ? second_byte_length(-e, bytes[1]) : e;
}

}  // namespace mon
