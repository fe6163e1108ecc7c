// What the frame layout's files share: the sort, the allocation and the
// dumps.
#pragma once

#include <cstdint>

#include "toolchain/cc/co/frame/p_frame.h"

namespace cc {

struct CcRun;
struct PudRec;

// The 5 x 3 allocation class lists: by alignment 0-4 and sort class
// (0 plain, 1 aggregate types, 2 objects of attribute bit 0x08).
struct FrameLists {
  FrameEntry* head[5][3];
  FrameEntry* tail[5][3];
};

FrameEntry* p_new_entry(CcRun& run, void* object, int align, int kind);

void p_VARsort(CcRun& run, const PudRec* proc, FrameLists& lists);
void p_SPILLsort(CcRun& run, FrameLists& lists);
// The lists joined: sort class 0 with alignments 4 to 1, then 1, then 2.
FrameEntry* p_join(FrameLists& lists);
// Places the entries of the sequence from the location; the new location.
int64_t p_alloc_main(CcRun& run, FrameEntry* sequence, int64_t location, const char* phase);
// Places one requested slot below the location.
int64_t p_alloc_slot(CcRun& run, SpillSlot* slot, int64_t location);

// The dumps of control set 2.
void p_debug_head(CcRun& run, const PudRec* proc, const char* phase, bool detail);
void p_debug_before(CcRun& run, const PudRec* proc, bool detail, const char* phase);
void p_debug_after(CcRun& run, const PudRec* proc, bool detail, const char* phase);
// The register name of an object: " -1" for none, the number past the table.
void p_debugreg(CcRun& run, int32_t reg, const char* phase);

}  // namespace cc
