// A source through the front end and the optimiser, and the lookups the
// optimiser's tests make of its records.
#pragma once

#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/driver/mp_entry.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {

class Optimised : public CompiledSource {
 public:
  // The source at the level the options give (-K2 when none), with the
  // -zmpa= texts; the optimiser has run.
  Optimised(const std::string& text, const std::vector<std::string>& args = {"-O", "-K2"},
            const std::vector<std::string>& mp = {})
      : CompiledSource(args, text) {
    for (const std::string& t : mp) mp_hand_over(run(), t);
    mp_entry(run());
  }

  PudRec* proc(const std::string& name) {
    for (PudRec* p = next_procedure(run().unit, 0, nullptr); p; p = next_procedure(run().unit, 0, p))
      if (mp_proc_name(p) == name) return p;
    return nullptr;
  }
  ScrRec* root(const std::string& name) {
    PudRec* p = proc(name);
    return p && p->loop_root && p->loop_root->kind == kKindScr ? reinterpret_cast<ScrRec*>(p->loop_root) : nullptr;
  }
  VarRec* var(const std::string& proc_name, const std::string& name) {
    VarRec* found = nullptr;
    if (PudRec* p = proc(proc_name))
      each_variable(p, [&](VarRec* v) {
        if (mp_text(v->name) == name) found = v;
      });
    return found;
  }
  std::vector<OudRec*> blocks(const std::string& name) {
    std::vector<OudRec*> list;
    if (PudRec* p = proc(name))
      for (OudRec* b = first_block(p); b; b = next_block(b)) list.push_back(b);
    return list;
  }
  // The loop regions, pre-order.
  std::vector<ScrRec*> loops(const std::string& name) {
    std::vector<ScrRec*> list;
    ScrRec* r = root(name);
    for (ScrRec* s = r ? scr_next(0, r) : nullptr; s; s = scr_next(0, s)) list.push_back(s);
    return list;
  }
};

// The operations of a block by name, sid and efu left out.
inline std::string block_ops(const OudRec* b) {
  std::string s;
  for (const GenRec* g = first_op(b); g; g = next_op(g)) {
    if (g->h.code == 176 || g->h.code == 177) continue;
    if (!s.empty()) s += ' ';
    s += operation_name(g->h.code);
  }
  return s;
}

inline bool has_successor(const OudRec* a, const OudRec* b) { return oud_has_successor(a, b); }

}  // namespace cc
