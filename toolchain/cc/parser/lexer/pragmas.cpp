#include "toolchain/cc/parser/lexer/pragmas.h"

#include <string>
#include <vector>

#include "toolchain/cc/parser/statements/asm_statements.h"
#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/lexer/directive_reader.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr PragmaRow kPragmas[] = {
    {"weak", pragma_weak},
    {"ident", pragma_ident},
    {"unknown_control_flow", pragma_unknown_control_flow},
    {"echo", pragma_echo},
    {"locale", pragma_locale},
    {"int_to_unsigned", pragma_int_to_unsigned},
    {"section", pragma_section},
    {"segment", pragma_segment},
    {"inline", pragma_inline},
    {"asm", pragma_asm},
    {"intvect", pragma_intvect},
    {"defvect", pragma_defvect},
    {"register", pragma_register},
    {"noregister", pragma_noregister},
    {"nosave", pragma_nosave},
    {"ilm", pragma_ilm},
    {"noilm", pragma_noilm},
    {"except", pragma_except},
    {"noexcept", pragma_noexcept},
    {"ssb", pragma_ssb},
    {"nossb", pragma_nossb},
};
// Adding or removing a row means changing this count too.
static_assert(sizeof kPragmas / sizeof kPragmas[0] == 21);

constexpr uint8_t kNodeAsmStmt = 91;

// A string literal after blanks, or the warning.
std::optional<std::string> string_operand(DirectiveReader& r, uint16_t missing) {
  r.skip_blanks();
  std::optional<std::string> text;
  if (r.c() == '"') text = r.read_string();
  // A literal that read_string cannot deliver gets the same warning as one that is absent.
  if (!text) warn(r.run(), missing);
  return text;
}

// An identifier after blanks: none at the line's end gives `missing`, a
// character that cannot start one gives 4254.
std::optional<std::string> name_operand(DirectiveReader& r, uint16_t missing, const DiagArgs& args = {}) {
  r.skip_blanks();
  if (r.at_ident_start()) return r.read_ident();
  // The arguments belong to `missing` alone; the other message is sent without any.
  warn(r.run(), r.at_end() ? missing : m::kPragmaIdentExpected, r.at_end() ? args : DiagArgs{});
  return std::nullopt;
}

// `#pragma endasm`, blanks allowed around the words; extra tells of
// anything after them.
bool is_endasm_line(std::string_view line, bool& extra) {
  // The bounds test comes first and stops skip at the line's end. The index therefore never
  // exceeds the size, which the substr calls below rely on, as they throw beyond it.
  auto blank = [&](size_t i) { return i < line.size() && is_blank(static_cast<unsigned char>(line[i])); };
  auto skip = [&](size_t i) {
    while (blank(i)) ++i;
    return i;
  };
  size_t i = skip(0);
  if (i >= line.size() || line[i] != '#') return false;
  i = skip(i + 1);
  if (line.substr(i, 6) != "pragma") return false;
  const size_t after = i + 6;
  i = skip(after);
  if (i == after || line.substr(i, 6) != "endasm") return false;
  i += 6;
  // A longer word such as `endasmx` does not close the block, while `endasm x` does and sets
  // extra.
  if (i < line.size() && !blank(i)) return false;
  extra = skip(i) < line.size();
  return true;
}

void append_asm_line(FrontRun& run, const std::string& text, int32_t line) {
  // Without tree pools no statement can be built, and the line is dropped.
  if (!run.trees.pools) return;
  // The line is kept as written: its brackets name no variables.
  TreeNode* string = asm_text_node(run, text.data(), text.size());
  TreeNode* stmt = node_make(run.trees, kNodeAsmStmt, nullptr, string, nullptr);
  stmt_set_position(stmt, stable_file_name(run), line);
  stmt_append(run.trees, stmt);
}

}  // namespace

const PragmaRow* find_pragma(std::string_view word) {
  for (const PragmaRow& row : kPragmas)
    if (row.word == word) return &row;
  return nullptr;
}

namespace {

// While a directive is read its diagnostics stand at its own line.
class AtDirectiveLine {
 public:
  // The current line is saved before the body replaces it.
  explicit AtDirectiveLine(FrontRun& run) : d_(run.diag.state()), line_(d_.line) {
    // Outside a directive the line is left alone, and the report stands where the reader is.
    if (run.pragmas.in_directive) d_.line = run.pragmas.line;
  }
  ~AtDirectiveLine() { d_.line = line_; }
  AtDirectiveLine(const AtDirectiveLine&) = delete;
  AtDirectiveLine& operator=(const AtDirectiveLine&) = delete;

 private:
  // Must stay declared before line_, whose initialiser reads through this reference.
  DiagState& d_;
  int32_t line_;
};

}  // namespace

void warn(FrontRun& run, uint16_t number, const DiagArgs& args) {
  // The guard has to live until the report is made; its destructor then puts the line back.
  AtDirectiveLine at(run);
  run.diag.warning_of(number, args);
}
void error(FrontRun& run, uint16_t number, const DiagArgs& args) {
  AtDirectiveLine at(run);
  run.diag.error_of(number, args);
}
void inform(FrontRun& run, uint16_t number, const DiagArgs& args) {
  AtDirectiveLine at(run);
  run.diag.info_of(number, args);
}

bool pragma_weak(DirectiveReader& r) {
  std::optional<std::string> name = name_operand(r, m::kWeakIdent);
  if (!name) return false;
  // The form without `=` leaves the alias empty, which sets `weak f` apart from `weak f = g`.
  WeakPair pair{std::move(*name), std::nullopt};
  if (!r.only_blanks_left()) {
    if (r.c() != '=') {
      warn(r.run(), m::kWeakEquals);
      return false;
    }
    r.advance();
    r.skip_blanks();
    if (!r.at_ident_start()) {
      warn(r.run(), m::kWeakIdent);
      return false;
    }
    pair.alias = r.read_ident();
  }
  r.run().pragmas.weak.push_back(std::move(pair));
  return true;
}

bool pragma_ident(DirectiveReader& r) {
  std::optional<std::string> text = string_operand(r, m::kPragmaIdentString);
  if (!text) return false;
  r.run().pragmas.idents.push_back(std::move(*text));
  return true;
}

bool pragma_unknown_control_flow(DirectiveReader& r) {
  FrontRun& run = r.run();
  r.skip_blanks();
  if (r.c() != '(') {
    warn(run, m::kPragmaLParen);
    return false;
  }
  r.advance();
  std::vector<std::string> names;
  for (;;) {
    r.skip_blanks();
    // Reached after `(` and after each comma, so empty parentheses and a trailing comma are both
    // refused.
    if (!r.at_ident_start()) {
      warn(run, m::kPragmaIdentExpected);
      return false;
    }
    names.push_back(r.read_ident());
    r.skip_blanks();
    if (r.c() == ')') break;
    if (r.c() != ',') {
      warn(run, m::kPragmaRParenOrComma);
      return false;
    }
    r.advance();
  }
  // Steps over the `)` so that the caller's check sees just what follows it.
  r.advance();
  for (std::string& n : names) run.pragmas.unknown_control_flow.push_back(std::move(n));
  return true;
}

// The string is checked and then discarded; the only effect is the message that echo is not
// available.
bool pragma_echo(DirectiveReader& r) {
  if (!string_operand(r, m::kEchoString)) return false;
  inform(r.run(), m::kEchoNotAvailable);
  return true;
}

bool pragma_locale(DirectiveReader& r) {
  std::optional<std::string> name = string_operand(r, m::kLocaleString);
  if (!name) return false;
  // A later locale replaces the earlier one, whereas ident strings pile up.
  r.run().pragmas.locale = std::move(*name);
  return true;
}

bool pragma_int_to_unsigned(DirectiveReader& r) {
  FrontRun& run = r.run();
  if (!preset_in_force(run, 'S') && !preset_in_force(run, 'T')) {
    return false;
  }
  r.skip_blanks();
  if (!r.at_ident_start()) {
    warn(run, m::kIntToUnsignedIdent);
    return false;
  }
  const std::string name = r.read_ident();
  SymbolRec* sym = nullptr;
  if (run.scopes.ordinary) {
    IdentRec* entry = ident_enter(run.scopes, run.scopes.ordinary, name.data(), static_cast<uint32_t>(name.size()));
    sym = ident_visible(entry);
  }
  const TypeRec* type = sym ? sym->type : nullptr;
  // Only a function whose return type has kind kTyUInt qualifies; an undeclared name gets the same
  // warning as a wrong type.
  if (!sym || sym->sym_kind != kSymFunction || !type || type->kind != kTyFunction || !type->base ||
      type->base->kind != kTyUInt) {
    warn(run, m::kIntToUnsignedType);
    return false;
  }
  run.pragmas.unsigned_results.push_back(sym);
  return true;
}

bool pragma_inline(DirectiveReader& r) {
  FrontRun& run = r.run();
  // At level 0, or with the switch set, the line is ignored without a report.
  if (run.opt.level == 0 || run.sw[Named::kNoPragmaInline]) {
    return false;
  }
  std::vector<std::string> names;
  r.skip_blanks();
  if (!r.at_ident_start()) {
    warn(run, m::kInlineIdent);
    return false;
  }
  names.push_back(r.read_ident());
  // A character other than a comma ends the list without a fault here; the caller's check of the
  // line reports it.
  while (!r.only_blanks_left() && r.c() == ',') {
    r.advance();
    r.skip_blanks();
    if (!r.at_ident_start()) {
      warn(run, m::kPragmaIdentExpected);
      return false;
    }
    names.push_back(r.read_ident());
  }
  check_site(run, CheckSite::kPragmaAccepted, "inline");
  for (std::string& n : names) run.opt.inline_names.push_back(std::move(n));
  run.opt.inline_names_given = 1;
  return true;
}

bool pragma_asm(DirectiveReader& r) {
  FrontRun& run = r.run();
  if (!r.only_blanks_left()) {
    warn(run, m::kAsmSpecifier);
    return false;
  }
  // With this profile the block is not read here; the flag merely records that one has begun.
  if (!run.profile.asm_block_read) {
    run.pragmas.asm_block = true;
    return true;
  }
  // Directive detection stays off while the block's lines are read, so
  // that a `#` in the assembler text is text.
  run.lex.in_asm_text = true;
  // Comes after the flag is set, since this step may already fetch the first character of the
  // block.
  r.advance();  // the line feed of `#pragma asm`
  for (;;) {
    // Input ended inside the block. Clearing in_directive first makes the warning stand at the
    // current line and not at the last line recorded. Both ways out of the loop must reset
    // in_asm_text, or later directives would be taken as text.
    if (r.c() < 0) {
      run.lex.in_asm_text = false;
      run.pragmas.in_directive = false;
      warn(run, m::kAsmNoEndasm);
      return false;
    }
    // Taken before the characters are read, so the statement and any warning carry the number of
    // the line they concern.
    const int32_t line = run.diag.state().line;
    run.pragmas.line = line;
    std::string text;
    while (!r.at_end()) {
      text += static_cast<char>(r.c());
      r.advance();
    }
    bool extra = false;
    if (is_endasm_line(text, extra)) {
      run.lex.in_asm_text = false;
      // Reported here because the false below keeps the caller from checking this line.
      if (extra) warn(run, m::kPragmaNewlineExpected);
      return false;  // the line is read; the caller skips its end
    }
    // Empty lines are appended as well.
    append_asm_line(run, text, line);
    r.advance();
  }
}

}  // namespace cc
