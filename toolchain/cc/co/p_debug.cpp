// The frame dumps of control set 2.
#include <cstdio>

#include "toolchain/cc/co/co_internal_error.h"
#include "toolchain/cc/co/n_common.h"
#include "toolchain/cc/co/n_regman.h"
#include "toolchain/cc/co/p_frame_internal.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The first word of a name record is its length, which bounds the print, so the characters need no
// terminator. A variable with no name, or one whose record is not of the character kind, is shown
// by number, as in @12.
void name_of(const VarRec* v) {
  if (v->name && v->name->h.data_kind == kDkChar)
    std::printf("%.*s", static_cast<int>(v->name->w[0]), reinterpret_cast<const char*>(v->name->chars()));
  else
    std::printf("@%ld", static_cast<long>(v->number));
}

bool pool_entry(const VarRec* v) { return (v->flag_word & kVarWLiteral) != 0; }

// "VAR  c", "GEN  0x.." and the parameter and pseudo-register forms: the
// kind word is followed by the variable's name, or by the record of a
// constant-pool entry.
void object_word(const VarRec* v, const char* named, const char* pooled) {
  // pooled is a printf format and must hold exactly one %lx, while named is printed as it stands.
  // Serial 0x2a with "ADDGEN  0x%lx" gives "ADDGEN  0x2a".
  if (pool_entry(v)) {
    std::printf(pooled, static_cast<unsigned long>(v->h.serial));
  } else {
    std::fputs(named, stdout);
    name_of(v);
  }
}

// The serial is padded to eight hex digits, so 0x2a shows as (0000002a); the simple dump leaves it
// out.
void record_mark(bool detail, unsigned long serial) {
  if (detail) std::printf("\t(%.8lx)", serial);
}

// The line of an object before the allocation: type, alignment, size,
// placed bit and register.
void before_tail(CcRun& run, unsigned type, int align, uint64_t size, bool is_placed, int32_t reg, bool detail,
                 unsigned long serial, const char* phase) {
  std::printf("\t%-8s\t%d\t%ld\t%d\t", data_kind_name(type), align, static_cast<long>(size), is_placed ? 1 : 0);
  p_debugreg(run, reg, phase);
  record_mark(detail, serial);
  std::fputc('\n', stdout);
}

// The counterpart of before_tail once offsets exist: the frame offset takes the place of the
// placed bit, and the type is dropped.
void after_tail(CcRun& run, int align, uint64_t size, int32_t offset, int32_t reg, bool detail, unsigned long serial,
                const char* phase) {
  std::printf("\t%d\t%ld\t%ld\t", align, static_cast<long>(size), static_cast<long>(offset));
  p_debugreg(run, reg, phase);
  record_mark(detail, serial);
  std::fputc('\n', stdout);
}

// The list starts at the record after the one params points to, so that first record is never
// shown; null params means no parameters.
const AdeRec* first_parameter(const PudRec* proc) {
  return proc->params ? reinterpret_cast<const AdeRec*>(proc->params->link) : nullptr;
}

}  // namespace

// Prints -1 with a leading space for no register, a name for 0 to 37, and the plain number above
// that, so pseudo register 40 shows as 40. The phase serves only the error report for numbers
// below -1.
void p_debugreg(CcRun& run, int32_t reg, const char* phase) {
  if (reg == -1) {
    std::fputs(" -1", stdout);
    return;
  }
  if (reg < -1) co_internal_error(run, phase, "p_debug", "p_debugreg", 583);
  if (const char* name = register_name(run, reg))
    std::fputs(name, stdout);
  else
    std::printf("%ld", static_cast<long>(reg));
}

void p_debug_head(CcRun&, const PudRec* proc, const char* phase, bool detail) {
  std::printf("\n====== %s ", phase);
  std::fputs(detail ? "detail debug data ======\n" : "simple debug data ======\n", stdout);
  std::fputs("PUD\t", stdout);
  if (proc->name && proc->name->h.data_kind == kDkChar)
    std::printf("%.*s", static_cast<int>(proc->name->w[0]), reinterpret_cast<const char*>(proc->name->chars()));
  // The simple dump gives location_value here; the detailed one leaves it to p_debug_after.
  if (detail)
    std::fputc('\n', stdout);
  else
    std::printf("\nlocation_value = %ld\n\n", static_cast<long>(proc->frame_extra));
}

// Lists parameters, variables, spill slots and PRG records in that order, one line each, taking
// sizes and alignments from the records themselves and not from the placed list.
void p_debug_before(CcRun& run, const PudRec* proc, bool detail, const char* phase) {
  std::fputs("====== before allocating ======\n", stdout);
  for (const AdeRec* e = first_parameter(proc); e; e = reinterpret_cast<const AdeRec*>(e->h.link)) {
    const VarRec* v = e->var;
    // A parameter entry may carry no variable, and then there is nothing to describe.
    if (!v) continue;
    object_word(v, "ADDVAR  ", "ADDGEN  0x%lx");
    before_tail(run, v->h.data_kind, n_GetAlign(run, &v->h), n_GetDataSize(run, &v->h), v->flags2 & kVar2InFrame,
                v->reg, detail, v->h.serial, phase);
  }
  for (const IrRecord* r = proc->vars; r; r = r->link) {
    // The list can hold records of other kinds, so the kind is tested before the cast.
    if (r->kind != kKindVar) continue;
    const auto* v = reinterpret_cast<const VarRec*>(r);
    object_word(v, "VAR  ", "GEN  0x%lx");
    before_tail(run, v->h.data_kind, n_GetAlign(run, r), n_GetDataSize(run, r), v->flags2 & kVar2InFrame, v->reg,
                detail, v->h.serial, phase);
  }
  for (const SpillSlot* s = run.co.frame.slots; s; s = s->next) {
    // A spill slot has neither a type nor a register of its own: the type column stays blank and
    // the register is given as -1.
    std::fputs("SPI\t", stdout);
    std::printf("\t%d\t%ld\t%d\t", s->align, static_cast<long>(s->size), (s->flags & kSlotPlaced) ? 1 : 0);
    p_debugreg(run, -1, phase);
    record_mark(detail, s->number);
    std::fputc('\n', stdout);
  }
  for (const IrRecord* r = proc->prgs; r; r = r->link) {
    if (r->kind != kKindPrg) continue;
    const auto* g = reinterpret_cast<const PrgRec*>(r);
    const VarRec* from = g->from;
    // For a PRG record tied to a variable, the name, size, alignment and placed bit come from the
    // variable, but the type, register and serial from the record itself.
    if (from && from->h.kind == kKindVar) {
      object_word(from, "PRGVAR  ", "PRGGEN  0x%lx");
      before_tail(run, g->h.data_kind, n_GetAlign(run, &from->h), n_GetDataSize(run, &from->h),
                  from->flags2 & kVar2InFrame, g->reg, detail, g->h.serial, phase);
    } else {
      std::fputs("PRG     ", stdout);
      // Without a variable, size and alignment come from the type's row; a type beyond the table
      // shows 0 for both.
      const unsigned type = g->h.data_kind;
      before_tail(run, type, type < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[type].align : 0,
                  type < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[type].size : 0, false, g->reg, detail,
                  g->h.serial, phase);
    }
  }
}

// Meant for the state after the frame is laid out, since it reads the frame size, the placed list
// and the offsets. Placed objects come between the sp and fp lines, parameters after fp.
void p_debug_after(CcRun& run, const PudRec* proc, bool detail, const char* phase) {
  std::fputs("\n====== after allocating ======\n", stdout);
  std::printf("stack top\t= %ld\n", static_cast<long>(proc->frame_size));
  std::fputs("sp  \xE2\x86\x92\n", stdout);
  if (detail) {
    std::printf("N_WINDOW_SAVE_AREA\t= %d\n", 0);
    std::printf("N_HIDE_PARAM_AREA \t= %d\n", 0);
    std::printf("N_PARAM_AREA      \t= %d\n", 0);
    std::printf("  +location_value\t= %ld\n", static_cast<long>(proc->frame_extra));
  }
  for (const FrameEntry* e = run.co.frame.placed; e; e = e->placed_next) {
    // The kind tells what the untyped object pointer refers to, so it has to be tested before
    // either cast. The alignment is the entry's, not the object's.
    if (e->kind == kSortSpill) {
      const auto* s = static_cast<const SpillSlot*>(e->object);
      std::fputs("\tSPI\t", stdout);
      after_tail(run, e->align, s->size, s->offset, -1, detail, s->number, phase);
      continue;
    }
    const auto* v = static_cast<const VarRec*>(e->object);
    object_word(v, "\tVAR\t", "\tGEN\t0x%lx");
    after_tail(run, e->align, n_GetDataSize(run, &v->h), v->frame_offset, v->reg, detail, v->h.serial, phase);
  }
  std::printf("N_AUTO_AREA       \t= %d\n", 0);
  std::fputs("fp  \xE2\x86\x92\n", stdout);
  // These three are printed as constants, not read from the procedure, so a change to the frame
  // layout does not show up here by itself.
  std::printf("N_MOVE_SP         \t= %ld\n", 4L);
  std::printf("N_HIDE_PARAM_AREA \t= %ld\n", 4L);
  std::printf("N_PARAM_AREA      \t= %ld\n", 4L);
  for (const AdeRec* e = first_parameter(proc); e; e = reinterpret_cast<const AdeRec*>(e->h.link)) {
    const VarRec* v = e->var;
    if (!v) continue;
    object_word(v, "\tADDVAR\t", "\tADDGEN\t0x%lx");
    after_tail(run, n_GetAlign(run, &v->h), n_GetDataSize(run, &v->h), v->frame_offset, v->reg, detail,
               v->h.serial, phase);
  }
}

}  // namespace cc
