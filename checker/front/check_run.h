// The state of one run of chkcom: the front end's part and the check items.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "checker/front/check_items.h"
#include "toolchain/cc/parser/front_run.h"

namespace chk {

struct ChkcomRun : cc::FrontRun {
  CheckItems items;
  cc::DiagProfile numbering;  // the checker's tables and policy, over items
  bool error_dropped = false;  // the last error routed was not printed: no note follows it
  // The value-preserved check's marks of variable and constant nodes.
  struct Mark {
    uint32_t word = 0;
    bool reported = false;
  };
  std::unordered_map<const cc::TreeNode*, Mark> marks;
  // The member each member access of array type reads, for the subscript
  // check's name (tree nodes live to the unit's end: keys stay unique).
  std::unordered_map<const cc::TreeNode*, const cc::SymbolRec*> member_arrays;
};

}  // namespace chk
