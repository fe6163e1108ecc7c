/*
 * Turns bytes of the load module into the text of a value. The type number picks a row of one
 * table, which gives both the byte count and the format, so the two cannot disagree. The bytes are
 * gathered into a 64-bit integer, which is then printed as an integer, cut down to a bit-field
 * first, or reinterpreted as a floating value.
 */
#include "toolchain/link/lists/symbol_values.h"

#include <cstdio>
#include <cstring>

namespace lnk {

namespace {

enum class Format : uint8_t { kBlank, kSigned, kUnsigned, kSingle, kDouble };

struct TypeFormat {
  uint16_t type_number;
  uint8_t bytes;
  Format format;
};
// A number without a row, such as 9 or 10, falls to kNoFormat: no bytes and a blank value.
inline constexpr TypeFormat kTypeFormats[] = {
    {1, 1, Format::kSigned},   {2, 1, Format::kUnsigned}, {3, 2, Format::kSigned},  {4, 2, Format::kUnsigned},
    {5, 2, Format::kSigned},   {6, 2, Format::kUnsigned}, {7, 4, Format::kSigned},  {8, 4, Format::kUnsigned},
    {11, 4, Format::kSingle},  {12, 8, Format::kDouble},  {13, 8, Format::kDouble},
};
static_assert(std::size(kTypeFormats) == 11);

constexpr TypeFormat kNoFormat{0, 0, Format::kBlank};

const TypeFormat& format_of(uint16_t type_number) {
  for (const TypeFormat& f : kTypeFormats)
    if (f.type_number == type_number) return f;
  return kNoFormat;
}

// Bytes missing from a short span count as zero: for n = 2, {0x34, 0x12} gives 0x1234 and {0x34}
// gives 0x0034.
uint64_t little_endian(std::span<const uint8_t> bytes, size_t n) {
  uint64_t v = 0;
  for (size_t i = n; i-- > 0;) v = v << 8 | (i < bytes.size() ? bytes[i] : 0);
  return v;
}

// Flipping the sign bit and subtracting it again carries it upwards: for 3 bits, 5 becomes (5 ^ 4)
// - 4 = -3. Width 0 has no sign bit, and the shift for it would be undefined.
int64_t sign_extended(uint64_t v, unsigned bits) {
  if (bits == 0 || bits >= 64) return static_cast<int64_t>(v);
  const uint64_t sign = uint64_t{1} << (bits - 1);
  v &= (sign << 1) - 1;
  return static_cast<int64_t>((v ^ sign) - sign);
}

std::string integer_text(const TypeFormat& f, uint64_t raw, unsigned bits) {
  char text[32];
  if (f.format == Format::kSigned)
    std::snprintf(text, sizeof text, "%8lld", static_cast<long long>(sign_extended(raw, bits)));
  else
    std::snprintf(text, sizeof text, "%8llu", static_cast<unsigned long long>(raw));
  return text;
}

}  // namespace

size_t value_bytes(uint16_t type_number) { return format_of(type_number).bytes; }

std::string format_value(uint16_t type_number, std::span<const uint8_t> bytes) {
  const TypeFormat& f = format_of(type_number);
  const uint64_t raw = little_endian(bytes, f.bytes);
  char text[64];
  switch (f.format) {
    case Format::kBlank: return std::string(8, ' ');
    case Format::kSigned:
    case Format::kUnsigned: return integer_text(f, raw, 8u * f.bytes);
    case Format::kSingle: {
      const auto bits = static_cast<uint32_t>(raw);
      float v;
      std::memcpy(&v, &bits, sizeof v);
      std::snprintf(text, sizeof text, "%E", static_cast<double>(v));
      return text;
    }
    case Format::kDouble: {
      double v;
      std::memcpy(&v, &raw, sizeof v);
      std::snprintf(text, sizeof text, "%E", v);
      return text;
    }
  }
  return std::string(8, ' ');
}

// For type 5, the bytes {0x68, 0x00}, first 3 and width 3: 0x68 >> 3 is 13, masked with 7 it is 5,
// and as a signed 3-bit value it prints as -3. A width beyond the storage unit is cut to the unit.
std::string format_bit_field(uint16_t type_number, std::span<const uint8_t> bytes, uint8_t first, uint32_t width) {
  const TypeFormat& f = format_of(type_number);
  if (f.format != Format::kSigned && f.format != Format::kUnsigned) return std::string(8, ' ');
  if (width == 0) return integer_text(f, 0, 0);
  const unsigned unit_bits = 8u * f.bytes;
  const uint64_t unit = little_endian(bytes, f.bytes);
  const uint64_t shifted = first >= unit_bits ? 0 : unit >> first;
  const unsigned bits = width > unit_bits ? unit_bits : static_cast<unsigned>(width);
  const uint64_t field = bits >= 64 ? shifted : shifted & ((uint64_t{1} << bits) - 1);
  return integer_text(f, field, bits);
}

}  // namespace lnk
