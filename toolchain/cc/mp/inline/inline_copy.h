// The copy of a callee's body into its caller after the call's block,
// every object of the callee replaced by its copy where it needs one.
#pragma once

#include "toolchain/cc/mp/inline/inline_records.h"

namespace cc {

struct CcRun;

// Whether every operation and operand of the body is one the copy knows.
bool InlineBodyCopyable(const PudRec* callee);
// The callee of the site copied after call_block (which ends with the
// call, now a marker); the last copied block.
OudRec* CopyInlineBody(CcRun& run, PudRec* caller, OudRec* call_block, InlineSite& site);

}  // namespace cc
