// The front-end pass: set-up, the statement loop that hands each
// statement to the instruction, directive or structure handling, and the
// checks at the end of the source.
#include "toolchain/asm/fe/fe_pass.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/paths.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/list_controls.h"

namespace qasm::fe {
namespace {

struct ReservedWord {
  std::string_view name;
  uint32_t kind;
};

inline constexpr std::array<ReservedWord, 6> kOperatorWords = {{
    {"SIZEOF", kSymSizeof}, {"BITADR", kSymBitadr}, {"BITPOS", kSymBitpos},
    {"PAGE", kSymPage}, {"BNKSEC", kSymBnksec}, {"BNKSYM", kSymBnksym},
}};

void set_up(FeRun& run) {
  set_listing_defaults(run);
  scanner_open(run);
  symbols_init(run);
  statements_init(run);
  run.fe.branch_sizing = !run.is_set(kOpt_XOforward);
  statement_reader_init(run);
  for (const ReservedWord& w : kOperatorWords) enter_reserved_word(run, w.name, w.kind);
  set_up_registers(run);
  set_up_patterns(run);
  run.fe.dir = DirectiveState{};
  run.fe.end_seen = false;
  run.fe.expr.message = Msg{};
  run.fe.expr.error_text.clear();
}

void unknown_word(FeRun& run) {
  const Token& op = run.fe.reader.operation;
  define_statement_label(run, true);
  if (!op.text.empty() && op.text.front() == '.') {
    report_at_statement(run, Msg::kUnknownDirective, msg::kError, message_text(op.text), op.line);
    drop_statement(run, false);
  } else {
    need_section(run);
    report_at_statement(run, Msg::kUnknownInstruction, msg::kError, message_text(op.text), op.line);
    drop_statement(run, true);
  }
  skip_statement(run);
}

bool allowed_in_structure(const OpWord& word) {
  return word.type == kWordDirective || word.type == kWordDebug;
}

// A line with more diagnostics than the preprocessor's per-line table holds
// loses the markers of the rest; they were printed and must still count.
void count_unmarked_pp_diagnostics(FeRun& run) {
  const StatementReader& r = run.fe.reader;
  const PpCounts& pp = run.pp_counts;
  if (pp.errors > r.pp_errors_seen) run.diag.add(msg::kError, pp.errors - r.pp_errors_seen);
  if (pp.warnings > r.pp_warnings_seen) run.diag.add(msg::kWarning, pp.warnings - r.pp_warnings_seen);
}

// Where the .END statement stands, for the warning about what follows it.
struct EndStatement {
  StatementRecord* record = nullptr;
  uint32_t line = 0;
  std::string file;
};

EndStatement end_statement_place(FeRun& run) {
  const Token& op = run.fe.reader.operation;
  EndStatement e;
  e.record = diagnostic_target(run);
  e.line = op.line;
  e.file = op.file_name ? *op.file_name : statement_file_name(run);
  return e;
}

// After .END only empty lines and marker lines may follow; the first real
// statement is told about once, on the .END line, and ends the reading.
void read_after_end(FeRun& run, const EndStatement& end) {
  while (!run.fe.reader.stopped) {
    abort_check(run);
    HeadResult head = read_statement_head(run);
    if (head == kHeadEndOfSource) return;
    if (head == kHeadMarker) {
      handle_marker_line(run);
    } else if (head == kHeadLabelOnly && run.fe.reader.label.text.empty()) {
      make_comment(run);
    } else {
      constexpr int kLevel = 3;
      OptText message = report_warning(run, Msg::kAfterEnd, kLevel, end.line, end.file);
      add_statement_diagnostic(run, message, end.line, msg::kWarning, kLevel, std::nullopt, *end.record);
      skip_statement(run);
      return;
    }
    end_statement(run);
  }
}

std::string source_base_name(FeRun& run) {
  if (!run.sources.empty()) return plat::base_name_of(run.sources.front());
  if (!run.files.records.empty()) return plat::base_name_of(run.files.records.front().name);
  return std::string();
}

// At most 255 bytes, never ending in the first half of a double-byte
// character; true when the name was cut.
bool cut_module_name(FeRun& run, std::string& name) {
  constexpr size_t kLimit = 255;
  if (name.size() <= kLimit) return false;
  name.resize(whole_characters(name, kLimit, kanji_code(run)));
  return true;
}

// The checks of the whole source are told at its end: the last line of
// the file being read there (the source itself, whatever include or
// marker was read last), never at a line past it or at line 0.
void report_at_source_end(FeRun& run, Msg number, msg::Severity kind, int level = 1) {
  const FileTable& ft = run.files;
  const std::string& file = ft.current >= 0 ? record_name(ft.records[ft.current]) : run.fe.scanner.token.file_name
                                                                                     ? *run.fe.scanner.token.file_name
                                                                                     : std::string();
  const uint32_t next = current_line(run);
  const uint32_t line = next > 1 ? next - 1 : 1;
  OptText message = kind == msg::kWarning ? report_warning(run, number, level, line, file)
                                         : report(run, number, kind, line, file);
  add_statement_diagnostic(run, message, line, kind, level, std::nullopt, *diagnostic_target(run));
}

// The option's name wins over .PROGRAM; without either the source file
// names the module.
void settle_module_name(FeRun& run) {
  cap::Value& program = run.dir(kDirProgram);
  const cap::Value& option = run.opt(kOpt_name);
  if (program.set && !option.set) return;
  std::string name = option.set && option.str ? *option.str : source_base_name(run);
  if (cut_module_name(run, name)) {
    report_at_source_end(run, Msg::kModuleNameTruncated, msg::kWarning);
    sanitize_module_name(run, name);
  } else if (sanitize_module_name(run, name)) {
    report_at_source_end(run, Msg::kBadModuleName, msg::kWarning);
  }
  program.set = true;
  program.str = std::move(name);
}

void check_register_passing(FeRun& run) {
  if (run.is_set(kOpt_abi) && run.value(kOpt_abi) != 0) return;
  if (run.is_set(kOpt_rp) != run.dir(kDir15).set) report_at_source_end(run, Msg::kRegPassMismatch, msg::kError);
}

}  // namespace

// One statement with an operation word. Not static: the unit tests drive
// it with a structure body current, which no directive makes yet.
void operation_statement(FeRun& run) {
  const Token& op = run.fe.reader.operation;
  std::optional<OpWord> word = look_up_op_word(run, op.text);
  if (!word) {
    unknown_word(run);
    return;
  }
  const SectionRecord* section = run.fe.sections.current;
  if (section && section->structure && !allowed_in_structure(*word)) {
    report_at_statement(run, Msg::kStatementInStructure, msg::kError, message_text(op.text), op.line);
    drop_statement(run, false);
    skip_statement(run);
    return;
  }
  switch (word->type) {
    case kWordInstruction: instruction_statement(run, word->value); break;
    case kWordDirective: invoke_directive(run, directive_table()[word->value]); break;
    case kWordDirective2: invoke_directive(run, directive_table2()[word->value]); break;
    case kWordDebug: invoke_debug_directive(run, word->value); break;
    case kWordStructure: structure_instance(run, word->value); break;
    default: break;
  }
}

void run_front_end(FeRun& run) {
  set_up(run);
  std::optional<EndStatement> end;
  while (!run.fe.reader.stopped) {
    abort_check(run);
    HeadResult head = read_statement_head(run);
    if (head == kHeadEndOfSource) break;
    switch (head) {
      case kHeadMarker: handle_marker_line(run); break;
      case kHeadLabelOnly: handle_label_only(run); break;
      case kHeadLabelError:
      case kHeadOperationError: handle_head_error(run, head); break;
      default:
        operation_statement(run);
        // The next statement must not start inside this one, whatever a
        // handler left unread.
        skip_statement(run);
        if (run.fe.end_seen) end = end_statement_place(run);
        break;
    }
    end_statement(run);
    if (end) {
      read_after_end(run, *end);
      break;
    }
  }
  end_pass(run);
  settle_module_name(run);
  check_register_passing(run);
  if (!run.fe.end_seen) report_at_source_end(run, Msg::kEndMissing, msg::kWarning, 3);
  scanner_close(run);
  number_externals(run);
  count_unmarked_pp_diagnostics(run);
  statement_reader_release(run);
}

}  // namespace qasm::fe
