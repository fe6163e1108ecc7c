// Making and filling statement records, and the diagnostics attached to
// them.
#include "toolchain/asm/fe/statements.h"

#include "toolchain/asm/am.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/expr_parser.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/scanner.h"

namespace qasm::fe {
namespace {

StatementList& list(FeRun& run) { return run.fe.statements; }

StatementRecord* open_record(FeRun& run);

StatementRecord& current(FeRun& run) {
  StatementList& sl = list(run);
  if (!sl.current) open_record(run);
  return *sl.current;
}

StatementRecord* new_record(FeRun& run) {
  return guarded(run, "MMmk_table", [&] { return &list(run).records.emplace_back(); });
}

void link_after(StatementList& sl, StatementRecord* record, StatementRecord* after) {
  record->previous = after;
  record->next = after ? after->next : sl.head;
  if (record->next) record->next->previous = record;
  else sl.tail = record;
  if (after) after->next = record;
  else sl.head = record;
}

void copy_position(StatementRecord& to, const StatementRecord& from) {
  to.set_lines(from.lines());
  to.file = from.file;
  to.c_position = from.c_position;
  to.pp_diagnostic = from.pp_diagnostic;
  to.include_depth = from.include_depth;
  to.entry_level = from.entry_level;
  to.macro_mark = from.macro_mark;
  to.generated_mark = from.generated_mark;
}

void clear_body(StatementRecord& record) {
  record.label = nullptr;   // the bodies share this word
}

void make_kind(StatementRecord& record, uint32_t kind) {
  clear_body(record);
  record.kind = kind;
}

// The statement being handled: the record under construction in the front
// end, the walk's record in a later phase.
StatementRecord* handled(FeRun& run) {
  if (run.phase != Phase::FE && run.fe.walk.current) return run.fe.walk.current;
  return &current(run);
}

void count_instruction(FeRun& run) {
  if (SectionRecord* section = run.fe.sections.current) ++section->instruction_count;
}

}  // namespace

void statements_init(FeRun& run) {
  StatementList& sl = list(run);
  sl = StatementList{};
  sl.nop.mnemonic = kMnemonicNop;
  sl.global_dir.kind = kDirKGlobal;
  sl.import_dir.kind = kDirKImport;
  sl.library_dir.kind = kDirKLibrary;
  new_statement(run);
}

namespace {

bool reusable(const StatementRecord* record) {
  return record && (record->kind == kStmtEmpty || record->kind == kStmtPlaceholder);
}

// An unfilled record or a placeholder takes the next statement; else a new
// record goes at the end.
StatementRecord* open_record(FeRun& run) {
  StatementList& sl = list(run);
  if (reusable(sl.current)) {
    sl.current->kind = kStmtEmpty;
    return sl.current;
  }
  StatementRecord* record = new_record(run);
  link_after(sl, record, sl.tail);
  sl.current = record;
  return record;
}

}  // namespace

StatementRecord* new_statement(FeRun& run) {
  StatementList& sl = list(run);
  if (sl.current && !reusable(sl.current)) close_statement(run);
  return open_record(run);
}

void close_statement(FeRun& run) {
  StatementList& sl = list(run);
  StatementRecord& record = current(run);
  const FileTable& ft = run.files;
  record.file = static_cast<uint16_t>(ft.current < 0 ? 0 : ft.current);
  record.include_depth = static_cast<uint8_t>(ft.depth > 0 ? ft.depth - 1 : 0);
  if (ft.current >= 0) {
    // The scanner keeps the current file's record it found last; the
    // deque only grows, so that pointer stays the record of its number.
    const Scanner& scan = run.fe.scanner;
    const FileRecord& file =
        ft.current == scan.origin_file && scan.origin_record ? *scan.origin_record : ft.records[ft.current];
    record.entry_level = file.level;
    record.macro_mark = file.in_expansion1 ? 1 : 0;
    record.generated_mark = file.in_expansion2 ? 1 : 0;
  }
  if (!run.is_set(kOpt_Xcline)) {
    std::vector<CPosition>& positions = sl.c_positions;
    if (!sl.c_file_name && sl.c_line == 0) {
      record.c_position = 0;
    } else {
      if (positions.back().file != sl.c_file_name || positions.back().line != sl.c_line)
        guarded(run, "MMmk_table", [&] { positions.push_back({sl.c_file_name, sl.c_line}); });
      record.c_position = static_cast<uint32_t>(positions.size() - 1);
    }
  }
  record.set_lines(0);
  if (record.file > sl.highest_file) sl.highest_file = record.file;
}

void end_statement(FeRun& run) {
  StatementList& sl = list(run);
  close_statement(run);
  sl.current->set_lines(sl.pending_lines);
  sl.pending_lines = 0;
  open_record(run);
}

void end_pass(FeRun& run) {
  StatementList& sl = list(run);
  close_statement(run);
  StatementRecord& record = *sl.current;
  record.set_lines(sl.pending_lines);
  sl.pending_lines = 0;
  if (record.kind == kStmtEmpty || record.kind == kStmtPlaceholder) {
    make_kind(record, kStmtEmpty);
    record.set_lines(1);
  }
}

StatementRecord* insert_before(FeRun& run, StatementRecord& record) {
  StatementList& sl = list(run);
  StatementRecord* made = new_record(run);
  copy_position(*made, record);
  made->set_lines(0);
  link_after(sl, made, record.previous);
  return made;
}

StatementRecord* insert_after(FeRun& run, StatementRecord& record) {
  StatementList& sl = list(run);
  StatementRecord* made = new_record(run);
  copy_position(*made, record);
  record.set_lines(0);
  link_after(sl, made, &record);
  return made;
}

void clear_record(StatementRecord& record) {
  make_kind(record, kStmtEmpty);
  record.marks = 0;
  record.size_pending = 0;
  record.operand_marks = 0;
}

void cancel_record(StatementRecord& record) {
  make_kind(record, kStmtListing);
  record.marks = (record.marks & 7) | kListMarkX;
}

StatementRecord* insert_generated_instruction(FeRun& run, StatementRecord& record) {
  StatementRecord* made = insert_after(run, record);
  made->kind = kStmtInstruction;
  made->machine = &list(run).nop;
  made->marks = kListMarkO;
  return made;
}

void insert_alignment(FeRun& run, uint32_t alignment, uint32_t padding) {
  StatementRecord& here = *handled(run);
  // A label that shares the statement's line moves with the alignment.
  StatementRecord* label = nullptr;
  StatementRecord* before = &here;
  if (here.previous && here.previous->kind == kStmtLabel && here.previous->lines() == 0) {
    label = here.previous;
    before = label;
  }
  StatementRecord* made = insert_before(run, *before);
  DirectiveRecord& dir = guarded(run, "MMalloc_dir", [&]() -> DirectiveRecord& {
    return list(run).directives.emplace_back();
  });
  dir.kind = kDirKAlign;
  dir.location_class = kLocMoves;
  set_constant_expression(run, &dir.expr[0], alignment);
  dir.number[1] = padding;
  dir.number[2] = kAlignInserted;
  made->kind = kStmtDirective;
  made->directive = &dir;
  made->size_pending = 1;
  advance(run, padding);
  if (label && label->label) label->label->value += padding;
}

void set_label(FeRun& run, SymbolEntry& symbol) {
  StatementRecord& record = current(run);
  make_kind(record, kStmtLabel);
  record.label = &symbol;
}

DirectiveRecord& new_directive(FeRun& run, uint32_t kind, uint32_t location_class) {
  StatementList& sl = list(run);
  StatementRecord& record = current(run);
  make_kind(record, kStmtDirective);
  // These three carry nothing but their kind, so one record serves all.
  switch (kind) {
    case kDirKGlobal: record.directive = &sl.global_dir; return sl.global_dir;
    case kDirKImport: record.directive = &sl.import_dir; return sl.import_dir;
    case kDirKLibrary: record.directive = &sl.library_dir; return sl.library_dir;
    default: break;
  }
  DirectiveRecord& dir = guarded(run, "MMalloc_dir", [&]() -> DirectiveRecord& {
    return sl.directives.emplace_back();
  });
  dir.kind = kind;
  dir.location_class = location_class;
  record.directive = &dir;
  // Every instance of a structure lays out again what its body allocates.
  // The data and reservation handlers give the template copies of their
  // own, whose values an instance can replace.
  if (run.phase == Phase::FE && location_class == kLocMoves && kind != kDirKData && kind != kDirKRes &&
      kind != kDirKBit) {
    if (StructTemplate* tpl = template_of_current_section(run)) template_append(run, *tpl, dir);
  }
  return dir;
}

void make_section_selection(FeRun& run, SectionRecord& section) {
  new_directive(run, kDirKSection, kLocSelects).section = &section;
}

void set_machine(FeRun& run, const MachineRecord& machine) {
  StatementList& sl = list(run);
  StatementRecord& record = current(run);
  make_kind(record, kStmtInstruction);
  if (machine.mnemonic == kMnemonicNop && machine.counts == 0) {
    record.machine = &sl.nop;
  } else {
    guarded(run, "MMset_machine", [&] {
      MachineRecord& copy = sl.machines.emplace_back(machine);
      // The operands point into the parser's work area, which the next
      // statement reuses.
      OperandState& ops = run.fe.operands;
      for (int i = 0; i < copy.operand_count() && i < kMaxOperands; ++i) {
        OperandItem*& op = copy.operands[i];
        if (!op) continue;
        const std::optional<uint64_t> key = plain_operand_key(*op);
        if (!key) {
          op = &ops.items.emplace_back(*op);
          continue;
        }
        OperandState::SeenPlain& seen =
            ops.plain_seen[(*key * 0x9E3779B97F4A7C15ull) >> (64 - OperandState::kSeenPlainBits)];
        if (seen.item && seen.key == *key) {
          op = seen.item;
          continue;
        }
        OperandItem*& shared = ops.plain_items[*key];
        if (!shared) shared = &ops.items.emplace_back(*op);
        op = shared;
        seen = {*key, shared};
      }
      record.machine = &copy;
    });
  }
  count_instruction(run);
}

std::optional<uint64_t> plain_operand_key(const OperandItem& item) {
  if (item.expr || item.elements || item.qualifiers) return std::nullopt;
  if (item.count != 0 || item.depth != 0 || item.sized_long != 0) return std::nullopt;
  return uint64_t{item.value} | uint64_t{item.category} << 32 | uint64_t{item.kind} << 40 |
         uint64_t{item.group} << 48;
}

void set_machine_code(FeRun& run, const uint8_t* code, uint8_t length) {
  StatementRecord* record = handled(run);
  if (!record || record->kind != kStmtInstruction || !record->machine) report_fatal(run, Msg::kInternalError, "MMset_mcode");
  record->machine->code = code;
  record->machine->code_length = length;
}

DebugRecord& new_debug_record(FeRun& run, uint32_t kind) {
  StatementRecord& record = current(run);
  make_kind(record, kStmtDebug);
  DebugRecord& dbg = guarded(run, "MMalloc_gdir", [&]() -> DebugRecord& { return list(run).debugs.emplace_back(); });
  dbg.kind = kind;
  record.debug = &dbg;
  return dbg;
}

void mark_listing_line(FeRun& run, uint32_t code, uint32_t lines) {
  StatementRecord& record = current(run);
  make_kind(record, kStmtListing);
  record.marks = code;
  add_lines(run, lines, true);
  list(run).pending_lines += lines;
}

void mark_line_reset(FeRun& run, uint16_t line, uint32_t lines) {
  StatementRecord& record = current(run);
  make_kind(record, kStmtLineReset);
  record.reset = LineReset{line, static_cast<uint16_t>(run.files.current < 0 ? 0 : run.files.current)};
  add_lines(run, lines, false);
  list(run).pending_lines += lines;
}

void mark_placeholder(FeRun& run) { make_kind(current(run), kStmtPlaceholder); }

void drop_statement(FeRun& run, bool with_code) {
  StatementRecord& record = current(run);
  if (record.size_pending) return;
  if (with_code) {
    make_kind(record, kStmtInstruction);
    record.machine = &list(run).nop;
    count_instruction(run);
  } else {
    make_kind(record, kStmtListing);
    record.marks = kListDropped;
  }
}

void make_comment(FeRun& run) {
  StatementRecord& record = current(run);
  make_kind(record, kStmtListing);
  record.marks = kListComment;
}

void count_source_line(FeRun& run) {
  next_line(run, false);
  ++list(run).pending_lines;
}

void add_statement_diagnostic(FeRun& run, const std::optional<std::string>& message, uint32_t line,
                              msg::Severity severity, int level, const std::optional<std::string>& text,
                              StatementRecord& record) {
  if (severity == msg::kWarning && level > run.value(kOpt_w)) return;
  StatementList& sl = list(run);
  StatementDiagnostic& d = guarded(run, "MMset_errinf_tbl", [&]() -> StatementDiagnostic& {
    StatementDiagnostic& made = sl.diagnostics.emplace_back();
    made.message = message.value_or(std::string());
    if (text && !text->empty()) made.text = *text;
    return made;
  });
  d.line = line ? line : statement_line(run);
  d.severity = severity;
  // The list's end is found from the last diagnostic attached, which
  // nearly always belongs to the same record; records keep no end of
  // their own, as few of them have any diagnostic.
  StatementDiagnostic* end = sl.last_diagnostic_record == &record ? sl.last_diagnostic
                             : record.has_diagnostics     ? sl.diagnostic_lists.at(&record)
                                                          : nullptr;
  while (end && end->next) end = end->next;
  if (end) {
    end->next = &d;
  } else {
    guarded(run, "MMset_errinf_tbl", [&] { sl.diagnostic_lists.insert_or_assign(&record, &d); });
    record.has_diagnostics = 1;
  }
  sl.last_diagnostic_record = &record;
  sl.last_diagnostic = &d;
}

const StatementDiagnostic* record_diagnostics(const StatementList& list, const StatementRecord& record) {
  return record.has_diagnostics ? list.diagnostic_lists.at(&record) : nullptr;
}

StatementRecord* diagnostic_target(FeRun& run) {
  StatementRecord* record = handled(run);
  if (record->kind == kStmtPlaceholder && record->previous) return record->previous;
  return record;
}

namespace {

void attach(FeRun& run, const OptText& message, uint32_t line, msg::Severity severity, int level, const OptText& text) {
  StatementList& sl = list(run);
  StatementRecord* target = diagnostic_target(run);
  add_statement_diagnostic(run, message, line, severity, level, text, *target);
  if (sl.pp_diagnostic_request) {
    target->pp_diagnostic = 1;
    sl.pp_diagnostic_request = false;
  }
}

}  // namespace

void report_at_statement(FeRun& run, Msg number, msg::Severity severity, const OptText& text, uint32_t line) {
  uint32_t at = line ? line : statement_line(run);
  OptText message = report(run, number, severity, at, statement_file_name(run), text);
  attach(run, message, at, severity, 1, text);
}

void report_warning_at_statement(FeRun& run, Msg number, int level, const OptText& text, uint32_t line) {
  uint32_t at = line ? line : statement_line(run);
  OptText message = report_warning(run, number, level, at, statement_file_name(run), text);
  attach(run, message, at, msg::kWarning, level, text);
}

const StatementDiagnostic* first_diagnostic(FeRun& run) {
  Walk& w = run.fe.walk;
  const StatementRecord* here = handled(run);
  // The records that share the current line come before it with no lines.
  const StatementRecord* first = here;
  while (first->previous && first->previous->lines() == 0) first = first->previous;
  w.diag_record = first;
  w.diag_item = nullptr;
  return next_diagnostic(run);
}

const StatementDiagnostic* next_diagnostic(FeRun& run) {
  Walk& w = run.fe.walk;
  const StatementRecord* here = handled(run);
  while (w.diag_record) {
    w.diag_item = w.diag_item ? w.diag_item->next : record_diagnostics(list(run), *w.diag_record);
    if (w.diag_item) return w.diag_item;
    w.diag_record = w.diag_record == here ? nullptr : w.diag_record->next;
  }
  return nullptr;
}

char operand_mark_letter(const StatementRecord& record) {
  if (record.operand_marks & kOperandImported) return 'I';
  if (record.operand_marks & kOperandSection) return 'S';
  if (record.operand_marks & kOperandRelocatable) return 'R';
  return ' ';
}

char listing_mark_letter(const StatementRecord& record) {
  if (record.marks & kListMarkV) return 'V';
  if (record.marks & kListMarkA) return 'A';
  if (record.marks & kListMarkX) return 'x';
  if (record.marks & kListMarkC) return 'C';
  if (record.marks & kListMarkO) return 'O';
  if (record.kind == kStmtListing && record.marks == 4) return 'X';
  if (record.generated_mark) return '>';
  if (record.macro_mark) return '&';
  return ' ';
}

namespace {

ExpressionTraits properties(FeRun& run, const Expression& expr) {
  ExpressionTraits p;
  const SectionRecord* section = run.fe.sections.current;
  for (const PostfixItem& item : expr.items) {
    if (item.type == kItemLocation) {
      // The location counter of an absolute section is a number.
      p.symbols = true;
      if (!section || section->relocatable) p.relocatable = true;
    } else if (item.type == kItemSymbol && item.symbol) {
      p.symbols = true;
      const SymbolEntry& s = *item.symbol;
      if (s.kind == kSymImported || (s.flags & kSymFlagImported)) p.imported = true;
      if (s.kind == kSymSection || s.kind == kSymGroup) p.section = true;
      if (s.kind == kSymRelLabel) p.relocatable = true;
      if (s.kind == kSymUndefined) p.undefined = true;
    }
  }
  return p;
}

}  // namespace

ExpressionTraits expression_traits(FeRun& run, const Expression& expr) { return properties(run, expr); }

char expression_mark_letter(FeRun& run, const Expression& expr) {
  ExpressionTraits p = properties(run, expr);
  const bool forward = p.undefined || (expr.flags & kExprForward);
  if (!p.symbols) return ' ';
  if (p.imported) return 'I';
  if (p.section) return 'S';
  if (p.relocatable) return 'R';
  if (forward) return 'F';
  return ' ';
}

namespace {

bool marks_settled(const FeRun& run, const StatementRecord& record) {
  return (run.phase == Phase::BE || run.fe.optimising_pass) && record.size_pending;
}

}  // namespace

bool operand_marks_settled(FeRun& run) { return marks_settled(run, *handled(run)); }

namespace {

// The marks themselves, once the caller knows they are not settled.
void apply_operand_marks(FeRun& run, StatementRecord& record, const Expression& expr, const ExpressionTraits& p) {
  const bool forward = p.undefined || (expr.flags & kExprForward);
  bool before_osy = run.phase < Phase::OSY;
  if (before_osy) {
    if (run.fe.branch_sizing ? p.symbols : forward) record.size_pending = 1;
  }
  if (!p.symbols || (expr.flags & kExprReported)) return;
  if (p.imported) record.operand_marks |= kOperandImported;
  if (p.relocatable) record.operand_marks |= kOperandRelocatable;
  if (p.section) record.operand_marks |= kOperandSection;
  if (forward) {
    record.operand_marks |= kOperandForward;
    // Only the passes before the final one may ask for another encoding.
    if (record.kind == kStmtInstruction && !run.fe.branch_sizing && before_osy) record.size_pending = 1;
  }
}

}  // namespace

// The record is found and the settled test made once: reading the items
// changes neither.
void mark_operand_expression(FeRun& run, const Expression& expr) {
  StatementRecord& record = *handled(run);
  if (marks_settled(run, record)) return;
  apply_operand_marks(run, record, expr, properties(run, expr));
}

void mark_operand_expression(FeRun& run, const Expression& expr, const ExpressionTraits& p) {
  if (operand_marks_settled(run)) return;
  apply_operand_marks(run, *handled(run), expr, p);
}

}  // namespace qasm::fe
