// The clean-up of the spill code after the simple register allocation,
// and the refresh of the frame slots' used marks.
#pragma once

namespace cc {

struct CcRun;

// Only the slots of the class that a statement of a generated block still
// names keep their used mark (the frame layout places only those).
void t_refresh_slot_marks(CcRun& run, int slot_class);
// The spill clean-up of the current procedure (off under bit 120 of the
// peephole control set).
void t_spill_cleanup(CcRun& run);

}  // namespace cc
