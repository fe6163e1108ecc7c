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

constexpr uint32_t name_bucket(std::string_view name, uint32_t buckets) { return name_hash(name) % buckets; }

static_assert(name_hash("AB") == 0x4241);
static_assert(name_hash("ABCDE") == 0x44434241u + 0x45);

}  // namespace qasm
