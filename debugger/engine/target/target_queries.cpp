#include "debugger/engine/target/target_queries.h"

#include <cstring>
#include <string_view>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/text/byte_order.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kRegIFlag = 0x2705, kRegSFlag = 0x2605;

// The CPU names a module header may carry, with the chip codes of each.
struct CpuName {
  std::string_view name;
  int32_t chips[2];
};
inline constexpr CpuName kCpuNames[] = {
    {"V3QN-16L", {0x40, 0x44}},
    {"V3QN-16LX", {0x46, 0x46}},
    {"V3QN-16F", {0x42, 0x42}},
    {"V3QN-16FX", {0x50, 0x50}},
};
inline constexpr std::string_view kAbi2Suffix = "_ABI2";
inline constexpr int kNameMatches = 0, kOtherChip = 1, kUnknownName = 2, kAbi2Bit = 0x10;

bool value_kind_ok(const typed_value* v) { return v && (v->kind == kValueInteger || v->kind == kValueFloat); }

// Sizes 1 and 2 keep their low bits, sign- or zero-extended; others the low 32.
uint32_t normalised(uint32_t word, const typed_value& v) {
  if (v.size == 1) return v.is_signed ? static_cast<uint32_t>(static_cast<int8_t>(word)) : word & 0xFF;
  if (v.size == 2) return v.is_signed ? static_cast<uint32_t>(static_cast<int16_t>(word)) : word & 0xFFFF;
  return word;
}

}  // namespace

int32_t tgt_big_endian() { return ArchInfoGetBigEndian(); }
int32_t tgt_bit_lsb_first() { return ArchInfoGetBitLsbFirst(); }
int32_t tgt_bitfield_lsb_first() { return ArchInfoGetBitfieldLsbFirst(); }

int reg_read_value(uint32_t reg_id, typed_value* value) {
  if (!value_kind_ok(value)) return err_push(kErrParameter);
  uint32_t word = 0;
  if (reg_read(reg_id, &word) != 0) return -1;
  if (value->kind == kValueFloat) {
    tgt_put32(word, value->bytes);
    if (value->size == 8) {
      if (reg_read(reg_id + 1, &word) != 0) return -1;
      tgt_put32(word, value->bytes + 4);
    }
    return 0;
  }
  value->value = i64_from_uint(normalised(word, *value));
  return 0;
}

int reg_write_value(uint32_t reg_id, const typed_value* value) {
  if (!value_kind_ok(value)) return err_push(kErrParameter);
  if (value->kind == kValueFloat) {
    uint32_t word = 0;
    tgt_get32(value->bytes, &word);
    if (int r = reg_write(reg_id, word); r != 0 || value->size != 8) return r;
    tgt_get32(value->bytes + 4, &word);
    return reg_write(reg_id + 1, word);
  }
  return reg_write(reg_id, normalised(value->value.low, *value));
}

int reg_interrupts_off() {
  uint32_t i = 0;
  if (reg_read(kRegIFlag, &i) != 0) {
    err_clear();
    return 1;
  }
  return i == 0 ? 1 : 0;
}

int reg_clear_interrupt_flag() { return reg_write(kRegIFlag, 0); }
int reg_set_stack_flag() { return reg_write(kRegSFlag, 1); }

int cpu_name_check(const char* name) {
  std::string_view n = name ? name : "";
  int abi2 = 0;
  if (n.size() > kAbi2Suffix.size() && n.ends_with(kAbi2Suffix)) {
    n.remove_suffix(kAbi2Suffix.size());
    abi2 = kAbi2Bit;
  }
  for (const CpuName& c : kCpuNames) {
    if (c.name != n) continue;
    const int32_t chip = CallWvdiEnvGetChip();
    return (chip == c.chips[0] || chip == c.chips[1] ? kNameMatches : kOtherChip) | abi2;
  }
  return kUnknownName;
}
