// The optimiser's run state: its state block MPS with the general part
// (per unit, valid from the control-flow stage on) and the work part (the
// data-flow collect's lists), the switches, the stage timer, the current
// coordinate-id state of the open procedure, the scratch-vector stack and
// the free lists of edge records.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/mp/driver/mp_switches.h"
#include "toolchain/cc/mp/loops/induction.h"

namespace cc {

struct CcRun;
struct CudRec;
struct PudRec;
struct OudRec;
struct GenRec;
struct IrRecord;
struct IodRec;
struct IpdRec;
struct IsdRec;
struct PrgRec;
struct VarRec;
struct StdRec;
struct BvdRec;
struct CidInfo;
struct Zly;
struct AccessEntry;
struct GroupNode;
struct StorageGroup;
struct SgMember;
struct SavedVariable;
struct ScrRec;

// An entry of the escape lists: the block and the operation that may
// leave it or be returned to.
struct EscapeEntry {
  OudRec* block;
  GenRec* op;
};

// A variable that receives block addresses: the blocks whose address it
// takes, and the assigned gotos through it (own: with a target list).
struct LabelAddress {
  IrRecord* var;
  std::vector<OudRec*> taken;
  struct Goadr {
    OudRec* block;
    bool own_list;
  };
  std::vector<Goadr> gotos;
};

// The general part: cleared by the mp entry and after the control-flow
// stage.
struct MpsGeneral {
  uint16_t dfflags = 0;                 // MPS_dfflags: bit 0 cleared on entry, bit 1 by each analysis
  std::vector<OudRec*> blockorder;      // MPS_blockorder: the busy-on-exit walk's order
  // The control-flow stage.
  OudRec* pseudo = nullptr;             // the pseudo block of the procedure
  uint16_t cf_flags = 0;                // bit 0 no threading, 1 no removal, 2 no layout
  std::vector<EscapeEntry> returns_twice, may_jump_out, unknown_flow, escapes;
  std::vector<LabelAddress> label_addresses;
  std::vector<OudRec*> breadth_first;   // the breadth-first list of the dominator and region passes
  // The call-block split: the block, the call, the last sid before it,
  // the current child loop nest and the result operand.
  OudRec* cur_block = nullptr;
  GenRec* cur_op = nullptr;
  GenRec* last_sid = nullptr;
  IodRec* cur_child_iod = nullptr;
  IrRecord* result = nullptr;
  // The temporaries marked defined here by the scan that reached the
  // call (kept apart from the temporaries' flag bit 7, which the front
  // end sets for those shared across blocks and the code generator reads).
  std::unordered_set<StdRec*> defined_here;
  // The last copy gen_copy made, and its result operand.
  GenRec* copy = nullptr;
  IrRecord* copy_result = nullptr;
};

// The work part while the data-flow collect runs.
struct MpsCollect {
  StorageGroup* sgroups = nullptr;      // MPS_sgroups
  SgMember* members = nullptr;          // MPS_members: every member of the unit
  Zly* zlylist = nullptr;               // MPS_zlylist: the sorted candidates
  uint16_t loop_weight = 0;             // in the second MPS_bt_* word
  bool pointer_access = false;          // an access through a pointer was met
  IrRecord* scope = nullptr;            // MPS_scope: whose variables are initialised
  struct AccessGroup* accgroups = nullptr;  // MPS_accgroups
  AccessEntry* accesses = nullptr;      // MPS_accesses
  AccessEntry* accesses_tail = nullptr;
  GroupNode* groupnodes = nullptr;      // MPS_groupnodes
  struct AddressTaken* addrtaken = nullptr;  // MPS_addrtaken: one node per procedure
  struct DescriptorChain* chains = nullptr;  // the pointer-based descriptor chains
  std::vector<IrRecord*> descriptors;   // the pointer-based descriptors, in order of meeting
};

// The work part while GeneralOptimize runs one region.
struct MpsRegion {
  BvdRec* scrdef = nullptr;  // MPS_scrdef
  BvdRec* scrref = nullptr;  // MPS_scrref
  BvdRec* scrbox = nullptr;  // MPS_zlylist's GeneralOptimize use
  BvdRec* bt_def = nullptr, *bt_ref = nullptr, *bt_box = nullptr, *bt_dbr = nullptr;
  ScrRec* cur_scr = nullptr;
  OudRec* loop_head = nullptr;
  OudRec* loop_body = nullptr;
  GenRec* bt_last = nullptr;
  BvdRec* visible = nullptr;  // MPS_visible
  GenRec* cur_gen = nullptr;  // the subscript walk's current operation
  GenRec* cur_sid = nullptr;  // and its statement marker
};

// What GeneralOptimize keeps for one procedure besides the region's
// fields: the running sub-phase's code, the six work vectors, the
// common-expression pass counter and the side-entry list.
struct MpsGeneralOpt {
  char subphase[5] = {};  // MPS_subphase
  BvdRec* gv[6] = {};     // mp_gv_1 .. mp_gv_6
  int cse_pass = 0;
  std::vector<OudRec*> side_entries;
  MpsInduction induction;  // the current loop's induction variables and candidates
};

struct Mps {
  MpsGeneral general;
  MpsCollect collect;
  MpsRegion region;
  MpsGeneralOpt go;
};

// The stage timer: label, start and end time of each running stage.
inline constexpr int kTimerDepth = 50;
struct MpTimer {
  struct Entry {
    const char* label;
    long start;
    long end;
  };
  Entry stack[kTimerDepth] = {};
  int depth = 0;
};

// The coordinate-id state of the open scope (loaded by the open, written
// back by the close), and the vectors of that scope.
struct MpCoord {
  int32_t bvals_num = 0, bvale_num = 0;  // alias ids
  int32_t bvgrs_num = 0, bvgre_num = 0;  // general ids
  int32_t bvgns_num = 0, bvgne_num = 0;  // ids for items later stages make
  int32_t bvmxn_num = 0;                 // highest id the vectors hold
  int32_t algbit_length = 0;
  int32_t glgbit_length = 0;  // bytes of every vector of the procedure
  int32_t overflow = 0;       // some candidate got no id
  int32_t bv_max_bytes = 1024;
  CidInfo* open = nullptr;
  BvdRec** alias_tb = nullptr;  // the alias vector of each id
  uint32_t alias_ts = 0;        // its size in bytes
  BvdRec* pv_visible = nullptr, *pv_visible_fp = nullptr, *pv_visible_other = nullptr, *pv_param = nullptr,
         *pv_aggregate = nullptr, *pv_uplevel = nullptr, *pv_asm = nullptr, *pv_extra = nullptr;
  BvdRec* pv_all_vars = nullptr, *pv_locals = nullptr;
};

// The scratch-vector stack: a chain of nodes from the root the mp entry
// keeps, the top marking the one in use.
struct MpScratchNode {
  MpScratchNode* next;
  BvdRec* vector;
};

struct MpState {
  Mps mps;
  MpSwitches sw;
  MpTimer timer;
  MpCoord coord;
  CudRec* unit = nullptr;
  PudRec* cur_pud = nullptr;  // mp_cur_pud: the procedure a stage works on
  MpScratchNode* scratch = nullptr;  // the root
  MpScratchNode* scratch_top = nullptr;
  CidInfo* cidinfo = nullptr;   // the chain: the unit's record first
  BvdRec* dfw[5] = {};          // dfw_1 .. dfw_5
  // What a data-flow collect makes for each procedure (its alias table
  // and vectors, its procedure vectors) comes from a pool of its own,
  // emptied by the next collect, which makes them all afresh: the
  // bit-vector and permanent pools would keep every collect's.
  struct PoolEnd {
    void operator()(MemPool* p) const { pool_destroy(p); }
  };
  std::unique_ptr<MemPool, PoolEnd> collect_pool;
  bool collecting = false;
  // The vectors stages keep to themselves (BvOwnScope), emptied when the
  // outermost scope ends.
  std::unique_ptr<MemPool, PoolEnd> own_pool;
  int own_depth = 0;
  bool vector_release = false;  // the vector-release mode of the vector reset
  // Spare edge records, taken before new ones are made.
  IpdRec* free_ipd = nullptr;
  IsdRec* free_isd = nullptr;
  // The variables made compiler variables, with a copy of each record.
  SavedVariable* saved_vars = nullptr;
  // The final stage's variables for the current procedure's floating
  // compiler variables.
  std::unordered_map<const PrgRec*, VarRec*> float_vars;
  // The candidates become compiler variables (PRG), which the code
  // generator's optimised register allocation takes; tests of the marks
  // alone switch it off.
  bool promote_candidates = true;
};

// Called after the optimiser's run of a unit; tests check the flow graph
// there.
using MpTestHook = void (*)(CcRun& run);
extern MpTestHook mp_after_hook;

}  // namespace cc
