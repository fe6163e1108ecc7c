// Generated temporaries with fresh coordinate ids (id 0, the memory
// item, once the ids run out), the invariance class of an operand in the
// current region, and the single-definition test.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;
struct ScrRec;
struct IrRecord;
struct PrgRec;

enum InvClass : int { kInvInvariant = 1, kInvVarying = 2, kInvNoId = 3, kInvUnknown = 4 };

int32_t NextTempId(CcRun& run);
PrgRec* NewGeneratedTemp(CcRun& run, unsigned data_kind);
int LeafInvariantClass(CcRun& run, const IrRecord* o);
int InvariantClass(CcRun& run, const IrRecord* o);
bool OnlyDefinitionInRegion(CcRun& run, const GenRec* op, const OudRec* block, const ScrRec* region);

}  // namespace cc
