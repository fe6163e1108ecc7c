// The rewrites of a procedure's IR statements before they are lowered.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct PudRec;

// A bit-field reference whose bit offset the local pass has turned to
// count from the container's most significant bit (a bit of the
// reference's flag byte); the lowering reads offsets in that form.
inline constexpr uint8_t kRefBitsFromTop = 0x40;

// The local pass over every statement of the current procedure.
void o_local_pass(CcRun& run);

// The unit's procedures are optimised: the optimisation level is not 0
// (as the lowering takes it).
bool procedure_optimised(const CcRun& run, const PudRec* proc);

}  // namespace cc
