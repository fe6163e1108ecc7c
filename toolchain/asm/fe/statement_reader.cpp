// The statement reader: what kind of line each statement is, its label and
// operation word, and the reader's side of the preprocessor's markers.
#include "toolchain/asm/fe/statement_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "toolchain/asm/am.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/op_words.h"
#include "toolchain/asm/fe/scanner.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/fixed_texts.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::fe {
namespace {
constexpr size_t kMaxWord = 255;

Scanner& scanner(FeRun& run) { return run.fe.scanner; }
StatementReader& reader(FeRun& run) { return run.fe.reader; }

bool is_word(const Token& t) { return t.kind == kTokName || t.kind == kTokRegister; }

char next_char(FeRun& run, size_t ahead = 0) {
  const Scanner& s = scanner(run);
  size_t at = s.pos + ahead;
  return at < s.line.size() ? s.line[at] : '\0';
}

const Token& next(FeRun& run) { return next_token(run); }
// Where a blank is only passed on the way to the word after it.
const Token& next_past_blank(FeRun& run) { return next_token_blank_unplaced(run); }

// The head's label and operation word keep their texts as views into the
// scanner's line when that is where they stand, which is nearly always:
// the line is read anew only by the next statement head, which clears
// both first, and the scan never moves or rewrites the bytes of a token it
// has passed (it blanks joints and comments and takes joints out of
// quotes, all from the scan position on). Every reader of the two is done
// with them within the statement. A text of a token's own (a character
// constant cut to its limit) is copied, as it changes with the next token.
// Such a text is only ever a character constant's, so every other kind
// (the words, markers and blanks nearly every head keeps) is taken as a
// view by its kind alone; an empty text views nothing, as its copy holds
// nothing.
void keep_head_token(FeRun& run, const Token& t, Token& to) {
  if (t.kind != kTokChar) return to.view_of(t);
  const std::string& l = scanner(run).line;
  const auto at = reinterpret_cast<uintptr_t>(t.text.data());
  const auto begin = reinterpret_cast<uintptr_t>(l.data());
  if (at >= begin && at + t.text.size() <= begin + l.size()) to.view_of(t);
  else copy_token(t, to);
}

// "." and the word after it, at most 255 characters.
void dotted_operation(FeRun& run, const Token& word) {
  Token& op = reader(run).operation;
  // The text is set below: the rest of the word's fields are all it takes.
  op.view_of(word);
  std::string dotted(1, '.');
  dotted.append(word.text.substr(0, kMaxWord - 1));
  op.set_text(dotted);
}

HeadResult copy_to_operation(FeRun& run, const Token& t, HeadResult result) {
  keep_head_token(run, t, reader(run).operation);
  return result;
}

// The operation field, from the token `t` on.
HeadResult operation_field(FeRun& run, const Token* t) {
  while (t->kind == kTokBlank) t = &next_past_blank(run);
  if (is_word(*t)) return copy_to_operation(run, *t, kHeadOperation);
  if (t->kind == '.') {
    const Token& word = next(run);
    if (is_word(word) || word.kind == kTokOpWord) {
      dotted_operation(run, word);
      return kHeadOperation;
    }
    return copy_to_operation(run, word, kHeadOperationError);
  }
  if (t->kind == kTokEnd) return kHeadLabelOnly;
  return copy_to_operation(run, *t, kHeadLabelError);
}

// After a label: the end of the line, or blanks and the operation field.
HeadResult after_label(FeRun& run) {
  StatementReader& r = reader(run);
  // A register is a reserved word, never a label.
  if (r.label.kind == kTokRegister) {
    copy_to_operation(run, r.label, kHeadLabelError);
    r.label.text = {};
    return kHeadLabelError;
  }
  // A blank run passed here is the one operation_field would pass first.
  bool blank = false;
  const Token& t = next_token_past_blank(run, blank);
  if (blank || t.kind == kTokBlank) return operation_field(run, &t);
  if (t.kind == kTokEnd) return kHeadLabelOnly;
  return copy_to_operation(run, t, kHeadLabelError);
}

// An indented "NAME:" is a label only when what follows the colon could
// not be an operand.
bool colon_ends_label(FeRun& run) {
  const Scanner& s = scanner(run);
  if (s.pos + 1 >= s.line.size()) return true;   // the end of the line
  char c = next_char(run, 1);
  switch (c) {
    case ' ': case '\t': case '\n': return true;   // '\n': a continuation joint
    case '/': return next_char(run, 2) == '*' || next_char(run, 2) == '/';
    case '!': return run.value(kOpt_mnotop) == 0;
    case ';': return run.value(kOpt_mmultiop) == 0;
    default: return false;
  }
}

bool is_placeholder_marker(uint32_t code) {
  switch (code) {
    case kMarkA: case kMarkB: case kMarkG: case kMarkH:
    case kMarkI: case kMarkJ: case kMarkN: case kMarkE: return true;
    default: return false;
  }
}

// The marker's argument: the text after ";" letter ">".
std::string_view marker_argument(const Token& t) {
  std::string_view text = t.text;
  if (text.size() >= 3 && (text[0] == ';' || text[0] == '!') && text[2] == '>') text.remove_prefix(3);
  return text;
}

// Reads a decimal number at the front of `text` and the "," after it.
uint32_t take_number(std::string_view& text) {
  uint32_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc()) n = 0;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  if (!text.empty() && text.front() == ',') text.remove_prefix(1);
  return n;
}

std::string unquoted(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return std::string(text);
}

// The listing numbers a statement by the lines of the records before it.
// A marker's diagnostic belongs to the record in front of the marker, so
// its place is that record's number, not the number of the line after it.
uint32_t target_position(FeRun& run, const StatementRecord& target) {
  uint32_t position = statement_position(run);
  for (const StatementRecord* r = &target; r && r != run.fe.statements.current; r = r->next)
    position -= std::min(position - 1, r->lines());
  return position;
}

void count_pp_diagnostic(FeRun& run, bool error, uint16_t line, uint32_t position) {
  run.diag.count(error ? msg::kError : msg::kWarning, {line, position});
  (error ? reader(run).pp_errors_seen : reader(run).pp_warnings_seen) += 1;
}

void marker_diagnostic(FeRun& run, std::string_view arg) {
  bool error = !arg.empty() && arg.front() == 'E';
  if (!arg.empty()) arg.remove_prefix(1);
  if (!arg.empty() && arg.front() == ',') arg.remove_prefix(1);
  const Msg number = static_cast<Msg>(take_number(arg));
  uint16_t line = static_cast<uint16_t>(take_number(arg));
  while (!arg.empty() && arg.back() == '\r') arg.remove_suffix(1);
  std::optional<std::string> text;
  if (!arg.empty()) text = std::string(arg);
  const msg::Severity kind = error ? msg::kError : msg::kWarning;
  // The preprocessor printed it already; the listing shows it once more,
  // under the file of the statement it belongs to (an include or line
  // marker may have changed the current file since).
  StatementRecord& target = *diagnostic_target(run);
  count_pp_diagnostic(run, error, line, target_position(run, target));
  const FileTable& ft = run.files;
  const std::string file = target.file < ft.records.size() ? record_name(ft.records[target.file])
                                                           : statement_file_name(run);
  OptText message = format_only(run, number, kind, line, file, text);
  add_statement_diagnostic(run, message, line, kind, 1, text, target);
  run.fe.statements.current->pp_diagnostic = 1;
}

void marker_include(FeRun& run, std::string_view arg) {
  take_number(arg);
  if (enter_file(run, unquoted(arg), kEnterNested) >= 0) return;
  report_at_statement(run, Msg::kTooManyFiles, msg::kError);
  std::printf("%s\n", fixed_text(run, fixed::kInterrupted).c_str());
  reader(run).stopped = true;
}

void name_expansion_file(FeRun& run, int slot, const std::string& name) {
  if (!name.empty()) set_slot_name_once(run, slot, name);
}


// The head of a line that begins with blanks, from the token `after` the
// first blank on.
[[gnu::always_inline]] inline HeadResult indented_head(FeRun& run, const Token& after) {
  Scanner& s = scanner(run);
  StatementReader& r = reader(run);
  // A closed block comment is a blank of its own, so blanks can follow
  // blanks.
  const Token* at = &after;
  while (at->kind == kTokBlank) at = &next_past_blank(run);
  const Token& u = *at;
  if (is_word(u) && next_char(run) == ':' && colon_ends_label(run)) {
    keep_head_token(run, u, r.label);
    ++s.pos;
    return after_label(run);
  }
  if (is_word(u)) return copy_to_operation(run, u, kHeadOperation);
  if (u.kind == kTokEnd) return kHeadLabelOnly;
  if (u.kind == '.') return operation_field(run, &u);
  return copy_to_operation(run, u, kHeadOperationError);
}

}  // namespace

void define_statement_label(FeRun& run, bool then_new_record) {
  StatementReader& r = reader(run);
  // Only a name is a label; a "." in the label field is an error of its own.
  if (r.label.text.empty() || r.label.kind != kTokName) return;
  SymbolEntry* entry = nullptr;
  if (define_label(run, r.label, &entry) != 0) {
    report_at_statement(run, Msg::kAlreadyDefined, msg::kError, message_text(r.label.text), r.label.line);
    drop_statement(run, false);
    return;
  }
  set_label(run, *entry);
  if (then_new_record) new_statement(run);
}

std::string message_text(std::string_view text) {
  if (text.size() < 256) return std::string(text);
  std::string cut(text.substr(0, 253));
  cut += "..";
  return cut;
}

// Instructions first (numbered over all rows, so the unavailable ones keep
// their codes), then the two directive tables and the debug directives.
static void build_op_words(FeRun& run) {
  std::vector<OpWordRow> rows;
  std::span<const InsnRow> insns = insn_rows();
  rows.reserve(insns.size() + directive_table().size() + directive_table2().size() +
               debug_directive_words().size());
  for (size_t i = 0; i < insns.size(); ++i) {
    if (insn_available(run.cpu.core_kind, insns[i].core_mask))
      rows.push_back({insns[i].name, kWordInstruction, static_cast<uint32_t>(i + 1)});
  }
  auto add_table = [&](std::span<const DirectiveRow> table, uint8_t type) {
    for (size_t i = 0; i < table.size(); ++i) rows.push_back({table[i].word, type, static_cast<uint32_t>(i)});
  };
  add_table(directive_table(), kWordDirective);
  add_table(directive_table2(), kWordDirective2);
  std::span<const std::string_view> debug = debug_directive_words();
  for (size_t i = 0; i < debug.size(); ++i) rows.push_back({debug[i], kWordDebug, static_cast<uint32_t>(i)});
  op_words_build(run, rows);
}

void statement_reader_init(FeRun& run) {
  StatementReader& r = reader(run);
  r = StatementReader{};
  guarded(run, "FFLinit", [&] {
    r.label.reserve(kScanBuffer);
    r.operation.reserve(kScanBuffer);
  });
  build_op_words(run);
}

void statement_reader_release(FeRun& run) {
  remove_structure_names(run);
  op_words_release(run);
  reader(run) = StatementReader{};
}

HeadResult read_statement_head(FeRun& run) {
  Scanner& s = scanner(run);
  StatementReader& r = reader(run);
  if (r.pending_line) {
    set_line(run, r.pending_line->line, r.pending_line->name);
    // A new name makes a new file record: the walk must reset that one.
    StatementList& sl = run.fe.statements;
    const uint16_t file = static_cast<uint16_t>(run.files.current < 0 ? 0 : run.files.current);
    // Only while it is still the line reset: its word is another body's
    // once the record changed kind.
    StatementRecord* reset = r.pending_line->record;
    if (reset && reset->kind == kStmtLineReset) reset->reset.file = file;
    if (file > sl.highest_file) sl.highest_file = file;
    r.pending_line.reset();
  }
  r.label.text = {};
  r.label.kind = kTokNone;
  r.operation.text = {};
  r.operation.kind = kTokNone;
  s.skip_blanks = false;
  s.floating = false;
  // After a ";" that separates statements the rest of the line comes next.
  if ((s.exhausted || s.statement_pending) && read_line(run) < 0) return kHeadEndOfSource;

  // A line that begins with a blank run (nearly every one) is given the
  // token after the run at once; that run is the one the blank branch
  // below would pass first. No marker or label stands after a blank.
  bool blank = false;
  const Token& t = next_token_past_blank(run, blank);
  if (blank) return indented_head(run, t);
  if (t.kind == kTokMarker) {
    keep_head_token(run, t, r.operation);
    if (is_placeholder_marker(t.value)) mark_placeholder(run);
    return kHeadMarker;
  }
  if (is_word(t)) {
    keep_head_token(run, t, r.label);
    if (next_char(run) == ':') {
      ++s.pos;
    } else if (run.value(kOpt_mtopop) != 0) {
      r.label.text = {};
      return copy_to_operation(run, t, kHeadOperation);
    }
    return after_label(run);
  }
  if (t.kind == kTokBlank) return indented_head(run, next_past_blank(run));
  if (t.kind == '.') {
    if (run.value(kOpt_mtopop) == 0) {
      keep_head_token(run, t, r.label);
      return copy_to_operation(run, t, kHeadLabelError);
    }
    const Token& word = next(run);
    if (is_word(word) || word.kind == kTokOpWord) {
      dotted_operation(run, word);
      return kHeadOperation;
    }
    return copy_to_operation(run, word, kHeadOperationError);
  }
  return operation_field(run, &t);
}

void handle_label_only(FeRun& run) {
  if (reader(run).label.text.empty()) {
    make_comment(run);
    return;
  }
  define_statement_label(run, false);
}

void handle_head_error(FeRun& run, HeadResult result) {
  StatementReader& r = reader(run);
  define_statement_label(run, true);
  drop_statement(run, false);
  Msg number = Msg::kUnknownInstruction;
  if (result == kHeadLabelError) {
    SymbolEntry* word = look_up_upper(run, r.operation.text);
    number = word && word->kind > kSymLastUserKind ? Msg::kReservedWord : Msg::kBadLabelField;
  }
  report_at_statement(run, number, msg::kError, message_text(r.operation.text), r.operation.line);
  if (!scanner(run).exhausted) skip_statement(run);
}

void handle_marker_line(FeRun& run) {
  StatementReader& r = reader(run);
  FileTable& ft = run.files;
  ++ft.changes;   // the expansion flags below
  std::string_view arg = marker_argument(r.operation);
  FileRecord* file = ft.current >= 0 ? &ft.records[ft.current] : nullptr;
  switch (r.operation.value) {
    case kMarkM: mark_listing_line(run, 1, take_number(arg)); break;
    case kMarkS: mark_listing_line(run, 5, take_number(arg)); break;
    case kMarkC: mark_listing_line(run, 2, take_number(arg)); break;
    case kMarkT: mark_listing_line(run, 3, take_number(arg)); break;
    case kMarkX: mark_listing_line(run, 4, take_number(arg)); break;
    case kMarkA:
      name_expansion_file(run, kSlotPp8, unquoted(arg));
      if (file) file->in_expansion1 = true;
      break;
    case kMarkB:
      if (file) file->in_expansion1 = false;
      break;
    case kMarkG:
      name_expansion_file(run, kSlotPp10, unquoted(arg));
      if (file) file->in_expansion2 = true;
      break;
    case kMarkH:
      if (file) file->in_expansion2 = false;
      break;
    case kMarkI: marker_include(run, arg); break;
    case kMarkJ:
      // The source file itself is never left.
      if (ft.depth > 1) leave_file(run);
      break;
    case kMarkN: {
      uint32_t lines = take_number(arg);
      uint16_t line = static_cast<uint16_t>(take_number(arg));
      while (!arg.empty() && arg.back() == '\r') arg.remove_suffix(1);
      mark_line_reset(run, line, lines);
      r.pending_line = PendingLineSetting{line, std::string(arg), run.fe.statements.current};
      break;
    }
    case kMarkE: marker_diagnostic(run, arg); break;
    default: break;
  }
}

}  // namespace qasm::fe
