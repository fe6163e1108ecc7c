// Bank assignment in the first pass and the bank-group check of the
// final pass.
#include "toolchain/asm/be/bank_step.h"

#include <algorithm>
#include <optional>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/dir_bank.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::be {
namespace {

fe::SectionRecord* section_named(const fe::SymbolEntry* symbol) {
  if (!symbol || symbol->kind != fe::kSymSection) return nullptr;
  return symbol->section;
}

}  // namespace

void bank_directive_step(BeRun& run, fe::DirectiveRecord& d) {
  if (d.kind == fe::kDirKAssignBank && run.be.pass == Pass::First) bank_assignment_step(run, d);
  else if (d.kind == fe::kDirKBank && run.be.pass == Pass::Final) bank_group_check(run, d);
}

void bank_assignment_step(BeRun&, const fe::DirectiveRecord& d) {
  const uint8_t bank = fe::bank_of_word(d.number[0]);
  for (const fe::SymbolEntry* symbol : d.symbols)
    if (fe::SectionRecord* s = section_named(symbol)) s->bank = bank;
}

// A group named by several .BANK statements is checked whole, once: at
// the statement that gave its last member.
void bank_group_check(BeRun& run, const fe::DirectiveRecord& d) {
  const fe::GroupMember* last = d.symbol ? d.symbol->members : nullptr;
  while (last && last->next) last = last->next;
  if (!last || std::find(d.symbols.begin(), d.symbols.end(), last->symbol) == d.symbols.end()) return;
  std::optional<uint32_t> bank;
  for (const fe::GroupMember* m = d.symbol->members; m; m = m->next) {
    const fe::SymbolEntry* symbol = m->symbol;
    const fe::SectionRecord* s = section_named(symbol);
    if (!s || s->relocatable || s->type == fe::kSecDummy) continue;
    const uint32_t here = (s->base >> 16) & 0xFF;
    if (!bank) {
      bank = here;
    } else if (*bank != here) {
      be_report(run, Msg::kBadOperand, msg::kError, -1, symbol->name);
      return;
    }
  }
}

}  // namespace qasm::be
