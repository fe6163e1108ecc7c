// Sizes, alignments and values of data objects and types.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct IrRecord;
struct CntRec;

uint32_t n_GetTypeSize(CcRun& run, int type);
int32_t n_GetValue(CcRun& run, const CntRec* constant);
uint32_t n_GetDataSize(CcRun& run, const IrRecord* object);
int n_GetAlign(CcRun& run, const IrRecord* object);

}  // namespace cc
