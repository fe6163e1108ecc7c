// #if, #ifdef, #ifndef, #elif, #else and #endif: the stack of open
// sections, the active state and the operands.
#include <string>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/chars.h"
#include "checker/cpp/classify.h"
#include "checker/cpp/conditionals.h"
#include "checker/cpp/diagnostics.h"
#include "checker/cpp/directives.h"
#include "checker/cpp/if_expression.h"
#include "checker/cpp/names.h"
#include "checker/cpp/scanner.h"
#include "checker/cpp/source_input.h"

namespace cpp {

void push_conditional(CppRun& run, const Conditional& c) {
  // The 512th open section stops the run, as the input stack does.
  if (run.open_conditionals >= kMaxConditionals) fatal(run, Fatal::kTooNested);
  // The count is raised before the store, so conditionals[open_conditionals] is the innermost
  // section and slot 0 stays unused.
  run.conditionals[++run.open_conditionals] = c;
}

namespace {

// Prints a line such as a.c:12:#if:1 under the verbose switch. #else and #endif have no value to
// show and stop after the name.
void trace(const CppRun& run, const char* name, bool with_value, bool value) {
  if (!run.sw.verbose) return;
  std::string line = run.pos.file + ':' + std::to_string(run.pos.line) + ":#" + name;
  if (with_value) line += ':' + std::to_string(value ? 1 : 0);
  line += '\n';
  print(line);
}

// `defined NAME` as 1 or 0, every other identifier as 0.
bool replace_identifiers(CppRun& run, const std::string& in, std::string& out) {
  bool ok = true;
  const char* t = in.data();
  const size_t n = in.size();
  for (size_t i = 0; i < n;) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == static_cast<unsigned char>(kNoExpand)) {
      ++i;
      continue;
    }
    if ((c == '"' || c == '\'' || (c == 'L' && i + 1 < n && (t[i + 1] == '"' || t[i + 1] == '\'')))) {
      // Literals are copied whole, or the letter in 'A' would be taken for an identifier and
      // become 0.
      const LiteralEnd e = find_literal_end(run, const_cast<char*>(t), n, i, Report::kQuiet);
      const size_t stop = e.end > i ? e.end : i + 1;
      out.append(t + i, stop - i);
      i = stop;
      continue;
    }
    if (is_digit(c) || (c == '.' && i + 1 < n && is_digit(static_cast<unsigned char>(t[i + 1])))) {
      // Numbers are copied whole for the same reason: the x1F of 0x1F and the L of 10L must not be
      // replaced.
      const size_t e = number_end(t, n, i);
      out.append(t + i, e - i);
      i = e;
      continue;
    }
    if (is_letter(c) || c == '_') {
      const size_t e = identifier_end(t, n, i);
      const std::string_view name(t + i, e - i);
      i = e;
      if (name != "defined") {
        // The blanks keep the 0 apart from its neighbours: A.5 becomes 0 and .5, not the single
        // number 0.5.
        out += " 0 ";
        continue;
      }
      const size_t p = skip_blanks(run, t, i, n);
      if (p < n && (is_letter(static_cast<unsigned char>(t[p])) || t[p] == '_' || t[p] == '$')) {
        const size_t pe = identifier_end(t, n, p);
        // A plain look-up, so testing a name with defined does not enter it in the table.
        const NameNode* node = look_up(run, std::string_view(t + p, pe - p));
        out += node && node->definition ? " 1 " : " 0 ";
        i = pe;
        continue;
      }
      error(run, key::kDefinedIdentifier);
      // The loop goes on after the error, so further misuses in the same operand are reported as
      // well.
      ok = false;
      continue;
    }
    out += t[i++];
  }
  return ok;
}

}  // namespace

// Works in three steps: macros are expanded, the identifiers that remain become numbers, and the
// result is evaluated. A failure at one step makes the operand false and the later steps are left
// out, but the section is still opened by the caller, so its #endif finds a partner.
bool evaluate_operand(CppRun& run, char* text, size_t begin, size_t end) {
  if (skip_blanks(run, text, begin, end) >= end) return false;
  // The error count before the expansion is compared with the count after it, which is how an
  // error inside expand_text is noticed. Warnings do not change it.
  const uint32_t errors = run.errors;
  run.scanning_operand = true;
  run.operand_assertions = run.sw.assertion_tests;
  std::string expanded = expand_text(run, std::string_view(text + begin, end - begin));
  // The operand flags are cleared ahead of the returns below, so that later expansions of ordinary
  // text do not run in operand mode.
  run.scanning_operand = false;
  run.operand_assertions = false;
  run.operand_abort = false;
  if (run.errors != errors) {
    give_buffer(run, std::move(expanded));
    return false;
  }
  std::string replaced = take_buffer(run);
  const bool ok = replace_identifiers(run, expanded, replaced);
  give_buffer(run, std::move(expanded));
  if (run.sw.transition || run.sw.keep_comments) remove_comment_marks(run, replaced);
  Value v;
  const bool parsed = ok && evaluate_expression(run, replaced, v);
  give_buffer(run, std::move(replaced));
  return parsed && v.v != 0;
}

void handle_if(CppRun& run, DirectiveLine& line) {
  if (!run.active) {
    // An #if inside a skipped section is pushed just to pair with its #endif. Its operand is not
    // evaluated, so it raises no errors. Taken is set to true to keep a later #elif or #else from
    // opening the section, and enclosing is false so that #endif leaves the text skipped.
    push_conditional(run, Conditional{false, Directive::kIf, true, false});
    trace(run, "if", true, false);
    return;
  }
  const bool v = evaluate_operand(run, line.text(), line.begin, line.end);
  push_conditional(run, Conditional{v, Directive::kIf, v, true});
  run.active = v;
  trace(run, "if", true, v);
}

namespace {

inline constexpr const char* kCpuNames[] = {"__COMPILER_QCC513__", "__CPU_16L__", "__CPU_16LX__", "__CPU_16F__",
                                            "__CPU_16FX__"};
inline constexpr const char* kPlainNames[] = {"__SIGNED_PLAIN_CHAR",      "__UNSIGNED_PLAIN_CHAR", "__SIGNED_PLAIN_INT_BF",
                                              "__UNSIGNED_PLAIN_CHAR_BF", "__NORMAL_BIT_ORDER",    "__REVERSE_BIT_ORDER"};

// Reports tests of the compiler's own macros. The first check matches a prefix, so a longer name
// that starts with __CPU_KQ51 counts too, while the names in the two tables must match in full.
void check_tested_name(CppRun& run, std::string_view name) {
  if (run.checks.e || run.checks.rule_6) {
    bool hit = name.substr(0, 10) == "__CPU_KQ51" && name.size() >= 10;
    for (const char* n : kCpuNames) hit = hit || name == n;
    if (hit) warning(run, key::kPredefinedMacroUsed);
  }
  if (run.checks.rules_1345) {
    for (const char* n : kPlainNames)
      if (name == n) {
        warning(run, key::kPredefinedMacroRule);
        break;
      }
  }
}

// Shared by #ifdef and #ifndef, which differ in the line that sets value from defined.
void name_test(CppRun& run, DirectiveLine& line, Directive which, const char* name) {
  if (!run.active) {
    push_conditional(run, Conditional{false, which, true, false});
    trace(run, name, true, false);
    return;
  }
  char* t = line.text();
  const size_t p = skip_blanks(run, t, line.begin, line.end);
  bool value = false;
  // Taken starts as true for a missing or invalid name: with value false, both the section and its
  // #else are then skipped. A proper name replaces it with the result of the test.
  bool taken = true;
  if (p >= line.end) {
    if (run.checks.m) warning(run, key::kEmptyNameTest);
  } else {
    const Token tok = classify(run, t, line.end, p, Report::kQuiet);
    if (tok.cls != TokenClass::kIdentifier) {
      warning(run, key::kIdentifierRequired);
    } else {
      const std::string_view tested(t + p, tok.length);
      // Unlike defined in an #if operand, the test enters a name that is not yet in the table,
      // without a definition.
      const NameNode* node = look_up_or_enter(run, tested);
      const bool defined = node->definition != nullptr;
      value = which == Directive::kIfdef ? defined : !defined;
      taken = value;
      check_tested_name(run, tested);
    }
  }
  push_conditional(run, Conditional{value, which, taken, true});
  run.active = value;
  trace(run, name, true, value);
}

}  // namespace

void handle_ifdef(CppRun& run, DirectiveLine& line) { name_test(run, line, Directive::kIfdef, "ifdef"); }
void handle_ifndef(CppRun& run, DirectiveLine& line) { name_test(run, line, Directive::kIfndef, "ifndef"); }

// Opens its section if no earlier one of the group was taken. With #if 0, #elif 1, #elif 1, the
// second line evaluates to 1 and sets taken; the third finds taken set and closes the section.
void handle_elif(CppRun& run, DirectiveLine& line) {
  if (run.open_conditionals == 0) return error(run, key::kUnexpectedElif);
  Conditional& top = run.conditionals[run.open_conditionals];
  if (top.directive == Directive::kElse) return error(run, key::kElifAfterElse);
  // The operand is not evaluated here, so a faulty expression after a taken section raises no
  // error.
  if (top.taken || !top.enclosing) {
    top.directive = Directive::kElif;
    run.active = false;
    trace(run, "elif", true, false);
    return;
  }
  const bool v = evaluate_operand(run, line.text(), line.begin, line.end);
  Conditional& now = run.conditionals[run.open_conditionals];
  now.directive = Directive::kElif;
  now.value = v;
  now.taken = v;
  run.active = v;
  trace(run, "elif", true, v);
}

void handle_else(CppRun& run, DirectiveLine& line) {
  if (skip_blanks(run, line.text(), line.begin, line.end) < line.end && run.checks.m)
    warning(run, key::kTokenAfterElse);
  trace(run, "else", false, false);
  if (run.open_conditionals == 0) return error(run, key::kUnexpectedElse);
  Conditional& top = run.conditionals[run.open_conditionals];
  // The error does not end the handler. The first #else has left taken true, so the text after a
  // second one is skipped.
  if (top.directive == Directive::kElse) error(run, key::kElseAfterElse);
  top.directive = Directive::kElse;
  if (top.taken) {
    run.active = false;
  } else {
    run.active = true;
    top.taken = true;
  }
}

void handle_endif(CppRun& run, DirectiveLine& line) {
  if (skip_blanks(run, line.text(), line.begin, line.end) < line.end && run.checks.m)
    warning(run, key::kTokenAfterEndif);
  trace(run, "endif", false, false);
  if (run.open_conditionals == 0) return error(run, key::kUnexpectedEndif);
  // Restores the state from before the section was opened, which is false for a group nested in
  // skipped text.
  run.active = run.conditionals[run.open_conditionals].enclosing;
  --run.open_conditionals;
}

}  // namespace cpp
