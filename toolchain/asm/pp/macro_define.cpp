// The macro table's predefined names and command-line defines, and the
// directives that define and remove macros: #DEFINE, #UNDEF, #PURGE, #SET,
// #MACRO, #REPEAT with their bodies, #ENDM, #EXITM and #LOCAL.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "common/cpuinfo/core.h"
#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

constexpr size_t kMacroRecord = 40;  // what one entry costs the constant area

void charge_entry(PpRun& pp, const Macro& m, const char* routine) {
  size_t bytes = kMacroRecord + m.name.size() + 1 + m.value.size() + 1;
  for (const auto& p : m.params) bytes += p.size() + 1;
  take_const(pp, bytes, routine);
}

Macro& predefine(PpRun& pp, const std::string& name, int builtin, std::string value = {},
                 MacroKind kind = MacroKind::Object) {
  Macro* m = pp.macros.define(kind, name);
  if (!m) m = pp.macros.find(name);
  m->builtin = builtin;
  m->builtin_text = value;
  m->value = std::move(value);
  charge_entry(pp, *m, "PIDmk_name");
  return *m;
}

bool has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

enum class ListEnd { LineEnd, Paren };

// Names separated by commas, up to the line end or a ")"; a name given
// twice (or already among taken) gets the duplicate warning and is not
// added. False after a token out of place: the error is reported and the
// line dropped.
bool read_names(PpRun& pp, ListEnd end, Msg duplicate_warning, std::vector<std::string>& names,
                const std::vector<std::string>* taken = nullptr) {
  bool expect_name = true, first = true;
  for (;;) {
    const Token& t = next_token(pp, Scan::Directive);
    if (t.kind == kEnd) {
      if (end == ListEnd::LineEnd) return true;
      error(pp, Msg::kLineEndInParentheses);
      return false;
    }
    if (end == ListEnd::Paren && t.is(')') && (first || !expect_name)) return true;
    if (expect_name && t.kind == kName) {
      if (has(names, t.text) || (taken && has(*taken, t.text))) warning(pp, duplicate_warning);
      else names.push_back(t.text);
      expect_name = false;
    } else if (!expect_name && t.is(',')) {
      expect_name = true;
    } else {
      error(pp, Msg::kPpSyntax);
      skip_to_end(pp);
      return false;
    }
    first = false;
  }
}

// The rest of a #DEFINE line from its first non-blank token: blanks and
// comments one blank each, continued lines joined directly.
std::string define_value(PpRun& pp) {
  std::string value;
  bool started = false, cut = false;
  for (;;) {
    const Token& t = next_token(pp, Scan::Text);
    if (t.kind == kEnd) break;
    if (!started && t.kind == kBlank) continue;
    started = true;
    if (cut) continue;
    if (value.size() + t.text.size() > kMaxLine) {
      warning(pp, Msg::kMacroTextTooLong);
      cut = true;
      continue;
    }
    value += t.text;
  }
  return value;
}

// Reads the body of a #MACRO or #REPEAT up to its #ENDM; nullopt when it
// could not be collected (too long, or the input ended first).
std::optional<Body> collect_body(PpRun& pp, const char* what) {
  Body body;
  int nesting = 0;
  bool too_long = false;
  const bool in_directive = pp.in_directive;
  pp.in_directive = false;  // the body's lines are only classified
  for (;;) {
    if (read_line(pp) < 0) {
      error(pp, Msg::kEndmMissing, std::string(what));
      pp.in_directive = in_directive;
      return std::nullopt;
    }
    const DirectiveRow* row = nullptr;
    if (classify(pp, &row) == LineClass::Directive) {
      if (row->type == kTypeMacro || row->type == kTypeRepeat) {
        ++nesting;
      } else if (row->type == kTypeEndm) {
        if (nesting == 0) break;
        --nesting;
      }
    }
    if (too_long) continue;
    // A comment the head line left open is no part of the body.
    if (pp.comment_prefix > 0) pp.line.erase(0, std::min(pp.comment_prefix, pp.line.size()));
    if (body.bytes + pp.line.size() + 1 >= kBodyLimit) {
      error(pp, Msg::kBodyTooLong);
      too_long = true;
      body = Body{};
      continue;
    }
    body.bytes += pp.line.size() + 1;
    body.lines.push_back(pp.line);
  }
  // The body's own comments are scanned again when it is expanded.
  pp.comment_prefix = 0;
  pp.comment_whole = false;
  pp.in_directive = in_directive;
  if (too_long) return std::nullopt;
  return body;
}

}  // namespace

void init_macros(PpRun& pp) {
  predefine(pp, "__LINE__", kLine);
  predefine(pp, "__FILE__", kFile);
  predefine(pp, "__DATE__", kDate);
  predefine(pp, "__TIME__", kTime);
  predefine(pp, "__QASM__", kQasm, "1");
  const AsmRun& run = pp.run;
  const int32_t abi = run.value(kOpt_abi);
  const bool reg_pass = abi == 2 || (run.is_set(kOpt_rp) && abi == 0);
  predefine(pp, "__REG_PASS__", kRegPass, reg_pass ? "1" : "0");
  predefine(pp, "defined", kDefined, {}, MacroKind::Function).params = {"x"};
  const std::string chip = run.cpu.chip_upper.empty() ? "KQ51300" : run.cpu.chip_upper;
  predefine(pp, "__CPU_" + chip + "__", kCpu, "1");
  const char* core = nullptr;
  switch (run.cpu.core_kind & 0xFF) {
    case cpui::kCoreF: core = "__CPU_16F__"; break;
    case cpui::kCoreLX: core = "__CPU_16LX__"; break;
    case cpui::kCoreL:
    case cpui::kCoreBase: core = "__CPU_16L__"; break;
    case cpui::kCoreFX: core = "__CPU_16FX__"; break;
    default: break;
  }
  if (core) predefine(pp, core, kCpu, "1");

  if (pp.set.no_command_defines) return;
  for (const cap::Define& d : pp.set.defines) {
    if (has(pp.set.undefines, d.name)) continue;
    std::string value = d.value.value_or("1");
    if (Macro* m = pp.macros.find(d.name)) {
      m->value = std::move(value);
      continue;
    }
    Macro* m = pp.macros.define(MacroKind::Object, d.name);
    m->value = std::move(value);
    charge_entry(pp, *m, "PIDinit");
  }
}

void on_define(PpRun& pp) {
  std::string name;
  if (!read_name(pp, name)) return;
  MacroKind kind = MacroKind::Object;
  std::vector<std::string> params;
  // A "(" right after the name, without a blank, makes a function macro.
  const size_t after = pp.tok.end;
  if (after < pp.line.size() && pp.line[after] == '(') {
    kind = MacroKind::Function;
    start_scan(pp, after + 1);
    if (!read_names(pp, ListEnd::Paren, Msg::kDuplicateParameter, params)) return;
  }
  std::string value = define_value(pp);

  if (Macro* m = pp.macros.find(name)) {
    if (m->kind != kind) {
      error(pp, Msg::kMacroRedefined, name);
      return;
    }
    if (m->value == value) return;
    error(pp, Msg::kMacroRedefined, name);
    m->value = std::move(value);
    take_const(pp, m->value.size() + 1, "PMCana_def");
    return;
  }
  Macro* m = pp.macros.define(kind, name);
  m->params = std::move(params);
  m->value = std::move(value);
  charge_entry(pp, *m, "PMCana_def");
}

void on_undef(PpRun& pp) {
  std::string name;
  if (!read_name(pp, name)) return;
  expect_end(pp);
  pp.macros.remove(name);
}

void on_purge(PpRun& pp) {
  skip_to_end(pp);
  pp.macros.remove_all_user();
}

void on_set(PpRun& pp) {
  std::string name;
  if (!read_name(pp, name)) return;
  Value v = evaluate_line(pp);
  char text[24];
  if (v.is_signed) std::snprintf(text, sizeof text, "%ld", static_cast<long>(static_cast<int32_t>(v.value)));
  else std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(v.value));
  if (Macro* m = pp.macros.find(name)) {
    // The name becomes an object macro with the value; a predefined name
    // keeps its own.
    m->value = text;
    if (m->builtin == kUser) {
      m->kind = MacroKind::Object;
      m->params.clear();
      m->body.reset();
    }
    return;
  }
  Macro* m = pp.macros.define(MacroKind::Object, name);
  m->value = text;
  charge_entry(pp, *m, "PMCana_def");
}

void on_macro(PpRun& pp) {
  if (pp.current().kind != LevelKind::File) {
    error(pp, Msg::kDirectiveNotAllowed, std::string("#macro"));
    skip_to_end(pp);
    return;
  }
  const Token& t = next_token(pp, Scan::Directive);
  if (t.kind != kName) {
    error(pp, t.kind == kEnd ? Msg::kPpNameExpected : Msg::kPpSyntax, t.kind == kEnd ? OptText(t.text) : OptText());
    skip_to_end(pp);
    return;
  }
  const std::string name = t.text;
  std::vector<std::string> params;
  if (!read_names(pp, ListEnd::LineEnd, Msg::kDuplicateParameter, params)) return;
  std::optional<Body> body = collect_body(pp, "for #macro");
  if (!body) return;
  if (pp.macros.find(name)) {
    error(pp, Msg::kMacroRedefined, name);
    return;
  }
  body->params = params;
  auto record = std::make_shared<Body>(std::move(*body));
  pp.area.take_malloc(record->bytes);
  pp.bodies.push_back(record);
  Macro* m = pp.macros.define(MacroKind::Block, name);
  m->params = std::move(params);
  m->body = record;
  charge_entry(pp, *m, "PMCmk_deftbl");
}

void on_repeat(PpRun& pp) {
  Value count = evaluate_line(pp);
  std::optional<Body> body = collect_body(pp, "for #repeat");
  if (!body || body->lines.empty() || count.value == 0) return;
  if (count.is_signed && static_cast<int32_t>(count.value) < 0) return;
  account_statement(pp);
  flush_diagnostics(pp);
  auto record = std::make_shared<const Body>(std::move(*body));
  pp.area.take_malloc(record->bytes);
  if (pp.current().kind == LevelKind::File) {
    open_expansion_file(pp);
    write_expansion_begin(pp);
  }
  push_repeat(pp, uint64_t{count.value} - 1, std::move(record));
}

void on_endm(PpRun& pp) {
  error(pp, Msg::kDirectiveNotAllowed, std::string("#endm"));
  skip_to_end(pp);
}

void on_exitm(PpRun& pp) {
  if (pp.current().kind == LevelKind::File) {
    error(pp, Msg::kDirectiveNotAllowed, std::string("#exitm"));
    return;
  }
  account_statement(pp);
  flush_diagnostics(pp);
  end_expansion(pp);
}

void on_local(PpRun& pp) {
  if (pp.current().kind != LevelKind::MacroCall) {
    error(pp, Msg::kDirectiveNotAllowed, std::string("#local"));
    skip_to_end(pp);
    return;
  }
  std::vector<std::string>& locals = pp.current().locals;
  std::vector<std::string> names;
  if (!read_names(pp, ListEnd::LineEnd, Msg::kDuplicateLocal, names, &locals)) return;
  for (auto& n : names) pp.area.take_malloc(n.size() + 1);
  locals.insert(locals.end(), names.begin(), names.end());
}

}  // namespace qasm::pp
