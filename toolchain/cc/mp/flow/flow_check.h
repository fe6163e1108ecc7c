// The check of a procedure's flow graph after the optimiser: every block
// the entry reaches is on exactly one region's block list (with that
// region as its region and loop record), every block's predecessor and
// successor lists are those its operations give, and every immediate
// dominator is the one a plain iterative computation finds.
#pragma once

#include <string>

namespace cc {

struct CcRun;
struct PudRec;

// What is wrong, one line each; empty when all holds.
std::string flow_check_procedure(CcRun& run, PudRec* pud);
std::string flow_check_unit(CcRun& run);

}  // namespace cc
