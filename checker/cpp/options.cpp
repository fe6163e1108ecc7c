#include "checker/cpp/options.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/diagnostics.h"
#include "checker/cpp/macros.h"
#include "checker/cpp/names.h"
#include "common/msg/banner.h"

namespace cpp {
namespace {

// A mode's row: the switches it turns on and its language macros.
struct ModeRow {
  char letter;
  char mode;
  bool traditional, transition, trigraphs_off, signed_constants, dollar, params_in_literals, newline_ends_literals,
      argument_separators, literal_tokens, assertion_tests, line_comments;
  int stdc;  // the value of __STDC__, -1 for none
  bool cplusplus;
};
inline constexpr ModeRow kModes[] = {
    //  letter mode  trad   trans  notri  signd  dollr  plit   nlend  seps   lits   asrt   lcom   stdc cplus
    {'a', 'a', false, false, false, false, false, false, false, true, true, true, false, 0, false},
    {'c', 'c', false, false, false, false, false, false, false, true, true, true, false, 1, false},
    {'p', 'p', false, false, false, false, false, false, false, true, true, true, true, -1, true},
    {'t', 't', false, true, false, true, true, true, false, true, true, true, false, 0, false},
    {'s', 's', true, true, true, true, true, true, true, false, true, true, false, -1, false},
    {'S', 's', true, true, true, true, true, true, true, false, true, false, false, -1, false},
};
static_assert(std::size(kModes) == 6);
// A letter no row has: no switch, no mode letter, __STDC__ 0.
inline constexpr ModeRow kUnknownMode = {0, '\0', false, false, false, false, false, false, false,
                                         false, false, false, false, 0, false};

enum class Kind : uint8_t {
  kLetter,    // the letter alone counts; what follows it is not looked at
  kValue,     // a value attached or in the next argument
  kWord,      // the whole argument
  kWordNext,  // the whole argument, a value in the next one
};

struct Context {
  CppRun& run;
  const std::vector<std::string>& args;
  size_t& i;
};

using Handler = void (*)(Context&, std::string_view value);

struct OptionRow {
  const char* name;  // with its dash; a letter option's first two characters
  Kind kind;
  Handler handler;
};

void drop_system_names(CppRun& run) {
  for (const char* n : {"machine", "cpu", "system"}) {
    NameNode* node = look_up_or_enter(run, n);
    node->answers.clear();
    node->definition = nullptr;
  }
}

void drop_language_names(CppRun& run) {
  drop_definition(run, "__cplusplus");
  drop_definition(run, "__STDC__");
}

std::string title_and_rights(const CppRun& run) { return msg::banner_lines(run.profile.title_line); }

inline constexpr OptionRow kOptions[] = {
    {"-A", Kind::kValue, [](Context& c, std::string_view v) {
       if (v == "-")
         drop_system_names(c.run);
       else
         command_line_definition(c.run, v, CommandLineWhat::kAssert);
     }},
    {"-B", Kind::kLetter, [](Context& c, std::string_view) { c.run.sw.line_comments = true; }},
    {"-C", Kind::kLetter, [](Context& c, std::string_view) { c.run.sw.keep_comments = true; }},
    {"-D", Kind::kValue, [](Context& c, std::string_view v) { command_line_definition(c.run, v, CommandLineWhat::kDefine); }},
    {"-E", Kind::kLetter, [](Context& c, std::string_view) { c.run.sw.to_stdout = true; }},
    {"-Hf", Kind::kValue, [](Context& c, std::string_view v) {
       c.run.sw.list_includes = true;
       c.run.list_file.assign(v);
       c.run.list_file_given = true;
     }},
    {"-H", Kind::kLetter, [](Context& c, std::string_view) { c.run.sw.list_includes = true; }},
    {"-I", Kind::kValue, [](Context& c, std::string_view v) { c.run.include_dirs.emplace_back(v); }},
    {"-P", Kind::kLetter, [](Context& c, std::string_view) { c.run.sw.line_markers = false; }},
    {"-U", Kind::kValue, [](Context&, std::string_view) {}},  // after every -D (the second pass)
    {"-V", Kind::kLetter, [](Context& c, std::string_view) { print(title_and_rights(c.run)); }},
    {"-X", Kind::kValue, [](Context&, std::string_view) {}},  // the first pass sets the mode
    {"-Y", Kind::kValue, [](Context& c, std::string_view v) { c.run.default_dirs.emplace_back(v); }},
    {"-debug", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.debug = true; }},
    {"-default", Kind::kWordNext, [](Context& c, std::string_view v) { c.run.default_files.emplace_back(v); }},
    {"-h", Kind::kValue, [](Context& c, std::string_view v) { set_check_letters(c.run, v); }},
    {"-ignorelocale", Kind::kWord, [](Context&, std::string_view) {}},  // no locale is ever set
    {"-kanji=euc", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.euc = true; }},
    {"-kanji=sjis", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.euc = false; }},
    {"-m", Kind::kLetter, [](Context& c, std::string_view) {
       const std::string& a = c.args[c.i];
       load_message_file(c.run, a.size() > 5 ? a.substr(5) : std::string());
     }},
    {"-noconstlang", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.language_read_only = false; }},
    {"-nofixphase", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.no_fix_phase = true; }},
    {"-nogettxt", Kind::kWord, [](Context&, std::string_view) {}},
    {"-notokenize", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.no_tokenize = true; }},
    {"-notrigraph", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.trigraphs_off = true; }},
    {"-once", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.include_once = true; }},
    {"-pic", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.pic = true; }},
    {"-pid", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.pid = true; }},
    {"-predefine", Kind::kWordNext, [](Context& c, std::string_view v) { c.run.predefine_files.emplace_back(v); }},
    {"-quote", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.quote_names = true; }},
    {"-senescent", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.traditional = true; }},
    {"-t", Kind::kValue, [](Context&, std::string_view) {}},
    {"-undef", Kind::kWord, [](Context& c, std::string_view) { drop_system_names(c.run); }},
    {"-undefall", Kind::kWord, [](Context& c, std::string_view) {
       drop_system_names(c.run);
       for (const char* n : {"__DATE__", "__TIME__", "__FILE__", "__LINE__"}) drop_definition(c.run, n);
       drop_language_names(c.run);
     }},
    {"-undeflang", Kind::kWord, [](Context& c, std::string_view) { drop_language_names(c.run); }},
    {"-usage", Kind::kWord, [](Context& c, std::string_view) {
       std::string text = title_and_rights(c.run);
       for (const char* l : usage_lines()) {
         text += l;
         text += '\n';
       }
       print(text);
     }},
    {"-verbose", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.verbose = true; }},
    {"-verify", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.verify = true; }},
    {"-w", Kind::kWord, [](Context& c, std::string_view) { c.run.sw.suppress_warnings = true; }},
    {"-warn", Kind::kWord, [](Context&, std::string_view) {}},
    {"-x", Kind::kLetter, [](Context&, std::string_view) {}},
};

// The row of an option argument: a word row by the whole argument, else
// a letter or value row by the character after the dash (-Hf before -H).
const OptionRow* find_option(std::string_view a) {
  for (const OptionRow& r : kOptions)
    if ((r.kind == Kind::kWord || r.kind == Kind::kWordNext) && a == r.name) return &r;
  if (a.size() >= 3 && a.substr(0, 3) == "-Hf")
    for (const OptionRow& r : kOptions)
      if (std::strcmp(r.name, "-Hf") == 0) return &r;
  for (const OptionRow& r : kOptions)
    if ((r.kind == Kind::kLetter || r.kind == Kind::kValue) && std::strlen(r.name) == 2 && a.size() >= 2 && a[1] == r.name[1])
      return &r;
  return nullptr;
}

size_t prefix_length(const OptionRow& r) { return std::strlen(r.name); }

// An argument that ends the options: one that does not start with "-", a
// lone "-", a lone "--".
bool ends_options(const std::string& a) { return a.empty() || a[0] != '-' || a == "-" || a == "--"; }

}  // namespace

const std::vector<const char*>& usage_lines() {
  static const std::vector<const char*> kLines = {
      "usage: cpp [options] [ inputfile [ outputfile ] ]",
      "options:",
      "-A[ident[(tokens)]][-] : define assertion",
      "-B : recognize C++ // comment",
      "-Dident : define ident",
      "-Dident=replacement : define ident as replacement",
      "-E : print preprecessed result for later pass",
      "-H : list included files",
      "-Idirectory : include file directory",
      "-tdirectory : specify message file directory",
      "-P : create preprecessed file named with .i postfix",
      "-Uident : undefine ident",
      "-V : print version",
      "-Xs : compatible with traditional C specification mode",
      "-Xt : transition C specification mode",
      "-Xa : standard C language specification extended mode",
      "-Xc : standard C language specification conformance mode",
      "-Xp : C++ oriented specification mode",
      "-Ydirectory : default include file directory",
      "-debug : print cpp internal debug info",
      "-default filename : include filename",
      "-ignorelocale : don't set locale",
      "-nofixphase : don't concat physical lines",
      "-notrigraph : don't replace trigraph sequence",
      "-notokenize : don't parse c preprocessor token",
      "-nogettxt : assume locale as default locale",
      "-noconstlang : make language specification predefined macro writable",
      "-once : protect same file to include twice, this option is obsolete",
      "-predefine filename : include filename",
      "-senescent : same as -Xs, this option is obsolete",
      "-undef : undefine implementation defined predefined macro",
      "-undefall : undefine all predefined identifier",
      "-undeflang : undefine language specification predefined macro",
      "-usage : print this message",
      "-verbose : print cpp internal info",
      "-verify : print cpp internal debug info",
      "-w : suppress warning",
      "-warn : print warning",
  };
  return kLines;
}

void set_mode(CppRun& run, char letter) {
  const ModeRow* row = &kUnknownMode;
  for (const ModeRow& m : kModes)
    if (m.letter == letter) row = &m;
  Switches& s = run.sw;
  s.mode = row->mode;
  s.traditional = row->traditional;
  s.transition = row->transition;
  s.trigraphs_off = row->trigraphs_off;
  s.signed_constants = row->signed_constants;
  s.dollar = row->dollar;
  s.params_in_literals = row->params_in_literals;
  s.newline_ends_literals = row->newline_ends_literals;
  s.argument_separators = row->argument_separators;
  s.literal_tokens = row->literal_tokens;
  s.assertion_tests = row->assertion_tests;
  s.line_comments = row->line_comments;
  set_language_macros(run, row->stdc, row->cplusplus);
}

void set_check_letters(CppRun& run, std::string_view l) {
  for (size_t i = 0; i < l.size(); ++i) {
    const char c = l[i];
    if (c == 'm') run.checks.m = true;
    if (c == 'e') run.checks.e = true;
    if ((c == 's' || c == 'p') && i + 1 < l.size() && l[i + 1] != ';') {
      const char d = l[++i];
      if (c == 's' && (d == '1' || d == '3' || d == '4' || d == '5')) run.checks.rules_1345 = true;
      if (c == 's' && d == '6') run.checks.rule_6 = true;
      if (c == 's' && d == '7') run.checks.rule_7 = true;
    }
  }
}

std::optional<int> analyse_options(CppRun& run, const std::vector<std::string>& args) {
  run.no_position = true;
  run.definition_source = DefinitionSource::kCommandLine;
  // The first pass: the mode letter, and values that are missing.
  char letter = 'a';
  size_t i = 0;
  for (; i < args.size() && !ends_options(args[i]); ++i) {
    const std::string& a = args[i];
    const OptionRow* r = find_option(a);
    if (!r) continue;
    const bool value_row = r->kind == Kind::kValue || r->kind == Kind::kWordNext;
    const bool attached = r->kind == Kind::kValue && a.size() > prefix_length(*r);
    std::string_view value;
    if (value_row && !attached) {
      if (i + 1 >= args.size()) {
        if (r->kind == Kind::kWordNext) continue;  // its own error in the second pass
        error(run, key::kInvalidOption, {str(a)});
        return 2;
      }
      value = args[++i];
    } else if (attached) {
      value = std::string_view(a).substr(prefix_length(*r));
    }
    if (std::strcmp(r->name, "-X") == 0) letter = value.empty() ? '\0' : value[0];
  }
  set_mode(run, letter);

  // Left to right.
  size_t end = 0;
  for (i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (ends_options(a)) break;
    const OptionRow* r = find_option(a);
    if (!r) continue;
    std::string_view value;
    if (r->kind == Kind::kValue) {
      value = a.size() > prefix_length(*r) ? std::string_view(a).substr(prefix_length(*r)) : std::string_view(args[++i]);
    } else if (r->kind == Kind::kWordNext) {
      if (i + 1 >= args.size()) {
        error(run, std::strcmp(r->name, "-default") == 0 ? key::kDefaultName : key::kPredefineName);
        continue;
      }
      value = args[++i];
    }
    Context c{run, args, i};
    r->handler(c, value);
  }
  end = i;
  if (end < args.size() && args[end] == "--") ++end;

  if (run.sw.pic) command_line_definition(run, "__PIC__=1", CommandLineWhat::kDefine);
  if (run.sw.pid) command_line_definition(run, "__PID__=1", CommandLineWhat::kDefine);
  if (run.sw.no_tokenize) run.sw.argument_separators = false;
  // -U after every -D, in order.
  for (size_t k = 0; k < args.size() && args[k] != "-"; ++k) {
    const std::string& a = args[k];
    if (ends_options(a)) break;
    const OptionRow* r = find_option(a);
    if (!r) continue;
    if (r->kind == Kind::kWordNext) {
      ++k;
      continue;
    }
    if (r->kind != Kind::kValue) continue;
    const bool attached = a.size() > prefix_length(*r);
    std::string_view value = attached ? std::string_view(a).substr(prefix_length(*r)) : std::string_view(args[k + 1]);
    if (!attached) ++k;
    if (std::strcmp(r->name, "-U") == 0) command_line_definition(run, value, CommandLineWhat::kUndefine);
  }

  // The files.
  if (end < args.size()) {
    run.input_given = args[end] != "-";
    if (run.input_given) run.input_name = args[end];
    ++end;
  }
  if (end < args.size()) {
    run.output_given = true;
    run.output_name = args[end];
  }
  run.no_position = false;
  run.definition_source = DefinitionSource::kFile;
  return std::nullopt;
}

}  // namespace cpp
