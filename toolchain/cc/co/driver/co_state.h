// The state of the code output phase: the unit and procedure being worked
// on, what the file-level output reads of the procedure walk, and each
// stage's own part (defined beside the stage).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "toolchain/cc/co/driver/library_routines.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/co/regalloc/r_candidates.h"
#include "toolchain/cc/co/regalloc/r_table.h"
#include "toolchain/cc/co/selection/s_cghdf.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/selection/s_debug.h"
#include "toolchain/cc/co/selection/s_dmout.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/selection/s_output.h"
#include "toolchain/cc/co/selection/s_stack_listing.h"
#include "toolchain/cc/co/peephole/t_main.h"

namespace cc {

struct CudRec;
struct PudRec;

// Data-pointer classes of pointers whose declaration gives none.
inline constexpr int kPointerNear = 6, kPointerFar = 7;

struct CoState {
  CudRec* unit = nullptr;
  PudRec* proc = nullptr;  // the procedure every per-procedure step works on
  PudRec* last_proc = nullptr;  // the one the per-procedure steps handled last
  uint32_t error_flag = 0;  // a counted error of the code output: co_main gives 2
  std::array<uint8_t, kLibraryCount> lib_used{};  // routines the code calls, for the external declarations
  int data_pointer_class = kPointerNear;  // far for good once a large or compact procedure is seen
  std::FILE* asm_out = nullptr;  // the assembly source
  // The last source-position marker the passes met: the internal error's
  // second line names it.
  std::string line_file;
  long line = 0;
  int32_t pseudo_counter = kFirstPseudo - 1;  // the last pseudo register given in the current block

  RegisterTable regs;
  NodePools nodes;
  CoLowerState lower;
  SelectState select;
  FrameState frame;
  OutputState output;
  NameState names;
  MoveState move;
  AllocState alloc;
  VariableAllocation vars;
  PeepholeState peep;
  TextState text;
  DebugState debug;
  StackListingState stack;
};

}  // namespace cc
