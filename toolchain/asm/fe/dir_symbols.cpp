// The directives that define and declare symbols: .EQU, .REG, and
// .EXPORT, .GLOBAL and .IMPORT.
#include <string>
#include <utility>
#include <vector>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {
namespace {

bool at_end(const Token& t) { return t.kind == kTokEnd; }

// The register group that lists of .REG must have, from its row.
uint8_t reg_group() {
  for (const DirectiveRow& row : directive_table2())
    if (row.code == kDcReg) return row.register_group;
  return kRegRW;
}

// The label of a directive that names its symbol, defined by `define`;
// nullptr after error 525 and the dropped statement.
template <class Define>
SymbolEntry* define_name(FeRun& run, Define define) {
  const Token& label = run.fe.reader.label;
  SymbolEntry* symbol = nullptr;
  if (define(run, label, &symbol) != 0) {
    report_here(run, Msg::kAlreadyDefined, msg::kError, message_text(label.text));
    drop_directive(run);
    return nullptr;
  }
  return symbol;
}

// The register list of .REG, from the scanner's position; its mask, 0
// after an error.
uint32_t reg_operand(FeRun& run, uint8_t& group) {
  group = reg_group();
  const Token& t = next_token(run);
  if (at_end(t)) {
    report_here(run, Msg::kNoOperands, msg::kError);
    return 0;
  }
  if (t.kind != '(') {
    report_here(run, Msg::kBadOperand, msg::kError, message_text(t.text));
    skip_statement(run);
    return 0;
  }
  // The list's messages name operand 1, whatever instruction came before.
  run.fe.operands.operand_number = 1;
  RegisterList list;
  if (parse_register_list(run, list) != 0) {
    skip_statement(run);
    return 0;
  }
  if (list.group != group) {
    // The list itself was read whole: what follows it is still extra text.
    report_in_operand(run, Msg::kWrongGroup, msg::kError, 1);
    skip_statement_with_warning(run);
    return 0;
  }
  skip_statement_with_warning(run);
  return list.mask;
}

using Declare = int (*)(FeRun&, const Token&, SymbolEntry**);

Declare declaration(uint32_t code) {
  switch (code) {
    case kDcExport: return declare_export;
    case kDcGlobal: return declare_global;
    default: return declare_import;
  }
}

DirectiveKind declaration_kind(uint32_t code) {
  switch (code) {
    case kDcExport: return kDirKExport;
    case kDcGlobal: return kDirKGlobal;
    default: return kDirKImport;
  }
}

}  // namespace

void dir_equ(FeRun& run, uint32_t, uint32_t) {
  SymbolEntry* symbol = define_name(run, define_constant);
  if (!symbol) return;
  Expression* e = nullptr;
  const int rc = expression_operand(run, 1, kExprSkipToEndOnError | kExprEndAfter, &e);
  if (e == nullptr || !expr_parsed(rc)) {
    e = nullptr;
    set_constant_expression(run, &e, 0);
  }
  const PostfixItem& first = e->items.front();
  if (first.bit_offset != 0) {
    symbol->flags |= kSymFlagBit;
    symbol->bit_value = first.bit_offset;
  }
  if (e->relative) {
    // The back end gives it its value once the symbols have theirs.
    symbol->kind = kSymAbsLabel;
  } else {
    symbol->value = first.value;
    symbol->group = first.is_signed;
    if (first.is_signed & 1) e->flags |= kExprSigned;
  }
  DirectiveRecord& d = new_directive(run, kDirKEqu, kLocNone);
  d.symbol = symbol;
  d.expr[1] = e;
}

void dir_reg(FeRun& run, uint32_t, uint32_t) {
  SymbolEntry* symbol = define_name(run, define_register_list);
  if (!symbol) return;
  uint8_t group = 0;
  const uint32_t mask = reg_operand(run, group);
  symbol->value = mask;
  symbol->group = group;
  DirectiveRecord& d = new_directive(run, kDirKReg, kLocNone);
  d.number[0] = mask;
  d.symbol = symbol;
}

void dir_declare(FeRun& run, uint32_t code, uint32_t) {
  const Token* t = &next_token(run);
  if (at_end(*t)) {
    report_here(run, Msg::kNoOperands, msg::kError);
    drop_directive(run);
    return;
  }
  const Declare declare = declaration(code);
  std::vector<SymbolEntry*> exported;
  bool accepted = false;
  for (int operand = 1;; ++operand) {
    if (t->kind == kTokName) {
      SymbolEntry* symbol = nullptr;
      const int rc = declare(run, *t, &symbol);
      if (rc == 0) {
        accepted = true;
        if (code == kDcExport) exported.push_back(symbol);
      } else {
        report_here(run, rc == -1 ? Msg::kConflictingDeclaration : Msg::kNotDeclarable, msg::kError, message_text(t->text));
      }
      next_token(run);
      skip_to_comma_with_warning(run);
    } else {
      report_in_operand(run, Msg::kBadOperand, msg::kError, operand);
      skip_to_comma(run);
    }
    if (run.fe.scanner.token.kind != ',') break;
    t = &next_token(run);
  }
  if (!accepted) {
    drop_directive(run);
    return;
  }
  DirectiveRecord& d = new_directive(run, declaration_kind(code), kLocNone);
  if (code == kDcExport) d.symbols = std::move(exported);
}

}  // namespace qasm::fe
