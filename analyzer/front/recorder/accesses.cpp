// The reads and writes of the unit's objects and the uses of its
// functions, found in the intermediate code of each procedure once the
// whole source is parsed.
#include "analyzer/front/recorder/recorder.h"
#include "analyzer/front/recorder/recording_fault.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/front_run.h"

namespace ana {

namespace {

// The name is the constant's characters alone: what follows them in
// memory is another record's.
std::string_view sib_file(const cc::SibRec* sib) {
  if (!sib || !sib->file || !sib->file->name) return {};
  return sib->file->name->text();
}

// The end-of-procedure marker names no source line.
constexpr uint8_t kProcedureEndLine = 216;

// An asm statement's operand list gives each variable its access; a
// stored one is written.
constexpr uint8_t kAccessStored = 2;

}  // namespace

void AnalysisRecorder::unit_parsed(cc::FrontRun& run) {
  if (assembly_) db_.assembly_marker();
  if (!run.unit) return;
  for (cc::PudRec* p = cc::next_procedure(run.unit, 0, nullptr); p; p = cc::next_procedure(run.unit, 0, p)) {
    auto it = objects_.find(p);
    auto kept = procedures_.find(p);
    at_ = kept == procedures_.end() ? Position{} : kept->second;
    access_context_ = 0;
    if (it != objects_.end()) {
      if (!it->second->context) it->second->context = ++contexts_;
      access_context_ = it->second->context;
    }
    for (auto* b = reinterpret_cast<cc::OudRec*>(p->first_block); b; b = reinterpret_cast<cc::OudRec*>(b->h.link)) {
      for (cc::IrRecord* op = b->first_op; op; op = op->link) {
        if (op->code >= cc::kOperationCodes) continue;
        const auto* gen = reinterpret_cast<const cc::GenRec*>(op);
        if (op->code == cc::kOpSid) {
          const auto* sib = reinterpret_cast<const cc::SibRec*>(gen->operands()[0]);
          if (sib && sib->h.kind == cc::kKindSib && sib->line_kind != kProcedureEndLine)
            if (const std::string_view f = sib_file(sib); f.data() != nullptr) at_ = {f, static_cast<int32_t>(sib->line)};
          continue;
        }
        const cc::OperationEntry& e = cc::kOperations[op->code];
        if (e.flags & cc::kOpBitMarker) continue;
        for (int i = e.operands; i >= 2; --i) access(gen->operands()[i - 1], false, 0);
        if (e.operands >= 1) access(gen->operands()[0], true, 0);
        if (op == b->last_op) break;
      }
    }
  }
}

void AnalysisRecorder::access(const void* operand, bool written, int depth) {
  const auto* r = static_cast<const cc::IrRecord*>(operand);
  if (!r || depth > 64) return;
  switch (r->kind) {
    case cc::kKindPud:
    case cc::kKindErd:
    case cc::kKindInd:
    case cc::kKindLbd:
    case cc::kKindVar: {
      if (r->kind == cc::kKindVar && !reinterpret_cast<const cc::VarRec*>(r)->name) return;  // a temporary
      auto it = objects_.find(r);
      if (it == objects_.end() || at_.file.data() == nullptr) return;
      const RefKind kind = r->kind == cc::kKindVar && written ? kRefWritten : kRefRead;
      db_.reference(*it->second->entity, kind, at_.file, at_.line, access_context_);
      return;
    }
    case cc::kKindAad: {
      // Arguments are read; the references of an asm statement as their
      // access says (an argument's entry has none).
      const auto* list = reinterpret_cast<const cc::AadRec*>(r);
      for (const cc::AaeRec* e = list->entries; e; e = reinterpret_cast<const cc::AaeRec*>(e->h.link))
        access(e->value, e->mode == kAccessStored, depth + 1);
      return;
    }
    case cc::kKindGpl:
    case cc::kKindCtd:
    case cc::kKindExd: recording_fault();
    case cc::kKindBxd:
    case cc::kKindAxd: {
      // A store names its target through a memory reference: the base
      // is what is written.
      const auto* m = reinterpret_cast<const cc::MemRefRec*>(r);
      access(m->base, written, depth + 1);
      access(m->index, false, depth + 1);
      return;
    }
    default: return;
  }
}

}  // namespace ana
