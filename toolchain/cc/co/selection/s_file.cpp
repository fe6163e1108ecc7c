// The file frame: the head (.PROGRAM, the libraries, the register-passing
// mark, the sections, the vector table, the data) with the named far
// sections around the data, the external declarations, and the end.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_dtmain.h"
#include "toolchain/cc/co/selection/s_flash_bodies.h"
#include "toolchain/cc/co/driver/service_calls.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kPostOrder = 1;
constexpr size_t kLibraryNameLimit = kLineLimit - sizeof "\t.LIBRARY\t\"\"" + 1;

bool section_attrs(const CcRun& run) { return (run.be.code_flags & kCodeSectionAttrs) != 0; }
bool init_chip(const CcRun& run) { return (run.be.chip_flags & kChipInit) != 0; }

std::string_view const_text(const CntRec* c) {
  return c ? c->text() : std::string_view();
}

// The far data objects whose pragma names their section 8: one per name,
// the first that names it.
void collect_named_far(CcRun& run) {
  std::vector<const VarRec*>& named = run.co.output.named_far;
  named.clear();
  std::unordered_set<std::string_view> seen;
  for (const IrRecord* e = run.co.unit->vars; e; e = e->link) {
    if (e->kind != kKindVar) continue;
    const auto* v = reinterpret_cast<const VarRec*>(e);
    if (v->address_class != 2) continue;
    const SectionRequest* entry = s_pragma_entry(v->segments, kSecFarData);
    if (!entry || entry->name.empty()) continue;
    if (seen.insert(entry->name).second) named.push_back(v);
  }
}

// The name in the start and end labels, which add three characters: a
// longer one would pass the assembler's name limit and make both labels
// one.
std::string named_far_name(const VarRec* v) {
  const std::string& name = s_pragma_entry(v->segments, kSecFarData)->name;
  return name.substr(0, std::min(name.size(), kNameLimit - 3));
}

void named_far_labels(CcRun& run, const char* format) {
  s_section(run, kSecNone, nullptr, nullptr);
  for (const VarRec* v : run.co.output.named_far) {
    s_section(run, kSecFarData, &v->h, nullptr);
    s_put_line(run, format, named_far_name(v).c_str());
  }
}

void named_far_clear_entries(CcRun& run) {
  s_section(run, kSecDclear, nullptr, nullptr);
  for (const VarRec* v : run.co.output.named_far) {
    const std::string name = named_far_name(v);
    s_put(run, ".DATA.L", "%s__S", name.c_str());
    s_put(run, ".DATA.H", "%s__E - %s__S", name.c_str(), name.c_str());
  }
}

// A procedure without a body (an external, or a routine the front end
// bound calls to) is referenced when an operation or an initial value
// names it; the vector table marks its handlers itself.
void mark_erd(IrRecord* r) {
  if (!r) return;
  if (r->kind == kKindErd) reinterpret_cast<ErdRec*>(r)->flags |= kErdReferenced;
  else if ((r->kind == kKindInd || r->kind == kKindLbd) && reinterpret_cast<RoutineRec*>(r)->name)
    reinterpret_cast<RoutineRec*>(r)->flags |= kErdReferenced;
}

void mark_operand(IrRecord* r) {
  if (!r) return;
  switch (r->kind) {
    case kKindErd:
    case kKindInd:
    case kKindLbd: mark_erd(r); return;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      auto* m = reinterpret_cast<MemRefRec*>(r);
      mark_erd(m->base);
      mark_erd(m->index);
      mark_erd(m->offset);
      return;
    }
    case kKindAad:
      for (AaeRec* a = reinterpret_cast<AadRec*>(r)->entries; a; a = reinterpret_cast<AaeRec*>(a->h.link)) {
        mark_erd(a->value);
        mark_erd(a->second);
      }
      return;
    default: return;
  }
}

void mark_references(CcRun& run) {
  CudRec* unit = run.co.unit;
  for (const IrRecord* e = unit->vars; e; e = e->link) {
    if (e->kind != kKindVar) continue;
    for (const IrRecord* i = reinterpret_cast<const VarRec*>(e)->inits; i; i = i->link) {
      if (i->kind != kKindIcd) continue;
      const IrRecord* value = reinterpret_cast<const IcdRec*>(i)->value;
      if (value && value->kind == kKindAdc) mark_erd(reinterpret_cast<const AdcRec*>(value)->target);
    }
  }
  for (PudRec* p = next_procedure(unit, kPostOrder, nullptr); p; p = next_procedure(unit, kPostOrder, p))
    for (IrRecord* b = p->first_block; b; b = b->link) {
      if (b->kind != kKindOud) continue;
      for (IrRecord* o = reinterpret_cast<OudRec*>(b)->first_op; o; o = o->link) {
        if (o->kind != kKindLgh || o->code >= kOperationCodes) continue;
        auto* g = reinterpret_cast<GenRec*>(o);
        const unsigned n = kOperations[o->code].operands;
        // A routine expanded in line is not called: its callee is no reference.
        const unsigned callee = o_inline_number(run, g) ? 1 : n;
        for (unsigned k = 0; k < n; ++k)
          if (k != callee) mark_operand(g->operands()[k]);
      }
    }
}

void external_declarations(CcRun& run) {
  mark_references(run);
  std::vector<const ErdRec*> erds;
  for (const IrRecord* e = run.co.unit->erds; e; e = e->link)
    if (e->kind == kKindErd) erds.push_back(reinterpret_cast<const ErdRec*>(e));
  // The list is newest first: the declarations come in source order.
  const bool vantos = (run.be.code_flags & kCodeVantos) != 0;
  std::unordered_set<std::string_view> declared_names;
  auto declare = [&](std::string_view name) {
    declared_names.insert(name);
    if (vantos && service_call_number(name) >= 0) {
      s_put(run, ".GLOBAL", "%.*s", static_cast<int>(name.size()), name.data());
    } else {
      const std::string_view cut = name.substr(0, std::min(name.size(), kNameLimit - 1));
      s_put(run, ".GLOBAL", "_%.*s", static_cast<int>(cut.size()), cut.data());
    }
  };
  for (auto it = erds.rbegin(); it != erds.rend(); ++it) {
    const ErdRec* e = *it;
    if (e->pud || !(e->flags & kErdReferenced) || !e->name || e->name->kind != kKindCnt) continue;
    declare(const_text(reinterpret_cast<const CntRec*>(e->name)));
  }
  // The library routines the calls were bound to, by their C names; an
  // external of the same name already declared the name.
  for (const IrRecord* r = run.co.unit->numbered; r; r = r->link) {
    const auto* routine = reinterpret_cast<const RoutineRec*>(r);
    if (!(routine->flags & kErdReferenced) || !routine->name || routine->name->kind != kKindCnt) continue;
    const std::string_view name = routine_c_name(const_text(reinterpret_cast<const CntRec*>(routine->name)));
    if (!declared_names.count(name)) declare(name);
  }
  // Several numbers share a routine: each name is declared once. Under
  // FLASH the file carries the integer routines' bodies in place of their
  // declarations.
  const bool flash = (run.be.chip_flags & kChipFlash) != 0;
  bool declared[kLibraryCount] = {};
  for (int n = 0; n < kLibraryCount; ++n) {
    if (!run.co.lib_used[n]) continue;
    int first = n;
    for (int k = 0; k < n; ++k)
      if (std::string_view(kLibraryNames[k]) == kLibraryNames[n]) {
        first = k;
        break;
      }
    if (declared[first]) continue;
    declared[first] = true;
    if (flash && s_flash_routine(kLibraryNames[n]))
      s_flash_body(run, kLibraryNames[n], run.co.last_proc);
    else
      s_put(run, ".GLOBAL", "%s", kLibraryNames[n]);
  }
}

}  // namespace

void (*s_file_header_test_hook)(CcRun& run) = nullptr;

void s_file_header(CcRun& run) {
  if (s_file_header_test_hook) s_file_header_test_hook(run);
  OutputState& o = run.co.output;
  o = OutputState{};
  o.module_name = s_module_name(const_text(run.co.unit->module_name));
  run.co.debug.on = false;
  if (run.opt.debug) s_debug_header(run);
  s_stack_open(run);
  s_put(run, ".PROGRAM", "%s", o.module_name.c_str());
  // Library names are paths: they keep all the line can hold.
  for (const std::optional<std::string>* library : {&run.be.library, &run.be.second_library})
    if (*library) {
      const std::string_view name(**library);
      const std::string text = s_string_text(run, name, kLibraryNameLimit);
      s_put(run, ".LIBRARY", "\"%s\"", text.c_str());
    }
  if ((run.be.target_flags & kTargetNewabi) && (run.be.target_flags & kTargetOutputRegpass)) s_put(run, ".REG_PASS");
  s_section_init(run);
  s_vector_table(run);
  const bool named_sections = section_attrs(run) && init_chip(run);
  if (named_sections) {
    collect_named_far(run);
    if (!o.named_far.empty()) named_far_labels(run, "%s__S:");
  }
  s_data_main(run);
  if (named_sections && !o.named_far.empty()) {
    named_far_labels(run, "%s__E:");
    named_far_clear_entries(run);
  }
  external_declarations(run);
}

void s_file_end(CcRun& run) {
  if (run.co.debug.on) s_debug_globals(run);
  s_section(run, kSecNone, nullptr, nullptr);
  s_put(run, ".END");
  s_stack_close(run, run.co.error_flag == 0);
}

}  // namespace cc
