// The compilation unit and procedure records, and the fields of the
// other records the dumps and the later phases read.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_state.h"

namespace cc {

struct PudRec;

// Compilation unit, kind 1: the first record of the perm pool.
struct CudRec {
  IrRecord h;
  CntRec* file_name;
  PudRec* first_procedure;
  PudRec* last_procedure;  // of the outermost level, for appending
  IrRecord* sibs;
  IrRecord* erds;
  IrRecord* vars;
  IrRecord* teds;
  IrRecord* opt;  // the settings record, kind 10
};

// Procedure, kind 5; its link word is the next sibling.
struct PudRec {
  IrRecord h;
  CntRec* name;
  IrRecord* loop_root;  // scr or vcr
  IrRecord* opt;
  IrRecord* ocl;
  IrRecord* params;  // add, then one ade per parameter
  IrRecord* vars;
  IrRecord* prgs;
  IrRecord* iods;
  IrRecord* first_block;
  IrRecord* end_block;
  IrRecord* last_block;  // of the chain, for appending
  PudRec* parent;
  PudRec* first_child;
  uint8_t proc_kind;
  uint8_t nest_level;
};

inline PudRec* next_sibling(const PudRec* p) { return reinterpret_cast<PudRec*>(p->h.link); }

CudRec* make_unit(IrState& ir);
PudRec* make_procedure(IrState& ir, CudRec* unit, PudRec* parent, CntRec* name, uint8_t proc_kind);

}  // namespace cc
