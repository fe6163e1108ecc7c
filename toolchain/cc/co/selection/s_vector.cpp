// The interrupt vector table: the #pragma intvect entries, highest vector
// first, at the top of the table section, the gaps filled with the
// default handler of #pragma defvect or skipped by .ORG.
#include <algorithm>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr long kTableTop = 0xFFFFFC;
constexpr int kLastVector = 255;
constexpr int kDefaultVector = -1;

std::string_view const_text(const IrRecord* r) {
  if (!r || r->kind != kKindCnt) return {};
  return reinterpret_cast<const CntRec*>(r)->text();
}

// The handlers are used: one without a body in the unit is declared
// external at the end. The requests name them by their C names (the
// front end's symbols are gone by now).
void mark_referenced(CcRun& run, std::vector<std::string_view>& names) {
  if (names.empty()) return;
  std::sort(names.begin(), names.end());
  auto named = [&](const IrRecord* name) { return std::binary_search(names.begin(), names.end(), const_text(name)); };
  for (IrRecord* e = run.co.unit->erds; e; e = e->link)
    if (e->kind == kKindErd && named(reinterpret_cast<ErdRec*>(e)->name))
      reinterpret_cast<ErdRec*>(e)->flags |= kErdReferenced;
  for (PudRec* p = next_procedure(run.co.unit, 0, nullptr); p; p = next_procedure(run.co.unit, 0, p))
    if (p->name && named(&p->name->h)) p->ref_flags |= kPudReferenced;
}

std::string handler_name(const VectorRequest& v) { return std::string(s_cut_name("_" + v.function)); }

}  // namespace

void s_vector_table(CcRun& run) {
  std::vector<const VectorRequest*> entries;
  const VectorRequest* fallback = nullptr;
  for (const VectorRequest& v : run.pragmas.vectors) {
    if (v.vector == kDefaultVector)
      fallback = &v;
    else
      entries.push_back(&v);
  }
  if (entries.empty() && !fallback) return;
  std::stable_sort(entries.begin(), entries.end(),
                   [](const VectorRequest* a, const VectorRequest* b) { return a->vector > b->vector; });
  OutputState& o = run.co.output;
  SectionDescriptor& table = o.sections[kSecIntvect];
  long top = kTableTop;
  if (run.be.target_flags & kTargetIvtsecLocatable) {
    for (const SectionRequest& e : run.pragmas.sections)
      if (e.kind == kSecIntvect && e.has_address) {
        table.locate = static_cast<long>(e.address & 0xFFFFFF);
        top = table.locate + 1020;
        break;
      }
  }
  const std::string fallback_name = fallback ? handler_name(*fallback) : std::string();
  const int fallback_length = static_cast<int>(fallback_name.size());
  bool opened = false, fallback_used = false;
  std::vector<std::string_view> used;
  auto open = [&](int highest) {
    if (opened) return;
    opened = true;
    if (!fallback) table.locate = top - 4L * highest;
    s_section(run, kSecIntvect, nullptr, nullptr);
  };
  int previous = kLastVector + 1;
  for (const VectorRequest* v : entries) {
    if (v->vector > kLastVector || v->vector < 0) continue;
    open(v->vector);
    if (previous != v->vector + 1) {
      if (fallback) {
        s_put(run, ".DATAB.L", "%ld, %.*s", static_cast<long>(previous - v->vector - 1), fallback_length,
              fallback_name.data());
        fallback_used = true;
      } else {
        s_put(run, ".ORG", "H'%lX", static_cast<unsigned long>(top - 4L * v->vector));
      }
    }
    const std::string name = handler_name(*v);
    if (v->has_mode) {
      s_put(run, ".DATA.E", "%s", name.c_str());
      s_put(run, ".DATA.B", "%ld", static_cast<long>(v->mode));
    } else {
      s_put(run, ".DATA.L", "%s", name.c_str());
    }
    used.push_back(v->function);
    previous = v->vector;
  }
  // A default handler alone fills the whole table.
  if (fallback && previous != 0) {
    open(previous - 1);
    s_put(run, ".DATAB.L", "%ld, %.*s", static_cast<long>(previous), fallback_length, fallback_name.data());
    fallback_used = true;
  }
  if (fallback_used) used.push_back(fallback->function);
  mark_referenced(run, used);
  s_section(run, kSecNone, nullptr, nullptr);
}

}  // namespace cc
