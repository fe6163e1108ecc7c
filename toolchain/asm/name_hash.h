// The assembler's name hash, shared by the macro, symbol and operation-word
// tables: each byte shifted left by eight times its position modulo four,
// summed in 32 bits.
#pragma once

#include <cstdint>
#include <string_view>

namespace qasm {

constexpr uint32_t name_hash(std::string_view name) {
  uint32_t sum = 0;
  for (size_t i = 0; i < name.size(); ++i)
    sum += static_cast<uint32_t>(static_cast<unsigned char>(name[i])) << (8 * (i % 4));
  return sum;
}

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
