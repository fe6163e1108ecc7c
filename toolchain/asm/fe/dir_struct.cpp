// The structure directives and structure instances. A .STRUCT body is a
// dummy section whose labels are offsets from its start; its template
// keeps copies of the data and reservation records, so that each instance
// lays the same records out again in the current section, with the
// instance's values in place of the defaults.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {
namespace {

Scanner& scanner(FeRun& run) { return run.fe.scanner; }
const Token& label(FeRun& run) { return run.fe.reader.label; }

std::optional<std::string> text_or_none(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return message_text(text);
}

DirectiveRecord& copy_record(FeRun& run, const DirectiveRecord& from) {
  DirectiveRecord& to = guarded(run, "FDImk_tgtbl", [&]() -> DirectiveRecord& {
    return run.fe.statements.directives.emplace_back(from);
  });
  for (Expression*& e : to.values)
    if (e) e = copy_expression(run, *e);
  for (Expression*& e : to.expr)
    if (e) e = copy_expression(run, *e);
  return to;
}

// Appends to a list kept by its head and tail.
template <typename T>
void link_last(T*& head, T*& tail, T& item) {
  if (tail) tail->next = &item;
  else head = &item;
  tail = &item;
}

void add_field(FeRun& run, StructTemplate& tpl, DirectiveRecord& record, int slot, Expression* value) {
  StructField& f = guarded(run, "FDImk_tgtbl", [&]() -> StructField& { return run.fe.structs.fields.emplace_back(); });
  f.record = &record;
  f.slot = slot;
  f.default_value = value;
  link_last(tpl.fields, tpl.fields_tail, f);
}

// --- The value list of an instance ---

// Where the list stands in the statement: found by reading it once before
// the values are parsed, since only a ">" that ends the statement closes
// the list (a ">" elsewhere is the operator).
struct ListExtent {
  bool closed = false;
  size_t close_at = 0;    // line offset of the closing ">"
  size_t end = 0;         // line offset after the last token
};

// From mark slot 10 to the end of the statement; the scanner is rewound
// to the mark.
ListExtent list_extent(FeRun& run) {
  Scanner& s = scanner(run);
  ListExtent x;
  for (;;) {
    const Token& t = next_token(run);
    if (t.kind == kTokEnd || s.eof || s.exhausted) break;
    x.closed = t.kind == '>';
    x.close_at = s.start;
    x.end = s.pos;
  }
  rewind(run, kMarkDirective);
  return x;
}

std::string line_text(FeRun& run, size_t from, size_t to) {
  const std::string& l = scanner(run).line;
  if (from >= to || from >= l.size()) return std::string();
  return l.substr(from, std::min(to, l.size()) - from);
}

bool at_close(FeRun& run, const ListExtent& x) {
  const Scanner& s = scanner(run);
  return x.closed && s.token.kind == '>' && s.start == x.close_at;
}

bool value_ended(FeRun& run, const ListExtent& x) {
  const Token& t = scanner(run).token;
  return t.kind == ',' || t.kind == kTokEnd || at_close(run, x) || scanner(run).exhausted;
}

// Up to the comma, the closing ">" or the end.
void skip_value_rest(FeRun& run, const ListExtent& x, bool warn) {
  // The first reading passed the whole list: the scanner's own reports
  // would stay silent here, so the warnings are given directly.
  while (!value_ended(run, x)) {
    const Token& t = scanner(run).token;
    if (warn && t.kind != kTokBad && t.kind != kTokBlank) report_here(run, Msg::kExtraText, msg::kWarning, std::string(t.text));
    next_token(run);
  }
}

// One value, from the mark; one that fails counts as 0.
Expression* list_value(FeRun& run, int operand, const ListExtent& x) {
  ExprParser& p = run.fe.expr;
  // The closing ">" is the last token, so it ends the last expression.
  p.initialiser_list = x.closed;
  Expression* e = nullptr;
  const int rc = parse_expression(run, 0, &e);
  if (e == nullptr || !expr_parsed(rc)) {
    report_in_operand(run, p.message, msg::kError, operand);
    skip_value_rest(run, x, false);
    e = nullptr;
    set_constant_expression(run, &e, 0);
    return e;
  }
  if (rc == kExprDivZero) report_in_operand(run, Msg::kDivisionByZero, msg::kError, operand);
  skip_value_rest(run, x, true);
  return e;
}

size_t field_count(const StructTemplate& tpl) {
  size_t n = 0;
  for (const StructField* f = tpl.fields; f; f = f->next) ++n;
  return n;
}

// The size suffix a structure name may not have, and the "<" of the list;
// gives the list's extent, with mark slot 10 left at the start of the values.
ListExtent list_start(FeRun& run) {
  Scanner& s = scanner(run);
  mark(run, kMarkDirective);
  const Token* t = &next_token(run);
  if (t->kind == '.') {
    report_here(run, Msg::kSizeNotAllowed, msg::kError);
    next_token(run);
    mark(run, kMarkDirective);
    t = &next_token(run);
  }
  if (t->kind == kTokBlank) mark(run, kMarkDirective);
  s.skip_blanks = true;
  rewind(run, kMarkDirective);
  const ListExtent x = list_extent(run);
  t = &next_token(run);
  if (t->kind == '<') {
    mark(run, kMarkDirective);
    return x;
  }
  // The values are read from here, as if the "<" stood before them.
  const size_t from = s.start;
  report_here(run, Msg::kBadOperand, msg::kError, text_or_none(line_text(run, from, x.end)));
  rewind(run, kMarkDirective);
  return x;
}

// Lays out the template's records after the instance record, each in a
// record of its own that consumes no source line; a data record as a copy
// with the instance's values, a reservation as the template's own record.
void lay_out(FeRun& run, const StructTemplate& tpl, const std::vector<Expression*>& given) {
  const StructField* f = tpl.fields;
  size_t k = 0;
  for (const StructEntry* e = tpl.entries; e; e = e->next) {
    DirectiveRecord* record = e->record;
    if (record->location_class != kLocMoves) continue;
    const bool data = record->kind == kDirKData || record->kind == kDirKBit;
    DirectiveRecord* laid = data ? &copy_record(run, *record) : record;
    for (; f && f->record == record; f = f->next, ++k)
      if (data && f->slot >= 0 && given[k])
        laid->values[static_cast<size_t>(f->slot)] = copy_expression(run, *given[k]);
    StatementRecord* r = new_statement(run);
    r->kind = kStmtDirective;
    r->directive = laid;
  }
}

// The values of an instance in order (none for an empty list), and for
// each field the value given for it: nullptr keeps the field's default.
struct InstanceValues {
  std::vector<Expression*> values;
  std::vector<Expression*> given;
};

InstanceValues read_values(FeRun& run, const StructTemplate& tpl, const ListExtent& x) {
  const Scanner& s = scanner(run);
  InstanceValues v;
  v.given.assign(field_count(tpl), nullptr);
  const StructField* field = tpl.fields;
  size_t k = 0;
  bool too_many = false;
  bool closed = false;
  size_t last_value_at = x.end;
  for (int operand = 1;; ++operand) {
    mark(run, kMarkDirective);
    next_token(run);
    Expression* value = nullptr;
    if (!value_ended(run, x)) {
      last_value_at = s.start;
      rewind(run, kMarkDirective);
      value = list_value(run, operand, x);
    }
    guarded(run, "FDI_DATA", [&] { v.values.push_back(value); });
    if (value) {
      if (!field) {
        if (!too_many) report_here(run, Msg::kTooManyValues, msg::kWarning);
        too_many = true;
      } else if (field->slot < 0) {
        report_in_operand(run, Msg::kValueWithoutField, msg::kWarning, operand);
      } else {
        v.given[k] = value;
      }
    }
    if (field) {
      field = field->next;
      ++k;
    }
    if (s.token.kind == ',') continue;
    closed = at_close(run, x);
    break;
  }
  if (!closed) report_here(run, Msg::kCloseAngleMissing, msg::kError, text_or_none(line_text(run, last_value_at, x.end)));
  if (v.values.size() == 1 && v.values.front() == nullptr) v.values.clear();
  return v;
}

}  // namespace

Expression* copy_expression(FeRun& run, const Expression& expr) {
  Expression copy = expr;
  return guarded(run, "FDI_DATA", [&] { return &run.fe.expr.records.emplace_back(std::move(copy)); });
}

StructTemplate* template_of_current_section(FeRun& run) {
  const SectionRecord* s = run.fe.sections.current;
  if (!s || !s->structure) return nullptr;
  std::deque<StructTemplate>& t = run.fe.structs.templates;
  return s->kind_code < t.size() ? &t[s->kind_code] : nullptr;
}

void template_append(FeRun& run, StructTemplate& tpl, DirectiveRecord& record) {
  StructEntry& e = guarded(run, "FDImk_tgtbl", [&]() -> StructEntry& { return run.fe.structs.entries.emplace_back(); });
  e.record = &record;
  link_last(tpl.entries, tpl.entries_tail, e);
}

void template_record_copy(FeRun& run, StructTemplate& tpl, const DirectiveRecord& record) {
  DirectiveRecord& copy = copy_record(run, record);
  template_append(run, tpl, copy);
  if (copy.kind == kDirKRes) {
    add_field(run, tpl, copy, -1, nullptr);
    return;
  }
  for (size_t i = 0; i < copy.values.size(); ++i) add_field(run, tpl, copy, static_cast<int>(i), copy.values[i]);
}

void dir_struct(FeRun& run, uint32_t, uint32_t) {
  const Token& name = label(run);
  SectionRecord* outer = run.fe.sections.current;
  SectionRecord* s = nullptr;
  // Any symbol of the name, even one only referred to, is taken.
  if (look_up(run, name.text) || open_section(run, name, kSecDummy, &s) != 0) {
    report_here(run, Msg::kAlreadyDefined, msg::kError, message_text(name.text));
    drop_directive(run);
    return;
  }
  set_attributes(run, *s, kSecDummy, false);
  s->structure = 1;
  StructState& st = run.fe.structs;
  StructTemplate& tpl = guarded(run, "FDImk_tgtbl", [&]() -> StructTemplate& { return st.templates.emplace_back(); });
  tpl.number = static_cast<uint32_t>(st.templates.size() - 1);
  tpl.section = s;
  if (tpl.number > 0) st.templates[tpl.number - 1].next = &tpl;
  s->kind_code = static_cast<uint16_t>(tpl.number);
  st.outer_section = outer;
  make_section_selection(run, *s);
}

void dir_ends(FeRun& run, uint32_t, uint32_t) {
  const Token& name = label(run);
  SectionRecord* s = run.fe.sections.current;
  if (!s) {
    report_here(run, Msg::kNoSection, msg::kError, text_or_none(name.text));
    drop_directive(run);
    return;
  }
  if (name.text.empty()) report_here(run, Msg::kNameRequired, msg::kWarning);
  else if (!s->name || name.text != s->name->name) report_here(run, Msg::kEndsNameDiffers, msg::kError, message_text(name.text));
  skip_statement_with_warning(run);

  const StructTemplate* tpl = template_of_current_section(run);
  if (tpl && s->name) enter_structure_name(run, s->name->name, tpl->number);
  new_directive(run, kDirKEnds, kLocNone);
  if (!tpl) {
    run.fe.sections.current = nullptr;
    return;
  }
  SectionRecord* outer = run.fe.structs.outer_section;
  run.fe.structs.outer_section = nullptr;
  run.fe.sections.current = outer;
  if (outer) {
    new_statement(run);
    make_section_selection(run, *outer);
  }
}

void structure_instance(FeRun& run, uint32_t template_number) {
  std::deque<StructTemplate>& templates = run.fe.structs.templates;
  if (template_number >= templates.size()) report_fatal(run, Msg::kInternalError, "structure_instance");
  const StructTemplate& tpl = templates[template_number];

  const Token& l = label(run);
  if (!l.text.empty() && l.kind == kTokName) {
    SymbolEntry* entry = nullptr;
    if (define_label(run, l, &entry) != 0) {
      report_at_statement(run, Msg::kAlreadyDefined, msg::kError, message_text(l.text), l.line);
    } else {
      entry->more |= kSymInStructure;
      set_label(run, *entry);
      new_statement(run);
    }
  }

  const ListExtent x = list_start(run);
  InstanceValues v = read_values(run, tpl, x);

  need_section(run);
  DirectiveRecord& d = new_directive(run, kDirKStructInstance, kLocNone);
  d.symbol = tpl.section ? tpl.section->name : nullptr;
  d.values = std::move(v.values);
  lay_out(run, tpl, v.given);
}

}  // namespace qasm::fe
