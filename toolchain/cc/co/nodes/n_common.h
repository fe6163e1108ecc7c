// Sizes, alignments and values of data objects and types.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct IrRecord;
struct CntRec;

// The size of a scalar type by its data kind.
uint32_t n_GetTypeSize(CcRun& run, int type);
// The value of an integer constant of a 1-, 2- or 4-byte kind.
int32_t n_GetValue(CcRun& run, const CntRec* constant);
// The size in bytes of a variable, a member reference or a scalar.
uint32_t n_GetDataSize(CcRun& run, const IrRecord* object);
// The recorded alignment of an object, 1 when it has none.
int n_GetAlign(CcRun& run, const IrRecord* object);

}  // namespace cc
