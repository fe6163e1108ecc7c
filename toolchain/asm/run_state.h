// The whole of one assembly run: the context with the layer of every
// phase over it, for the driver and the phase sequence. A phase itself
// works on its own layer alone (run_context.h, fe::FeRun, be::BeRun).
#pragma once

#include <cstdint>

#include "toolchain/asm/be/back_end.h"

namespace qasm {

// The driver's times of the phases (-snap_QASM).
struct PhaseTiming {
  bool shown = false;
  const char* phase = "IN";
  int64_t start_ms = 0;
  int64_t total_ms = 0;
};

struct RunState final : be::BeRun {
  PhaseTiming timing;
};

}  // namespace qasm
