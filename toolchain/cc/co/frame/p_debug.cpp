// The frame dumps of control set 2.
#include <cstdio>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_common.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/frame/p_frame_internal.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

void name_of(std::FILE* out, const VarRec* v) {
  if (v->name && v->name->h.data_kind == kDkChar)
    std::fprintf(out, "%.*s", static_cast<int>(v->name->w[0]), reinterpret_cast<const char*>(v->name->chars()));
  else
    std::fprintf(out, "@%ld", static_cast<long>(v->number));
}

bool pool_entry(const VarRec* v) { return (v->flag_word & kVarWLiteral) != 0; }

// "VAR  c", "GEN  0x.." and the parameter and pseudo-register forms: the
// kind word is followed by the variable's name, or by the record of a
// constant-pool entry.
void object_word(std::FILE* out, const VarRec* v, const char* named, const char* pooled) {
  if (pool_entry(v)) {
    std::fprintf(out, pooled, static_cast<unsigned long>(v->h.serial));
  } else {
    std::fputs(named, out);
    name_of(out, v);
  }
}

void record_mark(std::FILE* out, bool detail, unsigned long serial) {
  if (detail) std::fprintf(out, "\t(%.8lx)", serial);
}

// The line of an object before the allocation: type, alignment, size,
// placed bit and register.
void before_tail(CcRun& run, unsigned type, int align, uint64_t size, bool is_placed, int32_t reg, bool detail,
                 unsigned long serial, const char* phase) {
  std::FILE* out = run.out;
  std::fprintf(out, "\t%-8s\t%d\t%ld\t%d\t", data_kind_name(type), align, static_cast<long>(size), is_placed ? 1 : 0);
  p_debugreg(run, reg, phase);
  record_mark(out, detail, serial);
  std::fputc('\n', out);
}

void after_tail(CcRun& run, int align, uint64_t size, int32_t offset, int32_t reg, bool detail, unsigned long serial,
                const char* phase) {
  std::FILE* out = run.out;
  std::fprintf(out, "\t%d\t%ld\t%ld\t", align, static_cast<long>(size), static_cast<long>(offset));
  p_debugreg(run, reg, phase);
  record_mark(out, detail, serial);
  std::fputc('\n', out);
}

const AdeRec* first_parameter(const PudRec* proc) {
  return proc->params ? reinterpret_cast<const AdeRec*>(proc->params->link) : nullptr;
}

}  // namespace

void p_debugreg(CcRun& run, int32_t reg, const char* phase) {
  std::FILE* out = run.out;
  if (reg == -1) {
    std::fputs(" -1", out);
    return;
  }
  if (reg < -1) co_internal_error(run, phase, "p_debug", "p_debugreg", 583);
  if (const char* name = register_name(run, reg))
    std::fputs(name, out);
  else
    std::fprintf(out, "%ld", static_cast<long>(reg));
}

void p_debug_head(CcRun& run, const PudRec* proc, const char* phase, bool detail) {
  std::FILE* out = run.out;
  std::fprintf(out, "\n====== %s ", phase);
  std::fputs(detail ? "detail debug data ======\n" : "simple debug data ======\n", out);
  std::fputs("PUD\t", out);
  if (proc->name && proc->name->h.data_kind == kDkChar)
    std::fprintf(out, "%.*s", static_cast<int>(proc->name->w[0]), reinterpret_cast<const char*>(proc->name->chars()));
  if (detail)
    std::fputc('\n', out);
  else
    std::fprintf(out, "\nlocation_value = %ld\n\n", static_cast<long>(proc->frame_extra));
}

void p_debug_before(CcRun& run, const PudRec* proc, bool detail, const char* phase) {
  std::FILE* out = run.out;
  std::fputs("====== before allocating ======\n", out);
  for (const AdeRec* e = first_parameter(proc); e; e = reinterpret_cast<const AdeRec*>(e->h.link)) {
    const VarRec* v = e->var;
    if (!v) continue;
    object_word(out, v, "ADDVAR  ", "ADDGEN  0x%lx");
    before_tail(run, v->h.data_kind, n_GetAlign(run, &v->h), n_GetDataSize(run, &v->h), v->flags2 & kVar2InFrame,
                v->reg, detail, v->h.serial, phase);
  }
  for (const IrRecord* r = proc->vars; r; r = r->link) {
    if (r->kind != kKindVar) continue;
    const auto* v = reinterpret_cast<const VarRec*>(r);
    object_word(out, v, "VAR  ", "GEN  0x%lx");
    before_tail(run, v->h.data_kind, n_GetAlign(run, r), n_GetDataSize(run, r), v->flags2 & kVar2InFrame, v->reg,
                detail, v->h.serial, phase);
  }
  for (const SpillSlot* s = run.co.frame.slots; s; s = s->next) {
    std::fputs("SPI\t", out);
    std::fprintf(out, "\t%d\t%ld\t%d\t", s->align, static_cast<long>(s->size), (s->flags & kSlotPlaced) ? 1 : 0);
    p_debugreg(run, -1, phase);
    record_mark(out, detail, s->number);
    std::fputc('\n', out);
  }
  for (const IrRecord* r = proc->prgs; r; r = r->link) {
    if (r->kind != kKindPrg) continue;
    const auto* g = reinterpret_cast<const PrgRec*>(r);
    const VarRec* from = g->from;
    if (from && from->h.kind == kKindVar) {
      object_word(out, from, "PRGVAR  ", "PRGGEN  0x%lx");
      before_tail(run, g->h.data_kind, n_GetAlign(run, &from->h), n_GetDataSize(run, &from->h),
                  from->flags2 & kVar2InFrame, g->reg, detail, g->h.serial, phase);
    } else {
      std::fputs("PRG     ", out);
      const unsigned type = g->h.data_kind;
      before_tail(run, type, type < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[type].align : 0,
                  type < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[type].size : 0, false, g->reg, detail,
                  g->h.serial, phase);
    }
  }
}

void p_debug_after(CcRun& run, const PudRec* proc, bool detail, const char* phase) {
  std::FILE* out = run.out;
  std::fputs("\n====== after allocating ======\n", out);
  std::fprintf(out, "stack top\t= %ld\n", static_cast<long>(proc->frame_size));
  // The arrow in the Shift-JIS code page, byte for byte, as the dumps' Japanese texts are.
  std::fputs("sp  \x81\xA8\n", out);
  if (detail) {
    std::fprintf(out, "N_WINDOW_SAVE_AREA\t= %d\n", 0);
    std::fprintf(out, "N_HIDE_PARAM_AREA \t= %d\n", 0);
    std::fprintf(out, "N_PARAM_AREA      \t= %d\n", 0);
    std::fprintf(out, "  +location_value\t= %ld\n", static_cast<long>(proc->frame_extra));
  }
  for (const FrameEntry* e = run.co.frame.placed; e; e = e->placed_next) {
    if (e->kind == kSortSpill) {
      const auto* s = static_cast<const SpillSlot*>(e->object);
      std::fputs("\tSPI\t", out);
      after_tail(run, e->align, s->size, s->offset, -1, detail, s->number, phase);
      continue;
    }
    const auto* v = static_cast<const VarRec*>(e->object);
    object_word(out, v, "\tVAR\t", "\tGEN\t0x%lx");
    after_tail(run, e->align, n_GetDataSize(run, &v->h), v->frame_offset, v->reg, detail, v->h.serial, phase);
  }
  std::fprintf(out, "N_AUTO_AREA       \t= %d\n", 0);
  std::fputs("fp  \x81\xA8\n", out);
  std::fprintf(out, "N_MOVE_SP         \t= %ld\n", 4L);
  std::fprintf(out, "N_HIDE_PARAM_AREA \t= %ld\n", 4L);
  std::fprintf(out, "N_PARAM_AREA      \t= %ld\n", 4L);
  for (const AdeRec* e = first_parameter(proc); e; e = reinterpret_cast<const AdeRec*>(e->h.link)) {
    const VarRec* v = e->var;
    if (!v) continue;
    object_word(out, v, "\tADDVAR\t", "\tADDGEN\t0x%lx");
    after_tail(run, n_GetAlign(run, &v->h), n_GetDataSize(run, &v->h), v->frame_offset, v->reg, detail,
               v->h.serial, phase);
  }
}

}  // namespace cc
