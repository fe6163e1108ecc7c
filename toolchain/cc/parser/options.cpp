/*
 * Turns the command line into settings in the run's Opt record, phase fields and hooks.
 * parse_command_options walks the arguments up to the first operand, rewrites a few spellings and
 * passes each remaining option to parse_one_option. That function finds the row of the option's
 * letter, splits the rest into nested words with Tokeniser, resolves these against the row's
 * keywords and applies them one by one. Some -z words skip the tokeniser and reach their reader as
 * raw text. finish_options has to come last, because it settles combinations that depend on
 * options given in either order.
 */
#include "toolchain/cc/parser/options.h"

#include <cstring>
#include <optional>

#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/parser/option_table.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/common/ir/ir_dump.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Longest word that resolve looks up; a longer one matches no name.
constexpr size_t kLongestWord = 511;

// One name with the list that followed its '=' or '('. has_values records that such a list was
// written, so a word that takes no value can be refused.
struct Word {
  std::string text;
  std::vector<Word> values;
  bool has_values = false;
};

// Recursive reader of one option's text. The nested calls of list share the position at_, so an
// inner list leaves it where the outer one must go on.
class Tokeniser {
 public:
  // With semicolons, ';' separates words as ',' does.
  Tokeniser(std::string_view s, bool semicolons) : s_(s), separators_(semicolons ? ",;=()" : ",=()") {}

  // The words of the list starting here; nullopt when the text is invalid.
  std::optional<std::vector<Word>> list(int depth, bool closed_by_paren) {
    // An '=' list runs to the end of the text or to an enclosing ')', taking the commas on its
    // way: "a=b,c" is one word with two values, while "a(b),c" is two words, the first with one
    // value.
    std::vector<Word> words;
    for (;;) {
      Word w;
      bool ended = false;  // a blank ended the word
      while (at_ < s_.size() && !std::strchr(separators_, s_[at_])) {
        if (s_[at_] == ' ' || s_[at_] == '\t') {
          // Blanks before and after a word are dropped, but a blank inside one is an error: " ab "
          // reads as "ab", and "a b" is refused at the 'b'.
          ended = !w.text.empty();
        } else {
          if (ended) return std::nullopt;
          w.text += s_[at_];
        }
        ++at_;
      }
      if (at_ < s_.size() && (s_[at_] == '=' || s_[at_] == '(')) {
        const bool paren = s_[at_] == '(';
        if (w.text.empty()) return std::nullopt;
        ++at_;
        auto values = list(depth + 1, paren);
        if (!values) return std::nullopt;
        w.values = std::move(*values);
        w.has_values = true;
      }
      // Empty text is valid just at the outermost level and before any word. "a," and "a=" both
      // reach the next test with an empty word and are refused.
      if (w.text.empty() && (at_ >= s_.size() || s_[at_] == ')') && words.empty() && depth == 0 && !closed_by_paren)
        return words;  // nothing at all
      if (w.text.empty()) return std::nullopt;
      words.push_back(std::move(w));
      if (at_ >= s_.size()) {
        if (closed_by_paren) return std::nullopt;
        return words;
      }
      if (s_[at_] == ',' || s_[at_] == ';') {
        ++at_;
        continue;
      }
      if (s_[at_] == ')') {
        // In "a=b)" the inner list stops at the ')' without consuming it, so the outermost list
        // meets it here and refuses the text.
        if (depth == 0) return std::nullopt;
        // ')' closes the innermost '(' list; an '=' list ends with it too.
        if (closed_by_paren) ++at_;
        return words;
      }
      if (s_[at_] == '=' || s_[at_] == '(') return std::nullopt;  // a second first value
    }
  }

  bool at_end() const { return at_ >= s_.size(); }

 private:
  std::string_view s_;
  const char* separators_;
  size_t at_ = 0;
};

// Finds the rule a possibly shortened word stands for, or null. The table ends at the entry whose
// text is null.
const cap::KeywordRule* resolve(const cap::KeywordRule* subs, std::string_view word) {
  if (!subs || word.empty() || word.size() > kLongestWord) return nullptr;
  // Exact names are tried first, so a name that begins another one can still be chosen: with "ab"
  // and "abc" in a table, "ab" gives the first, "abc" the second, and "a" is ambiguous and gives
  // null.
  for (const cap::KeywordRule* s = subs; s->text; ++s)
    if (word == s->text) return s;
  const cap::KeywordRule* found = nullptr;
  for (const cap::KeywordRule* s = subs; s->text; ++s) {
    if (std::string_view(s->text).substr(0, word.size()) != word) continue;
    if (found) return nullptr;  // the prefix of more than one name
    found = s;
  }
  return found;
}

// Each row is named by its letter.
const cap::Row* option_row(char letter) {
  for (const cap::Row& r : kOptions)
    if (r.name[0] == letter) return &r;
  return nullptr;
}

// options_silent drops the message alone; callers still return their failure. The length is passed
// with the text because a string_view need not end in a null character.
void invalid(FrontRun& run, std::string_view text) {
  if (run.profile.options_silent) return;
  std::fprintf(run.out, "invalid option %.*s \n", static_cast<int>(text.size()), text.data());
}

// A hexadecimal value of -KSYSDBG: its first eight characters padded with
// '0' on the right.
std::optional<uint32_t> sysdbg_value(std::string_view v) {
  std::string digits(v.substr(0, 8));
  // Padding on the right makes the digits the high ones: "1F" becomes "1F000000", the value
  // 0x1F000000. Empty text gives 0, and characters after the eighth are not examined.
  digits.resize(8, '0');
  uint32_t n = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    n = n << 4 | static_cast<uint32_t>(d);
  }
  return n;
}

// False for empty text, so the number conversion of -x is not reached without a digit.
bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Decimal, octal (leading 0) or hexadecimal (0x) digits, all of them.
std::optional<uint32_t> section_address(std::string_view s) {
  int base = 10;
  size_t i = 0;
  // "0x1F" gives 31, "017" gives 15 and "10" gives 10. A lone "0" stays decimal, since the octal
  // branch needs a second character.
  if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    i = 2;
  } else if (s.size() > 1 && s[0] == '0') {
    base = 8;
    i = 1;
  }
  // Refuses "0x" with no digits after it.
  if (i >= s.size()) return std::nullopt;
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    int d;
    const char c = s[i];
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    // Digits are decoded as hexadecimal for every base, so this test is what refuses "08" and
    // "1A".
    if (d >= base) return std::nullopt;
    v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    // Checked after each digit: v is at most UINT32_MAX before the next step, so multiplying by 16
    // and adding 15 cannot overflow the 64 bits.
    if (v > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(v);
}

constexpr size_t kSectionNameLimit = 255;

bool is_identifier(std::string_view s) {
  if (s.empty()) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!letter(s[0])) return false;
  for (char c : s)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// -s<KIND>=<name>[,<attribute>[,<address>]] (the attribute required where
// the profile says so); false when invalid. A name past 255 characters is
// reported and cut, and the request stands.
bool section_request(FrontRun& run, const cap::KeywordRule& sub, const Word& w, std::string_view text) {
  // Rule values count from 1 and the table from 0. name_index keeps the value counted from 1.
  const SectionName& kind = kSectionNames[sub.value - 1];
  const size_t least = run.profile.section_attribute_required ? 2 : 1;
  if (w.values.size() < least || w.values.size() > 3) return false;
  for (const Word& v : w.values)
    if (v.has_values) return false;
  SectionRequest r;
  r.kind = kind.kind;
  r.name_index = static_cast<uint8_t>(sub.value);
  if (!is_identifier(w.values[0].text)) return false;
  if (w.values[0].text.size() > kSectionNameLimit) invalid(run, text);
  r.name = w.values[0].text.substr(0, kSectionNameLimit);
  if (w.values.size() > 1) {
    const AttributeWord* attr = nullptr;
    // A word may stand in the table more than once; it counts only where attribute_accepted allows
    // it for this kind, and the last such entry gives the code.
    for (const AttributeWord& a : kAttributeWords)
      if (w.values[1].text == a.word && attribute_accepted(kind, a)) attr = &a;
    if (!attr) return false;
    r.attribute = attr->code;
  }
  if (w.values.size() > 2) {
    const auto address = section_address(w.values[2].text);
    if (!address) return false;
    r.address = *address;
    r.has_address = true;
  }
  // The request is stored after the last check, so a refused one leaves nothing in the list.
  run.opt.sections.push_back(std::move(r));
  return true;
}

// Carries out one -K word by its rule number. Fields are simply overwritten, so of two opposite
// words, such as 31 and 32, the later one wins.
void apply_k(FrontRun& run, int number, const Word& w) {
  Opt& o = run.opt;
  switch (number) {
    case 1: o.gs = 1; break;
    case 2: o.ocl = 0; break;
    case 3: o.loop = 1; break;
    case 4: o.pic = 1, o.pic_form = 1; break;
    case 5: o.pic = 1, o.pic_form = 0; break;
    case 6: o.jmp = 1; break;
    case 7: o.eopt = 1; break;
    case 8:
    case 9: o.inf_lib = 1; break;
    case 10: case 11: case 12: case 13: case 14:
      // Numbers 10 to 14 store levels 0 to 4, so 12 stores 2. level_given keeps a later -O from
      // putting its own default in place.
      o.level = static_cast<uint8_t>(number - 10);
      o.level_given = true;
      if (number == 14) o.inf_lib = 1;
      break;
    case 15: o.alignment = 1; break;
    case 16: o.alignment = 2; break;
    case 17: o.alignment = 4; break;
    case 18: o.asmnop = 1; break;
    case 19: o.system = 'B'; break;
    case 20: o.greg_system = 1, o.nogreg_appli = 0, o.greg_given = true; break;
    case 21: o.nogreg_appli = 0; break;
    case 22: o.nogreg_appli = 1; break;
    case 23: o.greg_system = 1; break;
    case 24: o.greg_system = 0; break;
    case 25: o.variant = '('; break;
    case 26: o.variant = '0'; break;
    case 27: case 28: o.variant = '0', o.variant_number = 5; break;
    case 29: o.variant = '0', o.variant_number = 6; break;
    case 30: o.variant = '0', o.variant_number = 1; break;
    case 31: o.unroll = 1, o.nounroll = 0; break;
    case 32: o.unroll = 0, o.nounroll = 1; break;
    case 33: o.misalign = 1, o.dalign = 0; break;
    case 34: o.misalign = 0, o.dalign = 1; break;
    case 35: o.popt = 1; break;
    case 36: o.fconst = 1; break;
    case 37: o.noconst = 1; break;
    case 38: o.empty = 1; break;
    case 39: o.line = 1; break;
    case 40: o.pg_pu = 1; break;
    case 41: o.pg_pu = 2; break;
    case 42:
      o.sysdbg = true;
      // The optional is read without a test here; parse_one_option has already converted the
      // values once for rules that take kHexValues. A second value left out counts as 0.
      o.sysdbg_first = w.values.size() > 0 ? *sysdbg_value(w.values[0].text) : 0;
      o.sysdbg_second = w.values.size() > 1 ? *sysdbg_value(w.values[1].text) : 0;
      break;
    case 43: o.arg = 1; break;
    case 44: o.larg = 1; break;
    case 45: o.noargtype = 1; break;
    case 46: o.llchk = 1; break;
    case 47: o.nostrength = 1; break;
    case 48: o.nodeterprg = 1; break;
    case 49: o.loopcond = 1; break;
  }
}

// -z words whose value goes to its reader as it stands, after the first
// '=' (file names, "lib=lib513s.lib", "be4=2,13:14").
bool raw_z_word(int number) {
  return number == 3 || number == 4 || number == 5 || number == 16 || number == kDatabaseKey;
}

// False when the reader refused the text.
bool z_raw(FrontRun& run, int number, std::string_view value) {
  switch (number) {
    case 3: return parse_front_end_string(run, value);
    case 4:
    case 5:
      if (run.later.optimiser_text) run.later.optimiser_text(run, value);
      break;
    case 16:
      if (run.later.code_option) run.later.code_option(run, value);
      break;
    case kDatabaseKey:
      if (run.later.database_name) run.later.database_name(run, value);
      break;
  }
  return true;
}

void apply_z(FrontRun& run, int number, const Word& w) {
  const std::string value = w.values.empty() ? std::string() : w.values[0].text;
  switch (number) {
    // end_phase compares this code with that of the phase it closes; 0 there means no dump.
    case 1: run.phase.dump_code = phase_code_by_name(value); break;
    case 2:
      // An 's' anywhere in one of the values is enough to turn on the time lines and pool
      // statistics.
      for (const Word& v : w.values)
        if (v.text.find('s') != std::string::npos) run.phase.timing = true;
      break;
    case 15: dump_options(run.ir, value.c_str()); break;
    default: break;  // ie, mpb, gs, alo, ra, co, mpa2, opt, file: accepted
  }
}

// Blanks around the first '=' taken away ("stack = f" is "stack=f").
std::string without_blanks_at_equals(std::string_view s) {
  const size_t eq = s.find('=');
  if (eq == std::string_view::npos) return std::string(s);
  std::string_view head = s.substr(0, eq), tail = s.substr(eq + 1);
  while (!head.empty() && (head.back() == ' ' || head.back() == '\t')) head.remove_suffix(1);
  while (!tail.empty() && (tail.front() == ' ' || tail.front() == '\t')) tail.remove_prefix(1);
  return std::string(head) + "=" + std::string(tail);
}

}  // namespace

int parse_one_option(FrontRun& run, std::string_view text) { return parse_one_option(run, text, text); }

// A refused word is reported and makes the result -1, but the loop goes on, so the good words
// around it still take effect. A refused section request is the exception and ends the option at
// once.
int parse_one_option(FrontRun& run, std::string_view option, std::string_view text) {
  std::string_view t = option;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  if (t.size() < 2 || t[0] != '-') {
    invalid(run, text);
    return -1;
  }
  const cap::Row* row = option_row(t[1]);
  // The letter must be followed directly by a word or by nothing: "-K=" and "-K ," are refused
  // here, before any splitting.
  if (!row || (t.size() > 2 && (std::strchr(" (),=", t[2]) || (run.profile.semicolons && t[2] == ';')))) {
    invalid(run, text);
    return -1;
  }
  const std::string_view rest = t.substr(2);
  // -z fe/mp/mpa/be: the raw text after the first '='.
  const OptionId id = static_cast<OptionId>(row->id);
  if (id == OptionId::z) {
    const size_t eq = rest.find('=');
    std::string_view head = rest.substr(0, eq);
    while (!head.empty() && (head.back() == ' ' || head.back() == '\t')) head.remove_suffix(1);
    // Raw words are recognised ahead of the tokeniser, which would split their commas and refuse
    // some of their blanks. Other -z words fall through to the ordinary path.
    const cap::KeywordRule* keys = run.profile.database_key ? kZWordsWithDatabase : row->keywords;
    if (const cap::KeywordRule* sub = resolve(keys, head); sub && raw_z_word(sub->value)) {
      if (eq == std::string_view::npos) {
        invalid(run, text);
        return -1;
      }
      std::string_view value = rest.substr(eq + 1);
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      if (z_raw(run, sub->value, value)) return 0;
      invalid(run, text);
      return -1;
    }
  }
  Tokeniser tokens(rest, run.profile.semicolons);
  const std::optional<std::vector<Word>> words = tokens.list(0, false);
  const bool subs_required = row->kind == cap::Kind::Keyword;
  // Three refusals: text that does not split, a keyword option without a word, and words after an
  // option that has no keyword table. -x is exempt from the last, as its words may be plain names.
  if (!words || (subs_required && words->empty()) || (!row->keywords && id != OptionId::x && !words->empty())) {
    invalid(run, text);
    return -1;
  }
  int result = 0;
  auto fail = [&] {
    invalid(run, text);
    result = -1;
  };
  Opt& o = run.opt;
  switch (id) {
    case OptionId::g: o.debug = 1; return 0;
    case OptionId::O:
      o.optimise = true;
      // Together with level_given this makes the order irrelevant: a -K level read earlier is
      // kept, and one read later overwrites the 2.
      if (!o.level_given) o.level = 2;
      return 0;
    case OptionId::p: o.profiling = 'P'; return 0;
    case OptionId::V:
      if (run.profile.banner) run.profile.banner(run.out);
      else print_banner(run.out);
      return 0;
    default: break;
  }
  for (const Word& w : *words) {
    const cap::KeywordRule* sub = resolve(row->keywords, w.text);
    if (id == OptionId::x) {
      if (w.has_values) {
        fail();
        continue;
      }
      // Set for any accepted word of -x, also when it is just a size or a keyword and no name
      // follows.
      o.inline_names_given = 1;
      if (sub && sub->value == kInlineDefault) o.inline_size = 30;
      else if (sub && sub->value == kInlineStatic) o.inline_flags |= 2;
      else if (all_digits(w.text)) o.inline_size = static_cast<int32_t>(std::min<unsigned long>(std::stoul(w.text.substr(0, 10)), INT32_MAX));
      else o.inline_names.push_back(w.text);
      continue;
    }
    // Refuses an unknown or ambiguous word, a value given to a word that takes none, and a missing
    // value where one is needed.
    if (!sub || (sub->takes == kNoValue && w.has_values) || (sub->takes == kValue && w.values.empty())) {
      fail();
      continue;
    }
    // One or two values, each of them plain and convertible; apply_k relies on this when it reads
    // them.
    if (sub->takes == kHexValues) {
      bool good = w.values.size() <= 2;
      for (const Word& v : w.values) good = good && !v.has_values && sysdbg_value(v.text).has_value();
      if (!good || w.values.empty()) {
        fail();
        continue;
      }
    }
    switch (id) {
      case OptionId::K: apply_k(run, sub->value, w); break;
      // 'L' has a further effect: finish_options then switches optimisation off, even when -O was
      // given.
      case OptionId::q: o.profiling = sub->value == 1 ? 'L' : 'P'; break;
      // Rule 1 stores the letter 'S'; the others store a small number, not a digit character, so
      // rule 3 stores 2.
      case OptionId::w: o.warning_level = sub->value == 1 ? 'S' : static_cast<char>(sub->value - 1); break;
      // The rule value, counted from 1, picks the letter: 3 gives 'T'. -m below works the same
      // way.
      case OptionId::X: o.language = "ACTS"[sub->value - 1]; break;
      case OptionId::z: apply_z(run, sub->value, w); break;
      case OptionId::Y: o.ym = w.values[0].text; break;
      case OptionId::s:
        if (!section_request(run, *sub, w, text)) {
          fail();
          return result;  // ends the processing of this -s option
        }
        break;
      // Just a flag for now. The section list is filtered in finish_options, so it does not matter
      // whether -n comes before or after the -s it concerns.
      case OptionId::n: o.exclusions[static_cast<size_t>(sub->value - 1)] = true; break;
      case OptionId::m: o.model = "SMCL"[sub->value - 1]; break;
      default: break;
    }
  }
  return result;
}

// Settles what depends on the whole command line, so it must run once the last option has been
// read.
void finish_options(FrontRun& run) {
  Opt& o = run.opt;
  // Without -O, or with 'L' profiling, a level and the optimisation words given with -K are
  // withdrawn, as are the inline names.
  if (!o.optimise || o.profiling == 'L') {
    o.level = 0;
    o.eopt = o.gs = o.loop = o.inf_lib = o.asmnop = o.popt = o.loopcond = o.pg_pu = o.inline_names_given = 0;
    o.unroll = 0;
    o.nounroll = 1;
    o.inline_names.clear();
  }
  std::erase_if(o.sections, [&](const SectionRequest& r) {
    const int current = r.kind - 1;  // the current names are 1-19 in kind order
    if (!o.exclusions[static_cast<size_t>(current)]) return false;
    // Where a second name exists for the kind in entries 19 to 29, the request is dropped only if
    // that entry's flag is set as well as the current one's.
    for (size_t i = 19; i < 30; ++i)
      if (kSectionNames[i].kind == r.kind) return o.exclusions[i];
    return true;  // no alias: its own flag alone
  });
}

// Options end at the first argument that is empty, is "-" or does not begin with '-'. That
// argument and all after it are returned as operands, even if a later one begins with '-'.
std::vector<std::string> parse_command_options(FrontRun& run, const std::vector<std::string>& args) {
  size_t i = 0;
  for (; i < args.size(); ++i) {
    std::string a = args[i];
    if (a.empty() || a[0] != '-' || a == "-") break;
    // A program may claim one letter for its own handler, which then gets the option before the
    // table is consulted.
    const bool own = run.checks.option && run.checks.option_letter && a[1] == run.checks.option_letter;
    // These letters may stand apart from their text: "-x" "100" is read as "-x100". As the last
    // argument, the letter stays alone.
    if (a.size() == 2 && (own || std::strchr("KXqsx", a[1])) && i + 1 < args.size()) a += args[++i];
    if (own) {
      run.checks.option(run, a);
      continue;
    }
    // Copied before the rewriting below, so that a message shows the option as it was typed.
    const std::string shown = a;
    // With '=' the tokeniser reads what follows as the value of YM; with ',' it would be a
    // separate word.
    if (a.compare(0, 4, "-YM,") == 0) a[3] = '=';
    if (a.compare(0, 4, "-zbe") == 0) {
      // "stack" and "lowlib" go to the code generator as they stand, with
      // the blanks around their '=' taken away, so that names may hold
      // commas.
      std::string_view v(a);
      v.remove_prefix(4);
      while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
      if (!v.empty() && v.front() == '=') {
        v.remove_prefix(1);
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        if (v.substr(0, 5) == "stack" || v.substr(0, 6) == "lowlib") {
          if (run.later.code_option) run.later.code_option(run, without_blanks_at_equals(v));
          continue;
        }
      }
    }
    // The result is not used: a refused option has been reported and reading goes on with the next
    // argument.
    parse_one_option(run, a, shown);
  }
  finish_options(run);
  return std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
}

}  // namespace cc
