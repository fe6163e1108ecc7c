/*
 * Turns memory bytes into the fixed-width texts of a memory pane and keeps the caret on columns
 * that hold a digit. The kUnits table drives it: a unit's text, its unreadable form and its header
 * all fill text_width columns, so the header line, the data lines and the caret arithmetic agree
 * on where a unit starts. The functions share no changing state and can be called in any order.
 */
#include "debugger/windows/main/memory/memory_units.h"

#include <cstdio>

namespace {

constexpr MemUnitInfo kUnits[kMemUnitKinds] = {{1, 20}, {1, 3}, {2, 5}, {4, 9}, {8, 17}, {16, 33}};
constexpr char kHex[] = "0123456789ABCDEF";

// The labels of the header's address and ASCII columns.
constexpr const char* kAddressLabel = "Address";
constexpr const char* kAsciiLabel = "ASCII";

}  // namespace

MemUnitInfo DebMemUnit(int kind) { return DebMemKindValid(kind) ? kUnits[kind] : MemUnitInfo{1, 0}; }

std::string DebMemUnitText(int kind, const uint8_t* bytes, bool big_endian, bool bits_low_first) {
  std::string out;
  if (kind == kMemBits) {
    const uint8_t b = bytes[0];
    for (int i = 0; i < 8; ++i) {
      const int bit = bits_low_first ? i : 7 - i;
      out += ' ';
      out += (b >> bit) & 1 ? '1' : '0';
    }
    out += ' ';
    out += kHex[b >> 4];
    out += kHex[b & 15];
    out += ' ';
    return out;
  }
  const int n = DebMemUnit(kind).bytes;
  for (int i = 0; i < n; ++i) {
    // A wide value is written from its most significant byte, which comes first in big-endian
    // memory and last otherwise: the bytes 34 12 read as little-endian give "1234 ".
    const uint8_t b = bytes[big_endian ? i : n - 1 - i];
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  out += ' ';
  return out;
}

std::string DebMemUnreadableText(int kind) {
  if (kind == kMemBits) return " ? ? ? ? ? ? ? ? ?? ";
  return std::string(static_cast<size_t>(DebMemUnit(kind).text_width - 1), '?') + ' ';
}

std::string DebMemHeaderText(int kind, int n, bool bits_low_first) {
  char buffer[48];
  switch (kind) {
    case kMemBits:
    case kMemByte: {
      std::string out;
      if (kind == kMemBits) out = bits_low_first ? ":0:1:2:3:4:5:6:7 " : ":7:6:5:4:3:2:1:0 ";
      // From 16 up the plus sign is dropped to stay three columns wide: n = 5 gives "+5 " and n =
      // 16 gives "10 ".
      std::snprintf(buffer, sizeof buffer, n < 16 ? "+%1X " : "%2X ", static_cast<unsigned>(n));
      return out + buffer;
    }
    case kMemWord: std::snprintf(buffer, sizeof buffer, "+%-3X ", static_cast<unsigned>(n * 2)); break;
    case kMemLong: std::snprintf(buffer, sizeof buffer, "+%-7X ", static_cast<unsigned>(n * 4)); break;
    case kMemQuad: std::snprintf(buffer, sizeof buffer, "+%-15X ", static_cast<unsigned>(n * 8)); break;
    case kMemOcta: std::snprintf(buffer, sizeof buffer, "+%-31X ", static_cast<unsigned>(n * 16)); break;
    default: return {};
  }
  return buffer;
}

std::string DebMemHeaderLine(int kind, int units, bool ascii, int data_start, bool bits_low_first) {
  std::string out = kAddressLabel;
  if (out.size() < static_cast<size_t>(data_start)) out.resize(static_cast<size_t>(data_start), ' ');
  for (int n = 0; n < units; ++n) out += DebMemHeaderText(kind, n, bits_low_first);
  if (ascii) out += kAsciiLabel;
  return out;
}

int DebMemNormalizeDigit(int kind, int d, bool backward, int area) {
  if (area != 1) return d;
  const int width = DebMemUnit(kind).text_width;
  if (d >= width) d = backward ? 0 : width;
  if (d < 0) d = 0;
  const int step = backward ? -1 : 1;
  if (kind == kMemBits) {
    if (d == 0) return 1;
    // In the bit picture the digits sit in the odd columns 1 to 15 and in 17 and 18; blanks are
    // stepped over. From column 16 a forward move gives 17 and a backward one 15.
    if (d == 19 || (d % 2 == 0 && d <= 16)) d += step;
    if (d == 0) d = 1;
    return d;
  }
  if (d == width - 1) d += step;
  return d;
}
