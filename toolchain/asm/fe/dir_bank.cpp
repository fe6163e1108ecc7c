// .BANK and .ASSIGNBANK in the front end: the operands are checked and
// the lists kept in the directive record (symbol: the group; symbols: the
// section names). Names not defined yet are taken, since a section may be
// opened after the directive that names it.
#include "toolchain/asm/fe/dir_bank.h"

#include <optional>
#include <string>
#include <vector>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/scanner.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statement_reader.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::fe {
namespace {

constexpr const char* kListRoutine = "FDI_EXPORT";

bool at_separator(const Token& t) { return t.kind == ',' || t.kind == kTokEnd; }

// A token's text as a message insert; none for the end of the statement.
std::optional<std::string> insert_of(const Token& t) {
  if (t.text.empty()) return std::nullopt;
  return message_text(t.text);
}

// A name a section list may hold: a section, or a name nothing defines yet.
bool section_or_new(FeRun& run, std::string_view name) {
  const SymbolEntry* e = look_up(run, name);
  return !e || e->kind == kSymUndefined || e->kind == kSymSection;
}

void append(FeRun& run, std::vector<SymbolEntry*>& list, SymbolEntry* symbol) {
  guarded(run, kListRoutine, [&] { list.push_back(symbol); });
}

// After an operand: true at a comma (the next token is current), false at
// the end of the statement or after 629 and the skipped rest.
bool next_operand(FeRun& run, int operand) {
  const Token& t = run.fe.scanner.token;
  if (t.kind == kTokEnd) return false;
  if (t.kind != ',') {
    report_in_operand(run, Msg::kInvalidOperand, msg::kError, operand);
    skip_statement(run);
    return false;
  }
  next_token(run);
  return true;
}

bool is_bank_register(uint32_t number) {
  return number == 1 || number == 2 || number == 6 || number == 7;   // DTB ADB SPB PCB
}

}  // namespace

void dir_bank(FeRun& run, uint32_t, uint32_t) {
  const Token& label = run.fe.reader.label;
  if (label.text.empty()) {
    report_here(run, Msg::kNoOperands, msg::kError);
    drop_directive(run);
    return;
  }
  SymbolEntry* group = nullptr;
  if (define_section_group(run, label, &group) != 0)
    report_here(run, Msg::kAlreadyDefined, msg::kError, message_text(label.text));
  std::vector<SymbolEntry*> members;
  next_token(run);
  for (int operand = 1;; ++operand) {
    const Token& t = run.fe.scanner.token;
    if (at_separator(t)) {
      report_in_operand(run, Msg::kOperandMissing, msg::kError, operand);
      skip_statement(run);
      break;
    }
    if (t.kind != kTokName) {
      report_here(run, Msg::kMalformedNumber, msg::kError, insert_of(t));
      skip_statement(run);
      break;
    }
    if (!section_or_new(run, t.text)) {
      report_here(run, Msg::kNotSectionName, msg::kError, insert_of(t));
      skip_statement(run);
      break;
    }
    if (add_to_group(run, *group, t) != 0) report_here(run, Msg::kNotBankGroup, msg::kError, insert_of(t));
    else append(run, members, look_up(run, t.text));
    next_token(run);
    if (!next_operand(run, operand)) break;
  }
  DirectiveRecord& d = new_directive(run, kDirKBank, kLocNone);
  d.symbol = group && group->kind == kSymGroup ? group : nullptr;
  d.symbols = std::move(members);
}

void dir_assignbank(FeRun& run, uint32_t, uint32_t) {
  const Token& reg = next_token(run);
  if (reg.kind != kTokRegister) {
    report_here(run, Msg::kBadOperand, msg::kError, insert_of(reg));
    drop_directive(run);
    return;
  }
  const uint32_t group = reg.value >> 16;
  const uint32_t number = reg.value & 0xFFFF;
  if (group != kRegBank || !is_bank_register(number)) {
    report_here(run, Msg::kWrongGroup, msg::kError);
    drop_directive(run);
    return;
  }
  const Token& colon = next_token(run);
  if (colon.kind != ':') {
    report_here(run, Msg::kInvalidOperand, msg::kError, insert_of(colon));
    drop_directive(run);
    return;
  }
  std::vector<SymbolEntry*> sections;
  next_token(run);
  for (int operand = 1;; ++operand) {
    const Token& t = run.fe.scanner.token;
    const SymbolEntry* known = t.kind == kTokName ? look_up(run, t.text) : nullptr;
    if (known && known->kind == kSymGroup) {
      refer(run, t.text);
      for (const GroupMember* m = known->members; m; m = m->next)
        if (m->symbol) append(run, sections, m->symbol);
    } else if (t.kind == kTokName && section_or_new(run, t.text)) {
      append(run, sections, refer(run, t.text).entry);
    } else {
      report_here(run, Msg::kNotSectionName, msg::kError, insert_of(t));
      skip_statement(run);
      break;
    }
    next_token(run);
    if (!next_operand(run, operand)) break;
  }
  DirectiveRecord& d = new_directive(run, kDirKAssignBank, kLocNone);
  d.number[0] = bank_word(group, number);
  d.symbols = std::move(sections);
}

}  // namespace qasm::fe
