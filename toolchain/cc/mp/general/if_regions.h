// The records the if and hoisting steps share (one if-region, one
// redefinition in an arm, one operand followed while a chain moves), the
// tests on the shape of the block graph around a two-way branch, the list
// of blocks that reach a block other than through its immediate
// dominator, and the block put on a taken edge.
#pragma once

#include <cstdint>
#include <vector>

#include "toolchain/cc/common/ir/ir_kinds.h"

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;
struct BvdRec;

enum IflboKind : uint8_t { kIflbo = 1, kDeflbo = 2, kFreqlbo = 3, kSameIfPair = 4, kHoistGen = 5, kHoistPair = 6 };

// Each record begins with the common header: its link is the next record
// of its list, its kind the family kind.
struct IflboHead {
  IrRecord h;
};
struct Iflbo {
  IflboHead h;
  GenRec* branch_gen;
  OudRec* if_oud;
  OudRec* then_oud;
  OudRec* else_oud;
  BvdRec* dbr_bvd;
  BvdRec* path_def_bvd;
  BvdRec* path_ref_bvd;
  uint32_t meet_attr;
  uint32_t pair_attr;
};
struct Deflbo {
  IflboHead h;
  Iflbo* iflbo_ptr;
  GenRec* first_defgen;
  GenRec* second_defgen;
  OudRec* first_defoud;
  OudRec* second_defoud;
  BvdRec* bd_def_bvd;
  BvdRec* bd_ref_bvd;
  IrRecord* variable;
  int16_t variable_id;
  uint32_t invalid_attr;
};
struct Freqlbo {
  IflboHead h;
  IrRecord* data_ptr;
  int16_t ref_num;
};

// New records of the procedure's pool, every field zero and every vector
// empty at the procedure's length.
Iflbo* NewIflbo(CcRun& run);
Deflbo* NewDeflbo(CcRun& run);
Freqlbo* NewFreqlbo(CcRun& run);

GenRec* IfBranchGen(OudRec* b);
bool IsIfShape(CcRun& run, OudRec* b, OudRec* t, OudRec* e, uint32_t& pair);
bool IsIfThenJoin(OudRec* t, OudRec* e);
// The blocks that reach x other than through its immediate dominator.
const std::vector<OudRec*>& SideEntryList(CcRun& run, OudRec* x);
bool LeavesRegion(CcRun& run, OudRec* y, OudRec* s);
bool IsClosedPath(CcRun& run, OudRec* d, OudRec* s);
// An empty block on the taken edge of the if-then b -> j, between the
// then block t and j in layout; t then jumps to j.
OudRec* InsertEdgeBlock(CcRun& run, OudRec* b, OudRec* t, OudRec* j, GenRec* branch);
GenRec* FirstRealGenAfter(GenRec* g);
// The side-entry blocks' references and definitions added to refs and
// defs.
void ExtraUses(CcRun& run, OudRec* b, BvdRec* refs, BvdRec* defs);
void ClearBlockMarks(OudRec* first);

// Debug dumps: record addresses, as their serial-free form prints them.
void DumpIfRecords(const IflboHead* list);
void DumpHoistRegions(const IflboHead* list);

}  // namespace cc
