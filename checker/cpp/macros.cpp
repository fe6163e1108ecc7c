/*
 * Turns the text of #define and #undef lines, command-line definitions and the built-in names into
 * Definition records that name nodes point at. define_macro reads the name and parameters, trims
 * the replacement, then has it normalised and scanned for references, or under the traditional
 * semantics scanned as it stands. References are offsets into the stored replacement, so that text
 * must not change once they are built. Records are added to run.definitions and not removed here;
 * undefining or redefining only changes the node's pointer. The built-ins skip the parsing and the
 * checks that protect reserved and predefined names.
 */
#include "checker/cpp/macros.h"

#include <cstdio>
#include <string>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/chars.h"
#include "checker/cpp/classify.h"
#include "checker/cpp/diagnostics.h"
#include "checker/cpp/directives.h"
#include "checker/cpp/names.h"
#include "platform/clock.h"

namespace cpp {
namespace {

// Parameter names are unique by the time the references are built, since define_macro rejects
// duplicates through this same search; -1 means not a parameter.
int param_index(const Definition& d, std::string_view name) {
  for (size_t i = 0; i < d.params.size(); ++i)
    if (d.params[i] == name) return static_cast<int>(i);
  return -1;
}

bool blank_at(const CppRun& run, const char* text, size_t i, size_t end) { return i < end && blank_length(run, text, i, end) > 0; }

// Outside the traditional semantics: blank runs made one blank, literals
// whole, `##` (and under the transition rules a comment between two
// tokens) made the paste mark without its blanks, all between two
// separators.
std::string prepare_replacement(CppRun& run, char* text, size_t begin, size_t stop) {
  // The leading separator puts the first real byte at index 1, which build_refs relies on to spot
  // a paste at the start.
  std::string rep(1, kSeparator);
  bool blank = false;
  size_t i = begin;
  while (i < stop) {
    const char c = text[i];
    if (const size_t b = blank_length(run, text, i, stop)) {
      // A comment pastes only when it touches a token on both sides: with x and y around it and no
      // blanks it becomes the paste mark, while a blank on either side makes it an ordinary blank.
      const bool joins = run.sw.transition && c == kCommentMark && i > begin && !blank_at(run, text, i - 1, stop) &&
                         i + b < stop && !blank_at(run, text, i + b, stop);
      if (joins) {
        rep += kPaste;
        blank = false;
      } else {
        blank = true;
      }
      i += b;
      continue;
    }
    if (c == '#' && i + 1 < stop && text[i + 1] == '#') {
      // Clearing the pending blank and skipping those after the operator leaves the mark touching
      // both operands. Thus "a  ## b + c" is stored as a, mark, b, blank, +, blank, c between the
      // separators.
      rep += kPaste;
      blank = false;
      i = skip_blanks(run, text, i + 2, stop);
      continue;
    }
    // A blank is held back until a token follows it, so none is stored at either end of the
    // replacement or beside a paste mark.
    if (blank && rep.back() != kPaste && rep.size() > 1) rep += ' ';
    blank = false;
    const Token t = classify(run, text, stop, i, Report::kQuiet);
    // A token of length zero still advances one byte, or the loop would not end.
    const size_t n = t.length ? t.length : 1;
    rep.append(text + i, n);
    i += n;
  }
  rep += kSeparator;
  return rep;
}

// Records parameter names inside one literal of rep. begin is the opening quote, after any L
// prefix, and end is just past the literal; offsets stay relative to the whole replacement.
void add_literal_refs(const CppRun& run, Definition& d, const std::string& rep, size_t begin, size_t end) {
  for (size_t i = begin + 1; i < end;) {
    const unsigned char c = static_cast<unsigned char>(rep[i]);
    if (run.sw.traditional && c == '\\') {
      i += 2;
      continue;
    }
    if (is_letter(c) || c == '_') {
      const size_t e = identifier_end(rep.data(), end, i);
      const int p = param_index(d, std::string_view(rep.data() + i, e - i));
      if (p >= 0) d.refs.push_back(Ref{p, 0, e - i, i, false, RefKind::kInLiteral, false, false});
      i = e;
      continue;
    }
    ++i;
  }
}

// The references of a prepared replacement; false (after its error) when
// the definition is refused.
bool build_refs(CppRun& run, Definition& d) {
  std::string& rep = d.replacement;
  const size_t n = rep.size();
  for (size_t i = 0; i < n;) {
    const char c = rep[i];
    if (c == kPaste) {
      // Index 0 and index n - 1 are separators, so a mark at 1 has no left operand and one at n -
      // 2 no right operand. For "x ##" the text is separator, x, mark, separator: n is 4 and the
      // mark is at 2.
      if (i == 1) {
        error(run, key::kPasteAtStart);
        return false;
      }
      if (i + 2 == n) {
        error(run, key::kPasteAtEnd);
        return false;
      }
      d.refs.push_back(Ref{0, 0, 1, i, false, RefKind::kPasteOperator, false, false});
      ++i;
      continue;
    }
    if (c == '#' && d.function_like) {
      size_t j = i + 1;
      // One test is enough because prepare_replacement has already reduced a run of blanks to one.
      if (j < n && rep[j] == ' ') ++j;
      if (j + 1 >= n) {  // only the closing separator: ordinary text
        ++i;
        continue;
      }
      const Token t = classify(run, rep.data(), n, j, Report::kQuiet);
      if (t.cls != TokenClass::kIdentifier) {
        error(run, key::kStringizeNoIdentifier);
        return false;
      }
      const int p = param_index(d, std::string_view(rep.data() + j, t.length));
      if (p < 0) {
        error(run, key::kStringizeNoParameter);
        return false;
      }
      // The reference covers everything from the # to the end of the name, so both are replaced
      // together. For "# x" at index 1, j is 3 and the length is 3 + 1 - 1 = 3.
      d.refs.push_back(Ref{p, 0, j + t.length - i, i, true, RefKind::kParameter, false, false});
      i = j + t.length;
      continue;
    }
    const Token t = classify(run, rep.data(), n, i, Report::kQuiet);
    const size_t len = t.length ? t.length : 1;
    if (t.cls == TokenClass::kIdentifier && d.function_like) {
      const int p = param_index(d, std::string_view(rep.data() + i, len));
      if (p >= 0) d.refs.push_back(Ref{p, 0, len, i, false, RefKind::kParameter, false, false});
    } else if (t.cls == TokenClass::kLiteral && run.sw.transition && d.function_like) {
      add_literal_refs(run, d, rep, i + (rep[i] == 'L' ? 1 : 0), i + len);
    }
    i += len;
  }
  // Neighbours are examined in a second pass over the finished list. Looking one byte to each side
  // works only because no blank is stored next to a paste mark. A stringized parameter gets the
  // flags too but keeps its kind.
  for (Ref& r : d.refs) {
    if (r.kind == RefKind::kPasteOperator || r.kind == RefKind::kInLiteral) continue;
    r.paste_follows = r.offset + r.length < n && rep[r.offset + r.length] == kPaste;
    r.paste_precedes = r.offset > 0 && rep[r.offset - 1] == kPaste;
    if ((r.paste_follows || r.paste_precedes) && !r.stringize) r.kind = RefKind::kPasteOperand;
  }
  return true;
}

// The traditional semantics: every parameter name is a reference, inside
// literals too.
void build_traditional_refs(CppRun& run, Definition& d) {
  const std::string& rep = d.replacement;
  const size_t n = rep.size();
  // Holds the open quote character, or 0 outside a literal. The other kind of quote inside a
  // literal is plain text, and a backslash skips the byte after it, so an escaped quote does not
  // close the literal.
  char quote = 0;
  for (size_t i = 0; i < n;) {
    const unsigned char c = static_cast<unsigned char>(rep[i]);
    if (quote) {
      if (c == '\\') {
        i += 2;
        continue;
      }
      if (c == static_cast<unsigned char>(quote)) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = static_cast<char>(c);
      ++i;
      continue;
    }
    if (is_letter(c) || c == '_' || c == '$') {
      const size_t e = identifier_end(rep.data(), n, i);
      // An object-like macro has no parameters, so its scan adds no references.
      const int p = d.function_like ? param_index(d, std::string_view(rep.data() + i, e - i)) : -1;
      if (p >= 0) d.refs.push_back(Ref{p, 0, e - i, i, false, quote ? RefKind::kInLiteral : RefKind::kParameter, false, false});
      i = e;
      continue;
    }
    ++i;
  }
  (void)run;
}

// Sets the count of literal bytes between the end of the previous reference and the start of this
// one. The references must be in ascending order without overlap, as the left-to-right scans leave
// them, or the unsigned subtraction wraps. For x+y after a separator, the offsets 1 and 3 give 1
// and 1.
void fill_before(Definition& d) {
  size_t at = 0;
  for (Ref& r : d.refs) {
    r.before = r.offset - at;
    at = r.offset + r.length;
  }
}

// Ordinary macros and names without a definition may be redefined. Of the predefined kinds only
// the two language macros may, and only while language_read_only is off; reserved names never.
bool replaceable(const CppRun& run, const NameNode& n) {
  if (n.reserved) return false;
  if (!n.definition || n.definition->kind == MacroKind::kOrdinary) return true;
  const MacroKind k = n.definition->kind;
  return !run.sw.language_read_only && (k == MacroKind::kStdc || k == MacroKind::kCplusplus);
}

void trace_definition(const CppRun& run, const NameNode& n, const Definition& d) {
  std::string line = run.pos.file + ':' + std::to_string(run.pos.line) + ":#define " + n.name;
  if (d.function_like) {
    line += '(';
    for (size_t i = 0; i < d.params.size(); ++i) {
      if (i) line += ", ";
      line += d.params[i];
    }
    line += ')';
  }
  line += "  ";
  // The debug form prints the replacement with its separators, so the printed length and indexes
  // match the stored text; the plain form leaves the separators out.
  if (run.sw.debug) {
    line += d.replacement;
    line += "\n#\treplacement length " + std::to_string(d.replacement.size()) + '\n';
    for (const Ref& r : d.refs) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "#\tparamref: argno:%d len:%zu before:%zu index:%zu string:%d refop:%d\n", r.param,
                    r.length, r.before, r.offset, r.stringize ? 1 : 0, static_cast<int>(r.kind));
      line += buf;
    }
  } else {
    for (char c : d.replacement)
      if (c != kSeparator) line += c;
  }
  line += '\n';
  print(line);
}

// The name a #define or #undef line gives, entered in the table; p is
// left after it. Null after the error when there is none.
NameNode* macro_name(CppRun& run, char* text, size_t& p, size_t end) {
  p = skip_blanks(run, text, p, end);
  if (p >= end) {
    error(run, key::kEmptyMacroName);
    return nullptr;
  }
  const Token t = classify(run, text, end, p, Report::kQuiet);
  if (t.cls != TokenClass::kIdentifier) {
    error(run, key::kIdentifierRequired);
    return nullptr;
  }
  // The name is entered even for an #undef of an unknown macro or a #define refused later; such a
  // node simply has no definition.
  NameNode* node = look_up_or_enter(run, std::string_view(text + p, t.length));
  p += t.length;
  return node;
}

}  // namespace

// Compares the stored replacements, so outside the traditional semantics the amount of blank space
// does not matter but its presence does: "a  + b" equals "a + b" and differs from "a+b". Parameter
// names must match too.
bool same_definition(const Definition& a, const Definition& b) {
  return a.function_like == b.function_like && a.params == b.params && a.replacement == b.replacement;
}

// The node is touched only at the end, so a definition refused on the way leaves the earlier one
// in force.
void define_macro(CppRun& run, char* text, size_t p, size_t end) {
  NameNode* node = macro_name(run, text, p, end);
  if (!node) return;
  if (!replaceable(run, *node)) {
    if (run.checks.m) warning(run, key::kCannotDefine, {str(node->name)});
    return;
  }
  Definition d;
  // The parenthesis must follow the name directly, so blanks are not skipped first: "F(x)" takes a
  // parameter, while "F (x)" is object-like with the replacement "(x)".
  if (p < end && text[p] == '(') {
    d.function_like = true;
    ++p;
    for (;;) {
      p = skip_blanks(run, text, p, end);
      // Accepts an empty list, which leaves function_like set with no parameters.
      if (p < end && text[p] == ')' && d.params.empty()) {
        ++p;
        break;
      }
      if (p >= end || !starts_identifier(run, text, end, p)) return error(run, key::kInvalidParameter);
      const size_t e = identifier_end(text, end, p);
      const std::string_view name(text + p, e - p);
      if (param_index(d, name) >= 0) return error(run, key::kDuplicateParameter);
      d.params.emplace_back(name);
      p = skip_blanks(run, text, e, end);
      if (p < end && text[p] == ',') {
        p = skip_blanks(run, text, p + 1, end);
        if (p < end && text[p] == ')') {
          // A comma before the closing parenthesis is reported, but the definition goes on with
          // the parameters read so far, unlike the other errors here, which abandon it.
          error(run, key::kParameterExpected);
          ++p;
          break;
        }
        continue;
      }
      if (p < end && text[p] == ')') {
        ++p;
        break;
      }
      return error(run, key::kParameterSyntax);
    }
  }
  // The replacement: the rest of the line without its blanks at either end.
  size_t begin = skip_blanks(run, text, p, end);
  size_t stop = begin;
  // stop moves only past tokens, so trailing blanks fall outside the range. Stepping by whole
  // tokens keeps blanks inside a literal from being taken for separate ones. For "a b  " it goes
  // to 1, then 3, and stays there.
  for (size_t i = begin; i < end;) {
    const size_t b = blank_length(run, text, i, end);
    if (b) {
      i += b;
      continue;
    }
    const Token tk = classify(run, text, end, i, Report::kQuiet);
    i += tk.length ? tk.length : 1;
    stop = i;
  }
  if (run.sw.traditional) {
    d.replacement.assign(text + begin, stop - begin);
    build_traditional_refs(run, d);
  } else {
    d.replacement = prepare_replacement(run, text, begin, stop);
    if (!build_refs(run, d)) return;
  }
  fill_before(d);
  d.source = run.definition_source;
  d.file = run.pos.file;
  d.line = run.pos.line;
  // A differing redefinition only draws a warning and still takes effect. The earlier place is
  // named only for definitions that came from a file.
  if (node->definition && !same_definition(*node->definition, d) && run.checks.m) {
    warning(run, key::kRedefined, {str(node->name)});
    if (node->definition->source == DefinitionSource::kFile)
      warning(run, key::kPreviousDefinition, {str(node->definition->file), num(node->definition->line)});
  }
  // The node keeps the address of the new element, so run.definitions must be a container whose
  // elements stay put as it grows. d is moved from here, hence the trace reads through the node.
  node->definition = &run.definitions.emplace_back(std::move(d));
  if (run.sw.verbose) trace_definition(run, *node, *node->definition);
}

void undefine_macro(CppRun& run, char* text, size_t p, size_t end) {
  NameNode* node = macro_name(run, text, p, end);
  if (!node) return;
  // Extra text after the name draws a warning at most; the macro is still undefined.
  if (skip_blanks(run, text, p, end) < end && run.checks.m) warning(run, key::kTokenAfterUndef);
  // Same rule as replaceable: a name with no definition passes, and clearing it again does no
  // harm.
  bool allowed = !node->reserved;
  if (allowed && node->definition && node->definition->kind != MacroKind::kOrdinary) {
    const MacroKind k = node->definition->kind;
    allowed = !run.sw.language_read_only && (k == MacroKind::kStdc || k == MacroKind::kCplusplus);
  }
  if (!allowed) {
    if (run.checks.m) warning(run, key::kCannotUndefine, {str(node->name)});
    return;
  }
  node->definition = nullptr;
  if (run.sw.verbose) print(run.pos.file + ':' + std::to_string(run.pos.line) + ":#undef:" + node->name + '\n');
}

void handle_define(CppRun& run, DirectiveLine& line) {
  // In a skipped group the line is not parsed at all, so it gives no errors and enters no name.
  if (!run.active) return;
  define_macro(run, line.text(), line.begin, line.end);
}

void handle_undef(CppRun& run, DirectiveLine& line) {
  if (!run.active) return;
  undefine_macro(run, line.text(), line.begin, line.end);
}

namespace {

// Installs the definition without asking replaceable, so it overrides whatever the name had. The
// returned reference is the stored record itself.
Definition& builtin(CppRun& run, std::string_view name, MacroKind kind, std::string replacement) {
  Definition& d = run.definitions.emplace_back();
  d.kind = kind;
  d.replacement = std::move(replacement);
  d.source = DefinitionSource::kBuiltIn;
  look_up_or_enter(run, name)->definition = &d;
  return d;
}

// Gives fixed text the same framing that prepare_replacement gives a parsed replacement.
std::string separated(std::string s) { return std::string(1, kSeparator) + s + kSeparator; }

}  // namespace

void enter_builtins(CppRun& run) {
  run.defined_name = look_up_or_enter(run, "defined");
  // Reserving the name makes both define_macro and undefine_macro refuse it.
  run.defined_name->reserved = true;
  for (const char* n : {"machine", "cpu", "system"}) look_up_or_enter(run, n);
  // "Thu Jan  1 09:00:00 1970": the date and time fixed at the start.
  const std::time_t now = std::time(nullptr);
  const std::string t = now == static_cast<std::time_t>(-1) ? std::string() : plat::ctime_text(now);
  if (t.size() >= 24) {
    // Columns 4 to 10 are month and day with the blank after them, and the year starts at 20,
    // giving "Jan  1 1970"; columns 11 to 18 give "09:00:00". When the time is unavailable an
    // error is reported and the macros are still entered.
    run.date_text = t.substr(4, 7) + t.substr(20);
    run.time_text = t.substr(11, 8);
  } else {
    error(run, key::kNoTime);
  }
  builtin(run, "__DATE__", MacroKind::kDate, separated('"' + run.date_text + '"'));
  builtin(run, "__TIME__", MacroKind::kTime, separated('"' + run.time_text + '"'));
  // These three store no text, not even separators; the kind is all that tells them apart.
  builtin(run, "__FILE__", MacroKind::kFile, "");
  builtin(run, "__LINE__", MacroKind::kLine, "");
  builtin(run, "__TIMESTAMP__", MacroKind::kTimestamp, "");
}

void set_language_macros(CppRun& run, int stdc, bool cplusplus) {
  NameNode* s = look_up_or_enter(run, "__STDC__");
  NameNode* c = look_up_or_enter(run, "__cplusplus");
  // Both are cleared first, so the function can be called again to switch language. A negative
  // stdc leaves __STDC__ undefined, whereas 0 defines it as 0.
  s->definition = nullptr;
  c->definition = nullptr;
  if (stdc >= 0) builtin(run, "__STDC__", MacroKind::kStdc, separated(std::to_string(stdc)));
  if (cplusplus) builtin(run, "__cplusplus", MacroKind::kCplusplus, separated("1"));
}

// Removes a definition silently and without the protection checks; look_up rather than
// look_up_or_enter avoids adding an unknown name.
void drop_definition(CppRun& run, std::string_view name) {
  if (NameNode* n = look_up(run, name)) n->definition = nullptr;
}

void command_line_definition(CppRun& run, std::string_view given, CommandLineWhat what) {
  if (given.empty()) return;
  std::string text(given);
  if (what == CommandLineWhat::kDefine) {
    size_t i = 0;
    while (i < text.size() && is_identifier_char(static_cast<unsigned char>(text[i]))) ++i;
    // A bare name gets the value 1, and an = straight after the name becomes the blank that ends
    // it: "N" turns into "N 1", "N=3" into "N 3", and "N=" leaves an empty replacement.
    if (i == text.size()) {
      text += " 1";
    } else if (text[i] == '=') {
      text[i] = ' ';
    }
  }
  // The text as the rest of a directive line: marker bytes are blanks, as
  // a source's are when it is read.
  for (char& c : text)
    if (c >= 1 && c <= 5) c = ' ';
  text += '\n';
  // end is the index of the added newline, which lies outside the parsed range but is still a
  // readable byte: "N 3" plus newline has size 4 and end 3.
  const size_t end = text.size() - 1;
  static constexpr const char* kNames[] = {"define", "undef", "assert"};
  // The enum value is the index, so CommandLineWhat must number define, undef and assert as 0, 1
  // and 2.
  run.directive_name = kNames[static_cast<int>(what)];
  switch (what) {
    // Calls the working functions directly rather than the handlers, so run.active has no say
    // here.
    case CommandLineWhat::kDefine: define_macro(run, text.data(), 0, end); break;
    case CommandLineWhat::kUndefine: undefine_macro(run, text.data(), 0, end); break;
    case CommandLineWhat::kAssert: {
      // handle_assert wants a directive line, so a temporary level is wrapped around the local
      // text. It only points at that text and both end with this call, so nothing may hold on to
      // them afterwards.
      Level scratch;
      scratch.text = text.data();
      scratch.length = text.size();
      DirectiveLine line{scratch, 0, end, false, end};
      handle_assert(run, line);
      break;
    }
  }
}

}  // namespace cpp
