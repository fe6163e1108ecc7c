/*
 * Takes the undefined-instruction trap by saving the processor state on the system stack, then
 * going on at the address read from a fixed vector.
 */
#include "targets/wv513f3/executors.h"

#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

inline constexpr uint32_t kTrapVectorBank = 0xFF;
inline constexpr uint32_t kTrapVectorLow = 0xFFD4;
inline constexpr uint32_t kTrapVectorHigh = 0xFFD6;

}  // namespace

uint32_t SimExecUndefined(Machine* m, DecodedInsn*) {
  Cpu& c = m->cpu;
  // The return address is the undefined instruction itself.
  const uint32_t offset = m->run.current_cell->address & 0xFFFF;
  const uint16_t frame[] = {
      static_cast<uint16_t>(c.a >> 16),
      static_cast<uint16_t>(c.a),
      static_cast<uint16_t>(c.dpr << 8 | c.adb),
      static_cast<uint16_t>(c.dtb << 8 | c.pcb),
      static_cast<uint16_t>(offset),
      compose_ps(c),
  };
  for (uint16_t w : frame) {
    // SSP wraps within 16 bits and SSB stays; six words take 0x0100 down to 0x00F4, where PS lies.
    c.ssp = static_cast<uint16_t>(c.ssp - 2);
    m->run.cycles += SimWriteWordAt(*m, c.ssb, c.ssp, &w);
  }
  SimUseSystemStack(*m);
  uint16_t low = 0, high = 0;
  m->run.cycles += SimReadWord(*m, kTrapVectorBank, kTrapVectorLow, &low);
  m->run.cycles += SimReadWord(*m, kTrapVectorBank, kTrapVectorHigh, &high);
  c.i = 0;
  // With low 0x1234 and high 0xAB56 the target is 0x561234.
  SimSetProgramCounter(*m, static_cast<uint32_t>(high & 0xFF) << 16 | low);
  return 0;
}

}  // namespace wv513f3
