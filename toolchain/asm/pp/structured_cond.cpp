// The conditions of the structured statements: terms, flag forms,
// operators and the branches that test them.
#include <cstdio>
#include <strings.h>

#include "toolchain/asm/pp/structured.h"

namespace qasm::pp::sc {
namespace {

// Indexed directly by Code, so the order here must follow the enum's values: kLoU is 2 and picks
// "BC16", kBitSet is 16 and picks "BBS16".
const char* const kTrueBranch[18] = {
    "BZ16",  "BNZ16", "BC16",  "BNC16", "BN16",  "BP16",  "BV16", "BNV16", "BLT16",
    "BGE16", "BLE16", "BGT16", "BLS16", "BHI16", "BT16",  "BNT16", "BBS16", "BBC16",
};
// The same order with each pair swapped, so entry n equals entry n ^ 1 of kTrueBranch: kLe (10)
// gives "BGT16", which is the true branch of kGt (11). A change to one table needs the matching
// change in the other.
const char* const kFalseBranch[18] = {
    "BNZ16", "BZ16",  "BNC16", "BC16",  "BP16",  "BN16",  "BNV16", "BV16", "BGE16",
    "BLT16", "BGT16", "BLE16", "BHI16", "BLS16", "BNT16", "BT16",  "BBC16", "BBS16",
};

struct Form {
  const char* text;
  uint8_t code;
};

// The closing ">" is part of each text, so no form is a prefix of another ("<N>" does not match
// "<NZ>") and the order is free. Several spellings may share one code.
const Form kFlagForms[] = {
    {"<Z>", kEq},   {"<EQ>", kEq},  {"<NZ>", kNe},   {"<NE>", kNe},  {"<C>", kLoU},  {"<LO>", kLoU},
    {"<NC>", kHsU}, {"<NS>", kHsU}, {"<HS>", kHsU},  {"<SC>", kHsU}, {"<N>", kNeg},  {"<P>", kPos},
    {"<V>", kOvf},  {"<NV>", kNoOvf}, {"<LT>", kLt}, {"<GE>", kGe},  {"<LE>", kLe},  {"<GT>", kGt},
    {"<LS>", kLsU}, {"<HI>", kHiU}, {"<T>", kT},     {"<NT>", kNt},
};

// Searched in this order over the whole term: the longer forms first, so
// that "<=" is not taken for "<".
const Form kOperators[] = {
    {"<=.u", kLsU}, {"<=.U", kLsU}, {">=.u", kHsU}, {">=.U", kHsU}, {"<.u", kLoU}, {"<.U", kLoU},
    {">.u", kHiU},  {">.U", kHiU},  {"==", kEq},    {"!=", kNe},    {"<=", kLe},   {">=", kGe},
    {"<", kLt},     {">", kGt},
};

// The .for operators, compared at the start of the limit.
const Form kForOperators[] = {
    {"<=.u", kLsU}, {">=.u", kHsU}, {"<.u", kLoU}, {">.u", kHiU}, {"==", kEq},
    {"!=", kNe},    {"<=", kLe},    {">=", kGe},   {"<", kLt},    {">", kGt},
};

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  // The size is tested first because a view has no terminating null; without it strncasecmp could
  // read past the end of the view.
  return s.size() >= prefix.size() && strncasecmp(s.data(), prefix.data(), prefix.size()) == 0;
}

// One term, blanks around it already removed. False when the statement
// must be dropped.
bool parse_term(std::string_view t, Term& term, ParseReport& report) {
  term = Term{};
  // This comes before the operator search, so "!X == 1" is a bit term whose operand is the whole
  // "X == 1".
  if (!t.empty() && t.front() == '!') {
    term.code = kBitClear;
    term.form = TermForm::Bit;
    term.left = t.substr(1);
    return true;
  }
  // A leading "<" means a flag form only if some ">" is also present. "<5" goes on to the
  // operators and becomes kLt with an empty left operand.
  if (!t.empty() && t.front() == '<' && t.find('>') != std::string_view::npos) {
    for (const Form& f : kFlagForms) {
      std::string_view form(f.text);
      if (!starts_with_nocase(t, form)) continue;
      term.code = f.code;
      term.form = TermForm::Flag;
      if (t.size() > form.size()) report.add(Msg::kPpSyntax);
      return true;
    }
    report.add(Msg::kPpSyntax);
    return false;
  }
  for (const Form& op : kOperators) {
    // The search is case-sensitive, which is why the table lists both ".u" and ".U". The table's
    // order chooses the operator; find then takes that operator's leftmost place.
    size_t at = t.find(op.text);
    if (at == std::string_view::npos) continue;
    term.code = op.code;
    term.form = TermForm::Compare;
    term.left = t.substr(0, at);
    std::string_view right = t.substr(at + std::string_view(op.text).size());
    while (!right.empty() && is_blank(right.front())) right.remove_prefix(1);
    term.right = right;
    return true;
  }
  term.code = kBitSet;
  term.form = TermForm::Bit;
  term.left = t;
  return true;
}

}  // namespace

// A code above 17 falls back to entry 0 instead of reading outside the table.
const char* true_branch(uint8_t code) { return code < 18 ? kTrueBranch[code] : kTrueBranch[0]; }
const char* false_branch(uint8_t code) { return code < 18 ? kFalseBranch[code] : kFalseBranch[0]; }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool only_blanks(std::string_view s) {
  for (char c : s) {
    if (!is_blank(c) && c != '\n' && c != '\r') return false;
  }
  return true;
}

// Taking the last ")" keeps nested parentheses whole: " ((A) == 1)\n" gives "(A) == 1". Whatever
// follows that ")" is not looked at, and inside stays unchanged on failure.
bool parenthesised(std::string_view text, std::string_view& inside) {
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  if (i == text.size() || text[i] != '(') return false;
  std::string_view rest = text.substr(i + 1);
  size_t close = rest.rfind(')');
  if (close == std::string_view::npos) return false;
  rest = rest.substr(0, close);
  while (!rest.empty() && is_blank(rest.back())) rest.remove_suffix(1);
  inside = rest;
  return true;
}

// " (A != 0 || B)\n" has "A != 0 || B" inside, so the logic is kOr and the terms are kNe with "A "
// and "0", then kBitSet with "B". When dropped is set, out may be only partly filled and must not
// be used.
ParseReport parse_condition(std::string_view text, Condition& out) {
  ParseReport report;
  out = Condition{};
  std::string_view inside;
  if (!parenthesised(text, inside)) {
    report.add(Msg::kPpSyntax);
    report.dropped = true;
    return report;
  }
  // Both joiners are looked for in the whole text, nested parentheses included, so "(a && (b ||
  // c))" counts as mixed.
  const bool has_and = inside.find("&&") != std::string_view::npos;
  const bool has_or = inside.find("||") != std::string_view::npos;
  if (has_and && has_or) {
    report.add(Msg::kMixedConditionOperators);
    report.dropped = true;
    return report;
  }
  out.logic = has_and ? kAnd : has_or ? kOr : kOneTerm;
  const std::string_view joiner = has_and ? "&&" : "||";
  std::string_view rest = inside;
  for (;;) {
    size_t at = out.logic == kOneTerm ? std::string_view::npos : rest.find(joiner);
    std::string_view term_text = rest.substr(0, at);
    // Tested before parsing, so that a ninth term never writes past terms[7]. Exactly eight terms
    // leave the loop below without a diagnostic, and a ninth is reported while the first eight
    // stay usable.
    if (out.count == kMaxTerms) {
      report.add(Msg::kTooManyConditionTerms);
      break;
    }
    if (!parse_term(trim(term_text), out.terms[out.count], report)) {
      report.dropped = true;
      return report;
    }
    ++out.count;
    if (at == std::string_view::npos) break;
    rest = rest.substr(at + joiner.size());
  }
  return report;
}

// Blanks are not skipped, so text must start at the operator. "<=.U 5" gives kLsU and length 4;
// with "<" earlier in the table it would give kLt and length 1. On -1 the length is not written.
int for_operator(std::string_view text, size_t* length) {
  for (const Form& op : kForOperators) {
    std::string_view form(op.text);
    if (starts_with_nocase(text, form)) {
      *length = form.size();
      return op.code;
    }
  }
  return -1;
}

std::string label_text(char kind, uint16_t number) {
  char buffer[16];
  // A uint16_t has at most five digits, so the text is eight characters and fits the buffer with
  // its null.
  std::snprintf(buffer, sizeof buffer, "__%c%.5d", kind, static_cast<int>(number));
  return buffer;
}

}  // namespace qasm::pp::sc
