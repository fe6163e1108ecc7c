// The general optimiser of one procedure: constant propagation, the
// region sub-phases for every region from the innermost loops out, the
// if and hoisting steps over the procedure, and the clean-up of every
// loop; the region summary folded into the parent and the redundant
// constant assignments of a back-target block.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct ScrRec;
struct OudRec;
struct GenRec;

void GeneralOptimize(CcRun& run);
void go_region_summary(CcRun& run, ScrRec* r);
// The region's work vectors given fresh (busy extra set empty, busy mask
// all ones), and the region made the one the sub-phases work on.
void go_region_work(CcRun& run, ScrRec* r);
void go_region_fields(CcRun& run, ScrRec* r);
void go_bt_constant_cleanup(CcRun& run);
GenRec* go_bt_last_operation(OudRec* b);
void go_set_subphase(CcRun& run, const char* code);

// Sub-phase dump bits of mp_subdump.
inline constexpr int32_t kSubPcon = 0x40, kSubSubscript = 0x80, kSubOpcc = 0x100, kSubKicc = 0x200,
                         kSubTestExchange = 0x400, kSubBind = 0x800, kSubClearBranch = 0x1000,
                         kSubNullScr = 0x2000, kSubCmcc = 0x4000, kSubMvcc = 0x8000, kSubStrength = 0x10000,
                         kSubAegt = 0x20000, kSubBct = 0x40000, kSubIf = 0x80000;
// mp_xflags bit: no common-expression group per region.
inline constexpr int32_t kXNoRegionGroup = 0x10;

}  // namespace cc
