// Branch profiling under the letter switch p. Once the unit compiled, the
// branch points are marked, and with at least one the file gets a
// counter table (three 32-bit words a branch point: the statement's line,
// the point's value, its count) and a descriptor of five 32-bit words
// (the address of the name "<source>.d", the table's address, the number
// of branch points, 0, 0). Every procedure calls
// ___cc_branch_profile_init with the descriptor's address before its
// first jump, and every marker is followed by a call of
// ___cc_branch_profile_countup with its counter entry's address.
#include <string>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/expressions/branch_points.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lower_support.h"

namespace cc {

namespace {

constexpr uint16_t kOpEfu = 177;

GenRec* as_gen(IrRecord* r) { return reinterpret_cast<GenRec*>(r); }

// The array type of count elements, its dimension kept with the unit.
TypeRec* array_of(FrontRun& run, TypeRec* element, uint32_t count) {
  TypeRec* dimension_type = count <= 0x7fff ? run.types.t_int : run.types.integer[kTyLong];
  TreeNode* dimension = node_alloc_perm(run.trees, kNodeIntConst);
  dimension->node_kind = kNodeIntConst;
  dimension->type = dimension_type;
  dimension->first = int_const(run.ir, dimension_type->ir_kind, 0, count);
  TypeRec* array = type_make(run.types, kTyArray, 0, dimension);
  array->base = element;
  return array;
}

// Appends an entry of one value to the list whose last entry is `tail`.
void append(FrontRun& run, IcdRec*& head, IcdRec*& tail, IrRecord* value) {
  IcdRec* icd = make_icd(run.ir, 1, value);
  if (tail)
    tail->h.link = &icd->h;
  else
    head = icd;
  tail = icd;
}

IrRecord* word(FrontRun& run, uint32_t value) { return &int_const(run.ir, kDkU4, 0, value)->h; }

VarRec* words_object(FrontRun& run, IcdRec* values, uint32_t words) {
  VarRec* v = literal_var(run, values, array_of(run, run.types.integer[kTyULong], words), true);
  v->flags1 |= kVar1Referenced;
  return v;
}

IrRecord* routine(FrontRun& run, const char* name) {
  auto* e = reinterpret_cast<ErdRec*>(ir_new_record(run.ir, kKindErd, 0, sizeof(ErdRec)));
  // Named as the code output declares a referenced external.
  e->name = &char_const(run.ir, name, static_cast<uint32_t>(std::char_traits<char>::length(name)))->h;
  e->h.link = run.unit->erds;
  run.unit->erds = &e->h;
  return &e->h;
}

// The name the descriptor gives: the primary source as the first line
// marker names it (the driver compiles a preprocessed work file), else
// the source as the command line gave it; ".d" after it.
std::string profile_name(const FrontRun& run) {
  std::string name;
  if (run.unit->files && run.unit->files->name)
    name = std::string(run.unit->files->name->text());
  else if (const CntRec* file = run.unit->file_name)
    name.assign(reinterpret_cast<const char*>(file->chars()), file->w[0]);
  return name + ".d";
}

void make_objects(FrontRun& run, BranchProfile& p) {
  const std::string name = profile_name(run);
  const auto length = static_cast<uint32_t>(name.size() + 1);
  CntRec* chars = char_const(run.ir, name.c_str(), length);
  VarRec* text = string_var(run, chars, array_of(run, run.types.integer[kTyChar], length));
  text->flags1 |= kVar1Referenced;
  p.name = &text->h;

  IcdRec* head = nullptr;
  IcdRec* tail = nullptr;
  for (const ProfileSlot& s : p.slots) {
    append(run, head, tail, word(run, s.line));
    append(run, head, tail, word(run, s.value));
    append(run, head, tail, word(run, s.count));
  }
  p.counters = &words_object(run, head, 3 * p.markers)->h;

  head = tail = nullptr;
  append(run, head, tail, &make_adc(run.ir, kDkU4, p.name, 0)->h);
  append(run, head, tail, &make_adc(run.ir, kDkU4, p.counters, 0)->h);
  append(run, head, tail, word(run, p.markers));
  append(run, head, tail, word(run, 0));
  append(run, head, tail, word(run, 0));
  p.descriptor = &words_object(run, head, 5)->h;
}

// Links op in after `after`, within one block.
void link_after(GenRec* after, GenRec* op) {
  auto* next = as_gen(after->h.link);
  op->prev = &after->h;
  op->h.link = &next->h;
  after->h.link = &op->h;
  next->prev = &op->h;
}

GenRec* new_op(FrontRun& run, unsigned code, unsigned data_kind) {
  const unsigned slots = kOperations[code].operands;
  auto* g = reinterpret_cast<GenRec*>(
      ir_new_record(run.ir, kKindLgh, static_cast<uint8_t>(data_kind), sizeof(GenRec) + slots * sizeof(IrRecord*)));
  g->h.code = static_cast<uint16_t>(code);
  return g;
}

// After `after`: the address of object + offset into a temporary, and a
// call of the routine with it. Marks the procedure, the block and its
// loop as calling, as the lowering of a call does.
void insert_call(FrontRun& run, PudRec* p, OudRec* b, GenRec* after, IrRecord* routine, IrRecord* object,
                 uint32_t offset) {
  const unsigned kind = run.types.data_class == 2 ? unsigned{kDkU4} : unsigned{kDkU2};
  auto* var = reinterpret_cast<VarRec*>(object);
  MemRefRec* ref = lowx::direct_reference(run, object, nullptr, static_cast<const TypeRec*>(var->c_type));
  ref->displacement = static_cast<int32_t>(offset);
  ref->misalign = static_cast<uint8_t>(ref->align ? offset % ref->align : 0);
  StdRec* t = new_temp(run, kind);
  lowx::mark_address(&t->h, false);
  GenRec* addr = new_op(run, lowx::kOpAddr, kind);
  addr->operands()[0] = &t->h;
  addr->operands()[1] = &ref->h;
  t->def = &addr->h;
  link_after(after, addr);

  auto* list = reinterpret_cast<AadRec*>(ir_new_record(run.ir, kKindAad, 0, sizeof(AadRec)));
  auto* entry = reinterpret_cast<AaeRec*>(ir_new_record(run.ir, kKindAae, static_cast<uint8_t>(kind), sizeof(AaeRec)));
  entry->value = &t->h;
  list->count = 1;
  list->entries = entry;
  list->object = routine;
  GenRec* call = new_op(run, lowx::kOpCallpe, kDkNone);
  call->operands()[1] = routine;
  call->operands()[2] = &list->h;
  link_after(addr, call);

  p->co_flags |= kPudCoCall;
  ++p->call_count;
  if (b->iod) b->iod->flags |= kIodCall;
  // The pass over the procedures that marks calls has run already.
  if (run.opt.level > 0) b->flags_a |= kBlockCall;
}

// Operations that set the procedure's result: a call after one would
// overwrite the value in the result register.
bool sets_result(uint16_t code) { return code >= 136 && code <= 143 && code != 138; }

// Before the first jump of the procedure's first block; before a call or
// the setting of the result when one comes first; else at its end.
GenRec* start_point(OudRec* first) {
  IrRecord* o = first->first_op->link;
  while (o && o != first->last_op && !(kOperations[o->code].flags & (kOpBitControl | kOpBitCall)) &&
         !sets_result(o->code) && !branch_marker_of(o))
    o = o->link;
  return as_gen(as_gen(o ? o : first->last_op)->prev);
}

void instrument(FrontRun& run, BranchProfile& p) {
  for (PudRec* proc = next_procedure(run.unit, 0, nullptr); proc; proc = next_procedure(run.unit, 0, proc)) {
    if ((proc->fe_flags & kProcFileScope) || !proc->first_block) continue;
    auto* first = reinterpret_cast<OudRec*>(proc->first_block);
    insert_call(run, proc, first, start_point(first), p.init_routine, p.descriptor, 0);
    for (IrRecord* r = proc->first_block; r; r = r->link) {
      auto* b = reinterpret_cast<OudRec*>(r);
      for (IrRecord* o = b->first_op; o; o = o->link) {
        BranchMarkerRec* m = branch_marker_of(o);
        if (!m) continue;
        insert_call(run, proc, b, as_gen(o), p.countup_routine, p.counters, BranchProfile::kCounterBytes * m->slot);
        // Done with, the marker becomes the sid every later reader knows:
        // when optimising, one naming the statement's position, as the
        // pass over the procedures leaves each sid.
        SibRec* copy = run.opt.level > 0 ? sib_copy(run.ir, m->position) : nullptr;
        as_gen(o)->operands()[0] = copy ? &copy->h : nullptr;
      }
    }
  }
}

}  // namespace

void branch_profile_start(FrontRun& run) {
  BranchProfile& p = run.calls.builtins.profile;
  p = BranchProfile{};
  p.enabled = run.sw.letter('p') != 0;
}

void branch_profile_finish(FrontRun& run) {
  BranchProfile& p = run.calls.builtins.profile;
  if (!p.enabled || p.descriptor || !run.unit) return;
  branch_points_mark(run);
  p.branch_lines.clear();
  p.markers = static_cast<uint32_t>(p.slots.size());
  if (p.markers == 0) return;
  make_objects(run, p);
  p.init_routine = routine(run, "___cc_branch_profile_init");
  p.countup_routine = routine(run, "___cc_branch_profile_countup");
  instrument(run, p);
  p.slots.clear();
}

}  // namespace cc
