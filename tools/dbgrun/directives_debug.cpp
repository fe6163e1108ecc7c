// The program's debug information: a load, its modules, symbols and
// their declarations, expressions, source lines and addresses, the
// source search path and the current scope.
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/decl_printer.h"
#include "debugger/engine/symbols/demangle.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/paths.h"
#include "debugger/engine/text/value_text.h"
#include "debugger/engine/values/typed_values.h"
#include "debugger/engine/trace/trace_access.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/program_load.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kTextSize = 2048;
inline constexpr uint32_t kErrNoSymbol = 17;
inline constexpr uint32_t kErrCannotOpen = 515;

// The rest of the line after the directive's name, as typed.
std::string rest_of(const Words& w) {
  // Starts at 1 to skip the directive's name and puts one blank between words: ".eval", "a", "+",
  // "b" give "a + b".
  std::string s;
  for (size_t i = 1; i < w.size(); ++i) {
    if (i > 1) s += ' ';
    s += w[i];
  }
  return s;
}

const char* language_name(int language) {
  switch (language) {
    case kLanguageAsm: return "asm";
    case kLanguageC: return "C";
    case kLanguageCpp: return "C++";
    default: return "other";
  }
}

// States not named here all read "failed", so a new state needs its own case to be told apart.
const char* state_name(int state) {
  switch (state) {
    case -1: return "no-debug";
    case kNotLoaded: return "not-loaded";
    case kLoaded: return "loaded";
    default: return "failed";
  }
}

// decl | storage | location
std::string symbol_line(const SymbolInfo& info) {
  // Each printer gets its buffer's size, which bounds the text of each part to kTextSize.
  char decl[kTextSize], storage[kTextSize], location[kTextSize];
  type_print_decl(&info, decl, sizeof decl);
  type_print_storage(&info, storage, sizeof storage);
  type_print_location(&info, info.name, location, sizeof location);
  return std::string(decl) + " | " + storage + " | " + location;
}

// The address is looked at only when found, so a failed lookup does not show as address zero.
std::string hex_or_none(bool found, const deb_addr& a) { return found ? hex6(a.address) : "none"; }

Outcome list_symbols(const sym_ref& r) {
  SymbolInfo d{};
  // This call fills d as the start of the enumeration, and sym_enum_next then moves the same d
  // from symbol to symbol until it returns 0. With nothing to list the directive prints nothing
  // and still succeeds.
  if (sym_lookup_text(&d, &r) == kEnumNone) return done();
  while (sym_enum_next(&d)) say(symbol_line(d));
  return done();
}

}  // namespace

Outcome load_directive(const Words& w) {
  if (w.size() < 2 || w.size() > 3) return usage_of(w);
  uint32_t mode = 0;
  if (w.size() == 3 && !count_word(w[2], mode, 0xFF)) return usage_of(w);
  const int r = load_program(w[1].c_str(), mode);
  // The one load result that fails the line itself; other nonzero results end in done() without a
  // result line. The message passes the typed name through path_add_default_ext, since it may have
  // been typed without an extension.
  if (r == kLoadGivenUp) {
    char path[kTextSize];
    path_add_default_ext(w[1].c_str(), path, ".abs");
    return refused("load " + std::string(path) + ": the load was given up");
  }
  if (r != 0) return done();
  // Read after the load has succeeded, so that it belongs to the program just loaded.
  const deb_addr entry = sym_entry_address();
  say("load " + std::string(loaded_program_path()) + " modules=" + std::to_string(mod_count()) + " entry=" + hex6(entry.address));
  return done();
}

Outcome modules_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  // The same index serves the module's record and its load state, and is the number printed.
  for (int i = 0; i < mod_count(); ++i) {
    const dbg_module* m = dbg_module_at(static_cast<uint32_t>(i));
    say("module " + std::to_string(i) + " " + m->name + " " + language_name(m->language) + " " +
        state_name(mod_load_state(i)));
  }
  return done();
}

Outcome sym_directive(const Words& w) {
  if (w.size() != 2) return usage_of(w);
  sym_ref r{};
  if (sym_parse(w[1].c_str(), &r) != 0) return done();
  SymbolInfo d{};
  const int found = sym_lookup(&d, &r, kLookupScope, 0);
  // Freed right after the lookup, ahead of the test, so that both the found and the not-found path
  // release it.
  sym_ref_free(&r);
  // Zero means not found here, the reverse of sym_parse above, where zero is success.
  if (!found) {
    err_push_text(kErrNoSymbol, w[1].c_str());
    return done();
  }
  say(symbol_line(d));
  return done();
}

Outcome eval_directive(const Words& w) {
  if (w.size() < 2) return usage_of(w);
  EvalResult r;
  if (expr_to_value(rest_of(w).c_str(), &r) != 0) return done();
  // A structure has no value: its address stands for it.
  say(r.value_loaded || !r.has_address ? r.text : "address " + r.text);
  return done();
}

Outcome radix_directive(const Words& w) {
  uint32_t radix = 0;
  // The four values are tested one by one, since a number such as 12 could be read well and still
  // be no radix offered here.
  if (w.size() != 2 || !count_word(w[1], radix, 16) || (radix != 2 && radix != 8 && radix != 10 && radix != 16))
    return usage_of(w);
  radix_set(static_cast<int>(radix));
  say("radix " + std::to_string(radix));
  return done();
}

Outcome line_directive(const Words& w) {
  if (w.size() != 2) return usage_of(w);
  const size_t dollar = w[1].rfind('$');
  uint32_t line = 0;
  if (dollar == std::string::npos || !count_word(w[1].substr(dollar + 1), line)) return usage_of(w);
  const std::string file = w[1].substr(0, dollar);
  // pos points into `file`, which must therefore outlive both lookups. An empty name, as in "$12",
  // is passed as null.
  const SourcePosition pos{file.empty() ? nullptr : file.c_str(), line};
  deb_addr exact{}, nearest{};
  // Both lookups are made whatever the first one finds, so a line without code of its own can show
  // exact=none beside a nearest address.
  const bool e = line_to_addr(&pos, &exact, 1);
  const bool n = line_to_addr(&pos, &nearest, 0);
  say("line " + w[1] + " exact=" + hex_or_none(e, exact) + " nearest=" + hex_or_none(n, nearest));
  return done();
}

Outcome where_directive(const Words& w) {
  deb_addr a{};
  if (w.size() != 2 || !address_word(w[1], a)) return usage_of(w);
  SourcePosition pos{};
  std::string line = "where " + hex6(a.address) + " ";
  line += addr_line_info(&pos, a.address, 1) ? std::string(pos.file) + "$" + std::to_string(pos.line) : "none";
  // Asked separately from the source line, so a function can be named where the line is "none".
  // Either pointer may be null, and both cases show as "-".
  const dbg_scope* f = func_of_addr(a.address);
  line += " ";
  line += f && f->function ? f->function->name : "-";
  say(line);
  return done();
}

Outcome src_directive(const Words& w) {
  uint32_t first = 0, count = 1;
  // Source lines count from 1, so 0 is refused. A count of 0 is accepted and prints nothing.
  if (w.size() < 3 || w.size() > 4 || !count_word(w[2], first) || first == 0) return usage_of(w);
  if (w.size() == 4 && !count_word(w[3], count)) return usage_of(w);
  if (src_open(w[1].c_str()) != 0) {
    err_push_text(kErrSourceNotFound, w[1].c_str());
    return done();
  }
  for (uint32_t i = 0; i < count; ++i) {
    const char* text = src_get_line(first + i, kTextSize);
    // A null line ends the listing early without an error: a count that runs past the last line
    // gives just the lines there are.
    if (!text) break;
    // Room for the longest case: ten digits of a 32-bit number, two blanks and the end mark make
    // 13.
    char head[16];
    std::snprintf(head, sizeof head, "%5u  ", first + i);
    say(std::string(head) + text);
  }
  return done();
}

Outcome path_directive(const Words& w) {
  if (w.size() > 2) return usage_of(w);
  // Without an argument the path is only shown. After a change it is read back from the engine, so
  // the line tells what is now in force.
  if (w.size() == 2) src_path_set(w[1].c_str());
  say(std::string("path ") + src_path_get());
  return done();
}

Outcome cwd_directive(const Words& w) {
  if (w.size() != 2) return usage_of(w);
  cwd_set(w[1].c_str(), 0);
  // Printed from cwd_get and not from the word typed, to show the directory as the engine holds
  // it.
  say(std::string("cwd ") + cwd_get());
  return done();
}

Outcome scope_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  ScopeText s{};
  scope_read(&s);
  // A missing module or function name is null and shows as "-", which also keeps null out of
  // std::string.
  say(std::string("scope ") + (s.module_name ? s.module_name : "-") + " " + (s.function_name ? s.function_name : "-"));
  return done();
}

Outcome locals_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  // An all-zero reference asks for the locals; .globals differs only in setting root.
  return list_symbols(sym_ref{});
}

Outcome globals_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  sym_ref r{};
  r.root = 1;
  return list_symbols(r);
}

Outcome demangle_directive(const Words& w) {
  if (w.size() != 2) return usage_of(w);
  char out[kTextSize];
  int truncated = 0;
  size_t required = 0;
  // Only a result of 1 counts as decoded; for others `out` is not read and the typed name is shown
  // instead.
  if (cpp_demangle(w[1].c_str(), out, sizeof out, &truncated, &required) != 1) say("demangle " + w[1] + ": not an encoding");
  else say(std::string(out));
  return done();
}

}  // namespace dbgrun
