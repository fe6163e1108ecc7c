#include "targets/wv513f3/placeholders.h"

namespace wv513f3 {

void stop_at_placeholder(Machine& m) {
  record_abandoning_stop(m.run, kStopGeneral, m.run.current_cell ? m.run.current_cell->address : 0);
  throw RunExit{};
}

void predecode_placeholder(Machine* m, DecodedInsn*, const OpcodeRecord*, uint32_t) { stop_at_placeholder(*m); }

uint32_t execute_placeholder(Machine* m, DecodedInsn*) { stop_at_placeholder(*m); }

}  // namespace wv513f3
