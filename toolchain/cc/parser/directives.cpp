#include "toolchain/cc/parser/directives.h"

#include <algorithm>

#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/lexer/directive_reader.h"
#include "toolchain/cc/parser/lexer/lexer.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The kinds of the statement nodes that a marker leaves inside a function, the first for flag '1'
// and the second for flag '2'.
constexpr uint8_t kNodeInc1 = 116, kNodeInc2 = 117;

// No file means that the marker keeps the current name. The flag holds the character itself, '1'
// and not 1, and -1 when there is none.
struct LineMarker {
  uint32_t line = 0;
  std::optional<std::string> file;
  int flag = -1;
};

// `# 25 "a.c" 1` or `#line 25`: the reader stands on the first digit.
LineMarker read_line_marker(DirectiveReader& r, FrontRun& run) {
  LineMarker marker;
  uint64_t line = 0;
  bool too_large = false;
  while (r.at_digit()) {
    line = line * 10 + static_cast<uint64_t>(r.c() - '0');
    if (line > UINT32_MAX) {
      too_large = true;
      line &= UINT32_MAX;
    }
    r.advance();
  }
  if (too_large) warn(run, m::kLineNumberTooLarge);
  marker.line = static_cast<uint32_t>(line);
  r.skip_blanks();
  if (r.c() == '"') {
    // The last double quote on the line closes the name, so a name may
    // hold quotes of its own.
    r.advance();
    std::string rest = r.read_rest_of_line();
    const size_t close = rest.rfind('"');
    if (close == std::string::npos) {
      warn(run, m::kUnterminatedFilename);
      marker.file = rest.substr(0, rest.find('\0'));
      return marker;
    }
    marker.file = rest.substr(0, close);
    // A name is a C string to every later user.
    if (const size_t nul = marker.file->find('\0'); nul != std::string::npos) marker.file->resize(nul);
    // For `# 25 "a.c" 1` rest is `a.c" 1`: the quote is at 3, the scan starts at 4 and the flag is
    // found at 5. Further text only draws a warning, and the marker still applies.
    size_t i = close + 1;
    auto blank = [&](size_t k) { return k < rest.size() && is_blank(static_cast<unsigned char>(rest[k])); };
    while (blank(i)) ++i;
    if (i < rest.size()) {
      marker.flag = static_cast<unsigned char>(rest[i++]);
      while (blank(i)) ++i;
      if (i < rest.size()) warn(run, m::kNewlineExpected);
    }
    return marker;
  }
  if (!r.at_end()) {
    marker.flag = r.c();
    r.advance();
    if (!r.only_blanks_left()) warn(run, m::kNewlineExpected);
  }
  r.skip_line();
  return marker;
}

// Takes effect once the marker's own line has ended: its diagnostics
// stand at the marker, and the next line gets the number.
void apply_line_marker(FrontRun& run, const LineMarker& marker) {
  DiagState& d = run.diag.state();
  PragmaState& p = run.pragmas;
  if (marker.file) {
    if (!p.module_name) p.module_name = *marker.file;
    // Elements of a std::set do not move, so the pointer stays good while later markers add names.
    p.current_file = p.file_names.insert(*marker.file).first->c_str();
    source_file_record(run, p.current_file);
    d.file = *marker.file;
  }
  d.line = static_cast<int32_t>(marker.line);
  if ((marker.flag == '1' || marker.flag == '2') && run.trees.stmts.in_function && run.trees.pools) {
    TreeNode* node = node_make(run.trees, marker.flag == '1' ? kNodeInc1 : kNodeInc2, nullptr, nullptr, nullptr);
    stmt_set_position(node, stable_file_name(run), d.line);
    stmt_append(run.trees, node);
  }
}

void ident_directive(DirectiveReader& r, FrontRun& run) {
  // Only a warning: the string is still recorded below.
  if (preset_in_force(run, 'C')) warn(run, m::kIdentUsed);
  r.skip_blanks();
  std::optional<std::string> text;
  if (r.c() == '"') text = r.read_string();
  if (!text) {
    warn(run, m::kIdentString);
    return;
  }
  run.pragmas.idents.push_back(std::move(*text));
}

void pragma_directive(DirectiveReader& r, FrontRun& run) {
  r.skip_blanks();
  if (!r.at_ident_start()) {
    warn(run, m::kUnknownPragma);
    return;
  }
  const std::string word = r.read_ident();
  const PragmaRow* row = find_pragma(word);
  // Reached only when the table has no row for endasm and the profile does not read asm blocks;
  // the word then just ends the block.
  if (!row && word == "endasm" && !run.profile.asm_block_read) {
    run.pragmas.asm_block = false;
    if (!r.only_blanks_left()) warn(run, m::kPragmaNewlineExpected);
    return;
  }
  if (!row) {
    if (check_site(run, CheckSite::kUnknownPragmaWord, word)) return;
    if (run.sw.warning_group(2)) warn(run, m::kPragmaUnknownWord, {word});
    return;
  }
  // A handler that returns false gets no check for trailing text.
  if (row->handler(r) && !r.only_blanks_left())
    warn(run, m::kPragmaNewlineExpected);
}

}  // namespace

const char* stable_file_name(FrontRun& run) {
  PragmaState& p = run.pragmas;
  const std::optional<std::string>& file = run.diag.state().file;
  if (!file) return nullptr;
  // Compared by content, so the set is searched only when the file has changed. An equal name
  // gives back the pointer handed out before.
  if (!p.current_file || *file != p.current_file) p.current_file = p.file_names.insert(*file).first->c_str();
  return p.current_file;
}

void directive_line(FrontRun& run) {
  DirectiveReader r(run);
  PragmaState& p = run.pragmas;
  p.current = '#';
  p.line = run.diag.state().line;
  p.in_directive = true;
  // Clears the flag on each way out, including the early returns for line markers.
  struct Done {
    PragmaState& p;
    ~Done() { p.in_directive = false; }
  } done{p};
  r.advance();
  r.skip_blanks();
  if (r.at_digit()) {
    // The marker is read to the end of its line before it is applied, so its own warnings still
    // carry the old position.
    apply_line_marker(run, read_line_marker(r, run));
    return;
  }
  std::string word;
  if (r.at_ident_start()) word = r.read_ident();
  if (word == "line") {
    r.skip_blanks();
    if (r.at_digit()) {
      apply_line_marker(run, read_line_marker(r, run));
      return;
    }
    warn(run, m::kLineDigitRequired);
  } else if (word == "ident") {
    ident_directive(r, run);
  } else if (word == "pragma") {
    // A lone `#` and `#error` are passed over without a warning.
    pragma_directive(r, run);
  } else if (word != "error" && !(word.empty() && r.at_end())) {
    warn(run, m::kUnknownDirective);
  }
  r.skip_line();
}

uint32_t read_pragma_number(FrontRun& run, bool& valid) {
  DirectiveReader r(run);
  const PragmaNumber n = read_number(r);
  valid = n.valid;
  return n.value;
}

FunctionAttributes take_function_attributes(PragmaState& pragmas) {
  FunctionAttributes a = pragmas.attributes;
  // Cleared after the copy: this definition gets no_save and the next does not, while the bank,
  // level and other attributes stay in force.
  pragmas.attributes.no_save = false;
  return a;
}

void end_of_unit_checks(FrontRun& run) {
  std::vector<SectionRequest>& list = run.pragmas.sections;
  // Placed in front in their given order. This must run once per unit, as a second call would
  // insert them again.
  list.insert(list.begin(), run.opt.sections.begin(), run.opt.sections.end());
  check_vector_requests(run);
  check_open_attributes(run);
}

}  // namespace cc
