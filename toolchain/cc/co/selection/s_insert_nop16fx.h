// NOP lines after an interrupt enable or an interrupt-level raise that an
// undoing instruction follows too closely (16FX core).
#pragma once

namespace cc {

struct CcRun;
struct Mdtc;
struct OudRec;

// The number of NOP lines (0-3) the instruction just written needs.
int s_analysis_for_insert_nop(CcRun& run, const Mdtc* trigger, const OudRec* block);
// Writes them, under the 16FX nop option only.
void s_insert_nop(CcRun& run, const Mdtc* written, const OudRec* block);

}  // namespace cc
