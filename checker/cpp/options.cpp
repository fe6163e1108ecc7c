/*
 * Turns the argument list into the state of a run by walking the options three times with one
 * table, then reads up to two file names. The first walk finds the mode letter and stops on a
 * missing value; set_mode then writes that mode's switches; the second walk runs the takes of
 * kOptions, which may change those switches; the third applies -U. The walks must step over option
 * values in the same way, or one of them would read a value as an option.
 */
#include "checker/cpp/options.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/diagnostics.h"
#include "checker/cpp/macros.h"
#include "checker/cpp/names.h"
#include "common/frame/analyser.h"
#include "common/msg/banner.h"

namespace cpp {
namespace {

// A mode's row: the switches it turns on and its language macros.
struct ModeRow {
  char letter;
  // What goes into Switches::mode. -XS gives 's' as -Xs does; the two rows differ in
  // assertion_tests alone.
  char mode;
  bool traditional, transition, trigraphs_off, signed_constants, dollar, params_in_literals, newline_ends_literals,
      argument_separators, literal_tokens, assertion_tests, line_comments;
  int stdc;  // the value of __STDC__, -1 for none
  bool cplusplus;
};
// The rows are filled by position, so a new switch needs its column in ModeRow, in each row here
// and in kUnknownMode, and a copy in set_mode.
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

// How an option takes its value, in the frame's rows: a Switch takes none,
// a String one; a joined row is found by the start of the word (the
// letter options, whose value, if any, may stand in the same word),
// another by the whole word, its value in the next argument.
using cap::Kind;

// The run and the arguments, for the options' takes.
struct OptionRun : cap::Context {
  explicit OptionRun(CppRun& r) : run(r) {}
  CppRun& run;
};
// Holds references: i is the walk's own counter and moves with it. value is a view, so a take that
// keeps it must copy it, as those that fill the run's strings do.
struct Words : cap::ArgumentSource {
  Words(const std::vector<std::string>& a, size_t& at) : args(a), i(at) {}
  const std::vector<std::string>& args;
  size_t& i;              // the option's argument
  std::string_view value;  // what it takes
};

// How an option stands in its row.
struct Form {
  Kind kind;
  bool joined;
};
// A letter option: found by its letter, what follows it in the word not
// looked at; one with a value, attached or in the next argument; a word
// option, and one whose value is the next argument.
constexpr Form kLetter{Kind::Switch, true};
constexpr Form kValued{Kind::String, true};
constexpr Form kWord{Kind::Switch, false};
constexpr Form kWordNext{Kind::String, false};

// Take is a template argument, so a lambda given here can capture nothing and reaches the run and
// the value through its two parameters.
template <auto Take>
constexpr cap::Row row(const char* name, Form form) {
  cap::Row r = cap::walked_row(name, form.kind, cap::take_handler<OptionRun, Words, Take>);
  r.joined = form.joined;
  return r;
}

// Clears both uses of each name, as predicate and as macro. The node itself stays, since buckets
// and answer lists hold pointers to nodes, and a later -A or -D can fill it again.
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

// Takes run in command-line order, so -undef removes what was set before it and a later -D can
// define the name anew. -U and -X do nothing here because the other walks handle them, but their
// rows must keep the String kind: otherwise NAME in "-U NAME" would end the options and become the
// input file.
inline constexpr cap::Row kOptions[] = {
    row<[](OptionRun& c, Words& w) {
       // Both "-A-" and "-A" followed by "-" come here; taken as a value, the lone "-" does not
       // end the options.
       if (w.value == "-")
         drop_system_names(c.run);
       else
         command_line_definition(c.run, w.value, CommandLineWhat::kAssert);
     }>("A", kValued),
    row<[](OptionRun& c, Words&) { c.run.sw.line_comments = true; }>("B", kLetter),
    row<[](OptionRun& c, Words&) { c.run.sw.keep_comments = true; }>("C", kLetter),
    row<[](OptionRun& c, Words& w) { command_line_definition(c.run, w.value, CommandLineWhat::kDefine); }>("D", kValued),
    row<[](OptionRun& c, Words&) { c.run.sw.to_stdout = true; }>("E", kLetter),
    row<[](OptionRun& c, Words& w) {
       // The flag stands beside the name because -Hf followed by an empty argument gives an empty
       // name.
       c.run.sw.list_includes = true;
       c.run.list_file.assign(w.value);
       c.run.list_file_given = true;
     }>("Hf", kValued),
    row<[](OptionRun& c, Words&) { c.run.sw.list_includes = true; }>("H", kLetter),
    row<[](OptionRun& c, Words& w) { c.run.include_dirs.emplace_back(w.value); }>("I", kValued),
    row<[](OptionRun& c, Words&) { c.run.sw.line_markers = false; }>("P", kLetter),
    row<[](OptionRun&, Words&) {}>("U", kValued),
    row<[](OptionRun& c, Words&) { print(title_and_rights(c.run)); }>("V", kLetter),
    row<[](OptionRun&, Words&) {}>("X", kValued),
    row<[](OptionRun& c, Words& w) { c.run.default_dirs.emplace_back(w.value); }>("Y", kValued),
    row<[](OptionRun& c, Words&) { c.run.sw.debug = true; }>("debug", kWord),
    row<[](OptionRun& c, Words& w) { c.run.default_files.emplace_back(w.value); }>("default", kWordNext),
    row<[](OptionRun& c, Words& w) { set_check_letters(c.run, w.value); }>("h", kValued),
    row<[](OptionRun&, Words&) {}>("ignorelocale", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.euc = true; }>("kanji=euc", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.euc = false; }>("kanji=sjis", kWord),
    row<[](OptionRun& c, Words& w) {
       // A kLetter row carries no value, so the take reads the whole word through w.i, which still
       // stands at the option. Its first five bytes are dropped; a word of five or fewer gives an
       // empty name.
       const std::string& a = w.args[w.i];
       load_message_file(c.run, a.size() > 5 ? a.substr(5) : std::string());
     }>("m", kLetter),
    row<[](OptionRun& c, Words&) { c.run.sw.language_read_only = false; }>("noconstlang", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.no_fix_phase = true; }>("nofixphase", kWord),
    row<[](OptionRun&, Words&) {}>("nogettxt", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.no_tokenize = true; }>("notokenize", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.trigraphs_off = true; }>("notrigraph", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.include_once = true; }>("once", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.pic = true; }>("pic", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.pid = true; }>("pid", kWord),
    row<[](OptionRun& c, Words& w) { c.run.predefine_files.emplace_back(w.value); }>("predefine", kWordNext),
    row<[](OptionRun& c, Words&) { c.run.sw.quote_names = true; }>("quote", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.traditional = true; }>("senescent", kWord),
    row<[](OptionRun&, Words&) {}>("t", kValued),
    row<[](OptionRun& c, Words&) { drop_system_names(c.run); }>("undef", kWord),
    row<[](OptionRun& c, Words&) {
       drop_system_names(c.run);
       for (const char* n : {"__DATE__", "__TIME__", "__FILE__", "__LINE__"}) drop_definition(c.run, n);
       drop_language_names(c.run);
     }>("undefall", kWord),
    row<[](OptionRun& c, Words&) { drop_language_names(c.run); }>("undeflang", kWord),
    row<[](OptionRun& c, Words&) {
       // The take returns to the walk like the others, so the options after -usage are still
       // handled.
       std::string text = title_and_rights(c.run);
       for (const char* l : usage_lines()) {
         text += l;
         text += '\n';
       }
       print(text);
     }>("usage", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.verbose = true; }>("verbose", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.verify = true; }>("verify", kWord),
    row<[](OptionRun& c, Words&) { c.run.sw.suppress_warnings = true; }>("w", kWord),
    row<[](OptionRun&, Words&) {}>("warn", kWord),
    row<[](OptionRun&, Words&) {}>("x", kLetter),
};

// The row of an option argument: a word row by the whole argument, else
// a letter row by the start of the argument (-Hf before -H).
const cap::Row* find_option(std::string_view a) { return cap::find_walked_row(kOptions, a.substr(1)); }

// The length of the option's name with its dash.
size_t prefix_length(const cap::Row& r) { return std::strlen(r.name) + 1; }
bool takes_value(const cap::Row& r) { return r.kind == Kind::String; }

// An argument that ends the options: one that does not start with "-", a
// lone "-", a lone "--".
bool ends_options(const std::string& a) { return a.empty() || a[0] != '-' || a == "-" || a == "--"; }

}  // namespace

// Built on the first call and kept for the life of the process. The text is independent of
// kOptions: an option added there shows up here only when a line is written for it.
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

// Assigns each switch of the row, on or off, so it must run before the second walk: called later
// it could undo -B, -notrigraph or -senescent.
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

// Flags are set and never cleared here, so several -h options add up. "ms6e" sets m, takes "s6" as
// a pair for rule_6, then sets e; in "s16" the pair is "s1" and the 6 left over does nothing.
void set_check_letters(CppRun& run, std::string_view l) {
  for (size_t i = 0; i < l.size(); ++i) {
    const char c = l[i];
    if (c == 'm') run.checks.m = true;
    if (c == 'e') run.checks.e = true;
    // The byte after s or p is consumed with it, so the e of "pe" does not set checks.e. A ";" is
    // not consumed, and at the end of the text there is no byte to read.
    if ((c == 's' || c == 'p') && i + 1 < l.size() && l[i + 1] != ';') {
      const char d = l[++i];
      if (c == 's' && (d == '1' || d == '3' || d == '4' || d == '5')) run.checks.rules_1345 = true;
      if (c == 's' && d == '6') run.checks.rule_6 = true;
      if (c == 's' && d == '7') run.checks.rule_7 = true;
    }
  }
}

std::optional<int> analyse_options(CppRun& run, const std::vector<std::string>& args) {
  // Both fields hold for the whole analysis and are set back at its end, before any file is read.
  run.no_position = true;
  run.definition_source = DefinitionSource::kCommandLine;
  // The first pass: the mode letter, and values that are missing.
  char letter = 'a';
  size_t i = 0;
  for (; i < args.size() && !ends_options(args[i]); ++i) {
    const std::string& a = args[i];
    // ends_options has already ruled out the empty argument, on which the substr(1) in find_option
    // would throw.
    const cap::Row* r = find_option(a);
    if (!r) continue;
    // "-DX=1" is longer than the prefix "-D" (2 bytes), so its value is "X=1"; a bare "-D" takes
    // the next argument.
    const bool attached = takes_value(*r) && r->joined && a.size() > prefix_length(*r);
    std::string_view value;
    if (takes_value(*r) && !attached) {
      if (i + 1 >= args.size()) {
        if (!r->joined) continue;  // its own error in the second pass
        // Reached by a bare "-D" or "-I" at the end of the line, for example. The return comes
        // before set_mode and the takes, so no option has had an effect yet.
        error(run, key::kInvalidOption, {str(a)});
        return 2;
      }
      // Moving i past the value keeps "-D -Xs" from selecting a mode: there "-Xs" is what -D
      // takes.
      value = args[++i];
    } else if (attached) {
      value = std::string_view(a).substr(prefix_length(*r));
    }
    // The first byte alone counts, and a later -X overwrites an earlier one. An empty value gives
    // '\0', which no row has, so set_mode falls back to kUnknownMode.
    if (std::strcmp(r->name, "X") == 0) letter = value.empty() ? '\0' : value[0];
  }
  set_mode(run, letter);

  // Left to right.
  size_t end = 0;
  OptionRun context(run);
  for (i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (ends_options(a)) break;
    const cap::Row* r = find_option(a);
    if (!r) continue;
    Words words(args, i);
    if (takes_value(*r) && r->joined) {
      // args[++i] exists because the first walk returned 2 for a joined option without its value.
      // words.i refers to i, so it now stands at the value.
      words.value = a.size() > prefix_length(*r) ? std::string_view(a).substr(prefix_length(*r)) : std::string_view(args[++i]);
    } else if (takes_value(*r)) {
      if (i + 1 >= args.size()) {
        // Unlike a missing joined value, this is reported and the analysis goes on; the option was
        // the last argument, so the walk ends here.
        error(run, std::strcmp(r->name, "default") == 0 ? key::kDefaultName : key::kPredefineName);
        continue;
      }
      words.value = args[++i];
    }
    r->handler(cap::Item(*r, words), context);
  }
  // The index of the first argument that is no option, or args.size(). A "--" is stepped over, so
  // a file name after it may start with "-"; a lone "-" is left to be read as the input.
  end = i;
  if (end < args.size() && args[end] == "--") ++end;

  // Done after the walk and before the -U pass, so -U__PIC__ takes the name away wherever -pic
  // stands.
  if (run.sw.pic) command_line_definition(run, "__PIC__=1", CommandLineWhat::kDefine);
  if (run.sw.pid) command_line_definition(run, "__PID__=1", CommandLineWhat::kDefine);
  // Must follow set_mode, whose row may have turned the separators on.
  if (run.sw.no_tokenize) run.sw.argument_separators = false;
  // -U after every -D, in order.
  for (size_t k = 0; k < args.size() && args[k] != "-"; ++k) {
    const std::string& a = args[k];
    if (ends_options(a)) break;
    const cap::Row* r = find_option(a);
    if (!r || !takes_value(*r)) continue;
    if (!r->joined) {
      // Steps over the file name of -default or -predefine. If it is missing, k passes the end and
      // the loop stops.
      ++k;
      continue;
    }
    const bool attached = a.size() > prefix_length(*r);
    // The first walk has made sure that args[k + 1] exists for a joined option with nothing
    // attached.
    std::string_view value = attached ? std::string_view(a).substr(prefix_length(*r)) : std::string_view(args[k + 1]);
    if (!attached) ++k;
    if (std::strcmp(r->name, "U") == 0) command_line_definition(run, value, CommandLineWhat::kUndefine);
  }

  // The files.
  if (end < args.size()) {
    // "-" stands for standard input and leaves input_name as it was; the next argument can still
    // name the output.
    run.input_given = args[end] != "-";
    if (run.input_given) run.input_name = args[end];
    ++end;
  }
  // Arguments after the output name are not looked at. Options are not recognized here either: in
  // "a.c -C" the "-C" is the output name.
  if (end < args.size()) {
    run.output_given = true;
    run.output_name = args[end];
  }
  run.no_position = false;
  run.definition_source = DefinitionSource::kFile;
  return std::nullopt;
}

}  // namespace cpp
