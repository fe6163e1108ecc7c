// The alias pass: once the ids are given, every tracked item of a storage
// group gets its alias vector (the ids of the items that may share its
// storage) and each scope its alias table (the alias vector of each id);
// and every scope its procedure vectors (what a call, an unknown access
// or an asm statement may touch). Also the "JWDJDBVT" dump.
#pragma once

namespace cc {

struct CcRun;
struct IrRecord;

// mode 1: alias vectors and tables only; 2: procedure vectors only; 0 both.
void av_build(CcRun& run, int mode);
// Whether two items of one group may denote the same storage.
bool av_may_overlap(const IrRecord* a, const IrRecord* b);
void av_dump(CcRun& run, int with_alias);

}  // namespace cc
