// The assembler's name hash, shared by the macro, symbol and operation-word
// tables: each byte shifted left by eight times its position modulo four,
// summed in 32 bits.
#pragma once

#include <cstdint>
#include <string_view>

namespace qasm {

// The definition, byte by byte.
constexpr uint32_t name_hash_by_byte(std::string_view name) {
  uint32_t sum = 0;
  for (size_t i = 0; i < name.size(); ++i)
    sum += static_cast<uint32_t>(static_cast<unsigned char>(name[i])) << (8 * (i % 4));
  return sum;
}

// The same sum four bytes at a time: the bytes of a run of four, shifted
// by 0, 8, 16 and 24, fill disjoint bits, so they add up to the run's
// little-endian value (which the compiler reads in one load).
constexpr uint32_t name_hash(std::string_view name) {
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(name[i])); };
  uint32_t sum = 0;
  size_t i = 0;
  for (; i + 4 <= name.size(); i += 4) sum += byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24;
  for (size_t shift = 0; i < name.size(); ++i, shift += 8) sum += byte(i) << shift;
  return sum;
}
static_assert([] {
  const char* names[] = {"", "A", "AB", "ABC", "ABCD", "ABCDE", "_x1\xff\x80", "LONGER_NAME_0123456789", "\xff\xff\xff\xff\xff\xff\xff\xff\xff"};
  for (const char* n : names)
    if (name_hash(n) != name_hash_by_byte(n)) return false;
  return true;
}());

// The hash of the name in upper case, which goes to `upper` (room for
// name.size() bytes) in the same walk.
constexpr uint32_t upper_name_hash(std::string_view name, char* upper) {
  uint32_t sum = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    upper[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    sum += static_cast<uint32_t>(static_cast<unsigned char>(upper[i])) << (8 * (i % 4));
  }
  return sum;
}

constexpr uint32_t name_bucket(std::string_view name, uint32_t buckets) { return name_hash(name) % buckets; }

static_assert(name_hash("AB") == 0x4241);
static_assert(name_hash("ABCDE") == 0x44434241u + 0x45);
static_assert([] {
  char upper[7] = {};
  return upper_name_hash("mOvW_\xe4" "1", upper) == name_hash("MOVW_\xe4" "1") && std::string_view(upper, 7) == "MOVW_\xe4" "1";
}());

}  // namespace qasm
