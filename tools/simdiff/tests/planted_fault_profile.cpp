// The first core with one planted fault, for the tests that show that
// simdiff finds it at its instruction: ADD A,#imm8 (0x30) leaves the
// carry inverted, in every prefix variant; built with PLANTED_STORE,
// MOVW io,A (0x59) stores bit 4 of the byte at the I/O address inverted,
// which no register shows. Built only as test modules.
#include "targets/wv513f3/core_profile.h"
#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/sim.h"

namespace {

using wv513f3::OpcodeTable;

OpcodeTable g_table;
wv513f3::SimExecutor g_sound[wv513f3::kVariantCount];

#ifndef PLANTED_STORE
inline constexpr int kFaultyByte = 0x30;

template <int Variant>
uint32_t wrong(wv513f3::Machine* m, wv513f3::DecodedInsn* entry) {
  const uint32_t cycles = g_sound[Variant](m, entry);
  m->cpu.c ^= 1;
  return cycles;
}
#else
inline constexpr int kFaultyByte = 0x59;

template <int Variant>
uint32_t wrong(wv513f3::Machine* m, wv513f3::DecodedInsn* entry) {
  const uint32_t cycles = g_sound[Variant](m, entry);
  const uint32_t at = static_cast<uint32_t>(entry->operand_address) & 0xFF;
  uint8_t b = 0;
  if (wv513f3::read_bytes(*m, at, &b, 1)) {
    b ^= 0x10;
    wv513f3::store_bytes(*m, at, &b, 1);
  }
  return cycles;
}
#endif

wv513f3::CoreProfile planted() {
  g_table = wv513f3::kFirstCoreTable;
  wv513f3::OpcodeRecord& r = g_table.records[wv513f3::record_index(0, kFaultyByte)];
  for (int v = 0; v < wv513f3::kVariantCount; ++v) g_sound[v] = r.executor[v];
  r.executor[0] = wrong<0>;
  r.executor[1] = wrong<1>;
  r.executor[2] = wrong<2>;
  r.executor[3] = wrong<3>;
  wv513f3::CoreProfile p = wv513f3::kFirstCoreProfile;
  p.tables.records = g_table.records;
  return p;
}

}  // namespace

const wv513f3::CoreProfile& wv513f3::module_profile() {
  static const CoreProfile p = planted();
  return p;
}
