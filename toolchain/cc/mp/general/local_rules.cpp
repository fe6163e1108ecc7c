#include "toolchain/cc/mp/general/local_rules.h"

namespace cc {

void cmp_normalise_block(CcRun&, OudRec*) {}
bool simp_pair(CcRun&, GenRec*, OudRec*, GenRec*&) { return false; }

}  // namespace cc
