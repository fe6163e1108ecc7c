// Branch profiling under the letter switch p: a descriptor and a counter
// table per file, and references to the two run-time routines.
//
// The lowering marks each branch point with a sid operation that names a
// branch-marker record (kind 140); the end of the file counts them and
// lays out the counters here. Inserting the calls into the blocks (the
// descriptor's address handed to ___cc_branch_profile_init before each
// procedure's first jump, a counter's address to
// ___cc_branch_profile_countup after each marker) and filling the
// descriptor's and the counters' initial values belong to the lowering
// and run once it places the markers.
#include <string>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint16_t kOpSid = 176;
constexpr uint8_t kKindBranchMarker = 140;
constexpr uint8_t kAreaStatic = 7, kVarStatic = 3;

bool is_marker(const IrRecord* r) {
  if (r->kind != kKindLgh || r->code != kOpSid) return false;
  const IrRecord* operand = reinterpret_cast<const GenRec*>(r)->operands()[0];
  return operand && operand->kind == kKindBranchMarker;
}

uint32_t count_markers(const CudRec* unit) {
  uint32_t n = 0;
  for (const PudRec* p = unit ? unit->first_procedure : nullptr; p; p = next_sibling(p))
    for (const IrRecord* b = p->first_block; b; b = b->link)
      for (const IrRecord* op = reinterpret_cast<const OudRec*>(b)->first_op; op; op = op->link)
        if (is_marker(op)) ++n;
  return n;
}

VarRec* static_object(FrontRun& run, uint32_t size) {
  VarRec* v = make_variable(run.ir, kDkChar, nullptr, kAreaStatic, kVarStatic);
  v->object_size = size;
  v->size = static_cast<uint16_t>(size > 0xffff ? 0xffff : size);
  v->align = 2;
  return v;
}

IrRecord* routine(FrontRun& run, const char* name) {
  auto* e = reinterpret_cast<ErdRec*>(ir_new_record(run.ir, kKindErd, 0, sizeof(ErdRec)));
  e->name = &intern_name(run.ir, name, static_cast<uint16_t>(std::char_traits<char>::length(name)))->h;
  if (run.unit) {
    e->h.link = run.unit->erds;
    run.unit->erds = &e->h;
  }
  return &e->h;
}

}  // namespace

void branch_profile_start(FrontRun& run) {
  BranchProfile& p = run.calls.builtins.profile;
  p = BranchProfile{};
  p.enabled = run.sw.letter('p') != 0;
}

void branch_profile_finish(FrontRun& run) {
  BranchProfile& p = run.calls.builtins.profile;
  if (!p.enabled || p.descriptor) return;
  p.markers = count_markers(run.unit);
  if (p.markers == 0) return;
  // A file has at most as many branch points as the slot table holds.
  if (p.markers > BranchProfile::kMaxSlots) p.markers = BranchProfile::kMaxSlots;
  std::string name;
  if (const CntRec* file = run.unit->file_name) name.assign(reinterpret_cast<const char*>(file->chars()), file->w[0]);
  name += ".d";
  p.name = &char_const(run.ir, name.c_str(), static_cast<uint32_t>(name.size() + 1))->h;
  p.counters = &static_object(run, BranchProfile::kCounterBytes * p.markers)->h;
  p.descriptor = &static_object(run, BranchProfile::kDescriptorBytes)->h;
  p.init_routine = routine(run, "___cc_branch_profile_init");
  p.countup_routine = routine(run, "___cc_branch_profile_countup");
}

}  // namespace cc
