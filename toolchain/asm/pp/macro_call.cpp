// Calls of block macros: the line's first token names the macro, the rest
// of the line gives the arguments, and the body is read in the line's
// place as a macro-call level.
#include <string>

#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

// The arguments after the macro name: separated by commas outside
// parentheses and angle brackets; angle brackets only quote, and inside
// them parentheses do not count.
std::vector<std::string> call_arguments(PpRun& pp) {
  std::vector<std::string> args;
  std::string cur;
  int parens = 0, angles = 0;
  bool started = false, after_comma = false;
  for (;;) {
    const Token& t = next_token(pp, Scan::Text);
    if (t.kind == kEnd) break;
    if (!started && t.kind == kBlank) continue;
    started = true;
    if (t.is(',') && parens == 0 && angles == 0) {
      args.push_back(std::move(cur));
      cur.clear();
      after_comma = true;
      continue;
    }
    if (t.is('<')) {
      ++angles;
      continue;
    }
    if (t.is('>') && angles > 0) {
      --angles;
      continue;
    }
    if (angles == 0 && t.is('(')) ++parens;
    if (angles == 0 && t.is(')') && parens > 0) --parens;
    if (t.kind == kBlank) {
      if (cur.empty() || cur.back() != ' ') cur += ' ';
      continue;
    }
    cur += t.text;
    after_comma = false;
  }
  // A line that ends right after a comma adds no argument.
  if (started && !(after_comma && cur.find_first_not_of(' ') == std::string::npos)) args.push_back(std::move(cur));
  return args;
}

}  // namespace

const Macro* macro_call_target(PpRun& pp) {
  // Before any block macro is defined no line is a call, and a first token
  // whose scan has nothing to report need not be scanned.
  if (!pp.macros.has_block() && starts_plainly(pp)) return nullptr;
  start_scan(pp, 0);
  const Token& t = next_token(pp, Scan::LineStart);
  if (t.kind != kName) return nullptr;
  const Macro* m = pp.macros.find(t.text);
  return m && m->kind == MacroKind::Block ? m : nullptr;
}

bool may_be_call(PpRun& pp, std::string_view s) {
  if (!pp.macros.has_block()) return false;
  const size_t i = blanks_end(s);
  if (i == s.size()) return false;
  const char c = s[i];
  // A comment before the first token: left to the full scan.
  if (c == '/') return true;
  if (!is_name_char(static_cast<unsigned char>(c))) return false;
  // The first token as the line scanner takes it. A macro of any kind
  // counts: its replacement could put a block macro's name in its place,
  // and write_plain_line writes the pending counts before it finds a name
  // to replace, which must not come before a call's markers.
  const size_t end = name_token_end(pp, s.data(), i);
  return pp.macros.find(s.substr(i, end - i)) != nullptr;
}

void expand_macro_call(PpRun& pp, const Macro& macro) {
  rewind_line_count(pp);
  start_scan(pp, 0);
  next_token(pp, Scan::LineStart);
  pp.in_directive = true;
  std::vector<std::string> args = call_arguments(pp);
  pp.in_directive = false;
  if (args.size() > macro.params.size()) {
    warning(pp, Msg::kTooManyArguments, 1, macro.name);
    args.resize(macro.params.size());
  }
  std::vector<Argument> actual;
  actual.reserve(macro.params.size());
  for (size_t i = 0; i < macro.params.size(); ++i)
    actual.push_back({macro.params[i], i < args.size() ? std::optional<std::string>(args[i]) : std::nullopt});

  const uint32_t lines = pp.statement_lines;
  pp.statement_lines = 0;
  // The call's diagnostics belong to the call line, before the expansion.
  if (!pp.expanding) write_call_marker(pp, lines);
  flush_diagnostics(pp);
  if (pp.current().kind == LevelKind::File) {
    open_expansion_file(pp);
    write_expansion_begin(pp);
  }
  push_macro_call(pp, std::move(actual), macro.body);
}

}  // namespace qasm::pp
