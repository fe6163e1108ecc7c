// The first core with one planted fault, for the test that shows that
// simdiff finds it: ADD A,#imm8 (0x30) leaves the carry inverted, in
// every prefix variant. Built only as a test module.
#include "targets/wv513f3/core_profile.h"
#include "targets/wv513f3/machine.h"

namespace {

using wv513f3::OpcodeTable;

inline constexpr int kFaultyByte = 0x30;

OpcodeTable g_table;
wv513f3::SimExecutor g_sound[wv513f3::kVariantCount];

template <int Variant>
uint32_t wrong_carry(wv513f3::Machine* m, wv513f3::DecodedInsn* entry) {
  const uint32_t cycles = g_sound[Variant](m, entry);
  m->cpu.c ^= 1;
  return cycles;
}

wv513f3::CoreProfile planted() {
  g_table = wv513f3::kFirstCoreTable;
  wv513f3::OpcodeRecord& r = g_table.records[wv513f3::record_index(0, kFaultyByte)];
  for (int v = 0; v < wv513f3::kVariantCount; ++v) g_sound[v] = r.executor[v];
  r.executor[0] = wrong_carry<0>;
  r.executor[1] = wrong_carry<1>;
  r.executor[2] = wrong_carry<2>;
  r.executor[3] = wrong_carry<3>;
  wv513f3::CoreProfile p = wv513f3::kFirstCoreProfile;
  p.tables.records = g_table.records;
  return p;
}

}  // namespace

const wv513f3::CoreProfile& wv513f3::module_profile() {
  static const CoreProfile p = planted();
  return p;
}
