// Storage groups: the accesses to one base variable's storage, by piece.
// Each distinct piece (byte offset and size, bit-field offset and size)
// is a member with the items that name it; the base variable itself is
// the member of its whole storage, which overlaps every other. A piece
// whose place is not known (an indexed element, an aggregate-typed
// access) reaches to the end of the storage.
#pragma once

namespace cc {

struct CcRun;
struct SgMember;

void sg_build(CcRun& run);
// The member weights: the sum of the items' weights, -1 when not tracked.
void sg_weight(CcRun& run);
// 0 apart, 1 the same piece, 2 may overlap.
int sg_overlap(const SgMember* a, const SgMember* b);

}  // namespace cc
