// Before the frame layout: a value the lowering stored into a temporary
// frame slot and reads back once goes straight to its reader.
#pragma once

namespace cc {

struct CcRun;

// The forwarding over the current procedure (off under bit 120 of the
// peephole control set), then the refresh of the temporary slots' marks.
void t_slot_forwarding(CcRun& run);

}  // namespace cc
