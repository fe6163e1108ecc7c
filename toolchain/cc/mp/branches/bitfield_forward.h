// A bit-field load or test that reads the field its block has just
// stored takes the stored value, brought to the field's width, instead.
#pragma once

namespace cc {

struct CcRun;
struct OudRec;

// Every such load and test of the block rewritten; the number rewritten.
// The temporaries' counts follow each operand change.
int ForwardBitFieldLoads(CcRun& run, OudRec* block, bool messages);

}  // namespace cc
