/*
 * Turns option strings and preset values into the settings held in the FrontRun: letter flags,
 * optimisation letters, named switches, a few numbers and diagnostic state. The defaults must come
 * first, because they replace the option and switch records whole and would wipe anything parsed
 * earlier. Strings then add to what earlier ones left. Applying the settings goes last: it lays
 * the optimisation presets over the parsed switches, copies flags into the diagnostic state, loads
 * the messages and derives the pointer classes. Parsing and applying both set warning levels
 * through one function, which keeps the group mask and the suppression flag in step.
 */
#include "toolchain/cc/parser/switches.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>

#include "toolchain/cc/parser/direct_data_file.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

struct NamedRow {
  const char* name;
  Named id;
  uint8_t value;
};

// Row order matters: a profile sees just the first `named_switches` rows, so inserting or moving a
// row changes which names a shorter profile knows. Opposite spellings share one id with different
// values, as Fdelayload stores 1 and Fnodelayload 0 in kDelayLoad.
constexpr NamedRow kNamedSwitches[] = {
    {"Lbit-signed", Named::kBitUnsigned, 0},
    {"Lbit-unsigned", Named::kBitUnsigned, 1},
    {"Lchar-signed", Named::kCharSigned, 1},
    {"Lchar-unsigned", Named::kCharUnsigned, 1},
    {"Lunsigned-preserve", Named::kUnsignedPreserve, 1},
    {"Llonglong", Named::kLongLong, 1},
    {"Llongchar", Named::kLongChar, 1},
    {"Lstrictscope", Named::kStrictScope, 1},
    {"Lbinary", Named::kBinary, 1},
    {"Lcomment", Named::kComment, 1},
    {"Lplainasm", Named::kPlainAsm, 1},
    {"Lregstmt", Named::kRegStmt, 1},
    {"Lobsolate-iconstant", Named::kObsolateIconstant, 1},
    {"Lno-promote-with-prototype", Named::kNoPromoteWithPrototype, 1},
    {"Fint", Named::kInt, 1},
    {"Finputi", Named::kAcceptComment, 1},
    {"Lacceptcomment", Named::kAcceptComment, 1},
    {"Fnoloadvariable", Named::kNoLoadVariable, 1},
    {"Floadvariable", Named::kNoLoadVariable, 0},
    {"Fnoloadindex", Named::kNoLoadIndex, 1},
    {"Floadindex", Named::kNoLoadIndex, 0},
    {"Fdelayload", Named::kDelayLoad, 1},
    {"Fnodelayload", Named::kDelayLoad, 0},
    {"Fmergestring", Named::kMergeString, 1},
    {"Fbit", Named::kOldBit, 0},
    {"Foldbit", Named::kOldBit, 1},
    {"Fabi", Named::kSxos, 0},
    {"Fsxos", Named::kSxos, 1},
    {"Fv1", Named::kV1, 1},
    {"Fwritablestring", Named::kWritableString, 0},
    {"Fevalconst", Named::kEvalConst, 1},
    {"Fdwarfcomment", Named::kDwarfComment, 1},
    {"Fdecl1", Named::kDecl1, 1},
    {"Fdecl2", Named::kDecl2, 1},
    {"Frawtype", Named::kRawType, 1},
    {"Lno-truncate-ident", Named::kTruncateIdent, 0},
    {"Ltruncate-ident", Named::kTruncateIdent, 1},
    {"Fvariableorder", Named::kVariableOrder, 0},
    {"Fignorelocale", Named::kIgnoreLocale, 1},
    {"Fno-volatile-io", Named::kVolatileIo, 0},
    {"F20h-no-inline", Named::k20hNoInline, 1},
    {"Fno-pragma-inline", Named::kNoPragmaInline, 1},
    {"Floop-condition-once", Named::kLoopConditionOnce, 1},
    {"Fbuiltin-signed-multiple", Named::kBuiltinSignedMultiple, 1},
    {"Fbuiltin-unsigned-multiple", Named::kBuiltinUnsignedMultiple, 1},
    {"Fturn-argument-order", Named::kTurnArgumentOrder, 1},
    {"Fquote", Named::kQuote, 1},
    {"Fbitalign-type", Named::kBitalignType, 1},
    {"Fbitalign-size", Named::kBitalignType, 0},
    {"Fkanji-euc", Named::kKanjiSjis, 0},
    {"Fkanji-sjis", Named::kKanjiSjis, 1},
    {"Foptimize-axd", Named::kOptimizeAxd, 1},
    {"Fpack-member", Named::kPackMember, 1},
    {"Fno-join-addresspass", Named::kNoJoinAddresspass, 1},
    {"Lrestrict", Named::kRestrict, 1},
    {"Fbig-endian", Named::kBigEndian, 1},
    {"Foverlap-variable", Named::kOverlapVariable, 1},
    {"Fcase-if-branch", Named::kCaseIfBranch, 1},
    {"Fno-case-if-branch", Named::kCaseIfBranch, 0},
    {"Fno-loop-twice", Named::kNoLoopTwice, 1},
    {"Lno-integer-promoting", Named::kNoIntegerPromoting, 1},
    {"Lno-arg-promoting", Named::kNoArgPromoting, 1},
    {"Lchar-constant", Named::kCharConstant, 1},
    {"Lchange-boolean", Named::kChangeBoolean, 1},
};
static_assert(sizeof kNamedSwitches / sizeof kNamedSwitches[0] == 64);

// The optimisation preset's letters.
constexpr const char kOptimisationPreset[] = "ABCDEFGKLMNPRSTXZsv";

bool in_letters(char c) { return c >= kFirstLetter && c <= kLastLetter; }

// Leading decimal digits with a sign, held to 32 bits.
int32_t decimal(std::string_view s) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int64_t v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i++] - '0');
    // Clamping after each digit keeps v * 10 well inside 64 bits however long the number is. The
    // lowest result is therefore -2147483647, not INT32_MIN.
    if (v > INT32_MAX) v = INT32_MAX;
  }
  return static_cast<int32_t>(negative ? -v : v);
}

// Stops at the first character that is no hex digit, so a "0x" prefix reads as 0. Past eight
// digits the high ones are shifted out: "123456789" leaves 0x23456789.
int32_t hexadecimal(std::string_view s) {
  uint32_t v = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    v = v << 4 | static_cast<uint32_t>(d);
  }
  return static_cast<int32_t>(v);
}

// Only sets letters; an optimisation letter outside the preset keeps the value it had.
void optimisation_preset(FeSwitches& sw) {
  for (const char* c = kOptimisationPreset; *c; ++c) sw.opt_letter(*c) = 1;
}

}  // namespace

void set_settings_defaults(FrontRun& run) {
  run.opt = Opt{};
  run.sw = FeSwitches{};
  FeSwitches& sw = run.sw;
  // The switches listed here start at 1; the remaining ones keep the value FeSwitches gives them.
  // Their negative spellings, such as Fno-volatile-io, exist to turn these off.
  sw[Named::kBitUnsigned] = 1;
  sw[Named::kWritableString] = 1;
  sw[Named::kKanjiSjis] = 1;
  sw[Named::kVolatileIo] = 1;
  sw[Named::kNoLoadVariable] = 1;
  sw[Named::kDelayLoad] = 1;
  sw[Named::kVariableOrder] = 1;
  run.diag.state().reporting = true;
  run.diag.state().syntax_limit = 32;
  sw.g_number = 256;
  sw.a_number = 0;
}

bool set_named_switch(FeSwitches& sw, std::string_view name) { return set_named_switch(sw, name, FrontProfile{}); }

bool set_named_switch(FeSwitches& sw, std::string_view name, const FrontProfile& profile) {
  // The smaller of the two lengths, so a profile asking for more rows than the table has cannot
  // run past its end.
  const size_t rows = std::min(profile.named_switches, std::size(kNamedSwitches));
  for (size_t i = 0; i < rows; ++i) {
    const NamedRow& r = kNamedSwitches[i];
    if (name != r.name) continue;
    sw[r.id] = r.value;
    return true;
  }
  // An unknown name, or one beyond the profile's rows, changes nothing and still counts as
  // accepted.
  return true;
}

// Reads the text from left to right. Plain letters, `-` pairs, `y` and `a` move on to the next
// character, while the options that return take the whole remainder as their argument and so must
// stand last. For example "eW3" sets letter e and then warning level 3.
bool parse_front_end_string(FrontRun& run, std::string_view s) {
  FeSwitches& sw = run.sw;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    const std::string_view rest = s.substr(i + 1);
    // Without the data file's letters, I and S are letter flags as others.
    if ((c == 'I' || c == 'S') && !run.profile.data_file_letters) {
      sw.letter(c) = 1;
      ++i;
      continue;
    }
    switch (c) {
      case '-':
        // The pair is consumed together, so the letter after `-` is only cleared and never read as
        // an option: "-O" clears the letter flag O and leaves the optimisation preset alone.
        if (i + 1 < s.size() && in_letters(s[i + 1])) {
          sw.letter(s[i + 1]) = 0;
          i += 2;
        } else {
          ++i;
        }
        continue;
      case 'O':
        // Three forms: "O" sets the preset, "O-AB" sets the preset and then clears A and B, and
        // "OAB" sets just A and B on top of what is already set.
        if (rest.empty()) {
          optimisation_preset(sw);
        } else if (rest[0] == '-') {
          optimisation_preset(sw);
          for (char l : rest.substr(1))
            if (in_letters(l)) sw.opt_letter(l) = 0;
        } else {
          for (char l : rest)
            if (in_letters(l)) sw.opt_letter(l) = 1;
        }
        return true;
      case 'y': ++i; continue;
      case 'C': sw.c_number = decimal(rest); return true;
      case 'E': {
        const int32_t n = decimal(rest);
        // Zero, a negative number or no digits at all lifts the limit to 32767.
        run.diag.state().syntax_limit = n <= 0 ? 32767 : n;
        return true;
      }
      case 'F':
      // The name keeps its leading F or L, since the table's names are spelled with it.
      case 'L': return set_named_switch(sw, s.substr(i), run.profile);
      case 'G': sw.g_number = decimal(rest); return true;
      case 'I': sw.i_number = hexadecimal(rest); return true;
      case 'a':
        // The number is the character after the 'a' alone; the digits
        // after it are read as letter switches.
        sw.a_number = decimal(rest.substr(0, 1));
        // The character after `a` is skipped even when it is no digit, so "ax" gives 0 and x sets
        // no flag. With `a` at the end, i lands past the size and the loop ends.
        i += 2;
        continue;
      case 'M':
        // The remainder is copied into an owning string, as the view's text may not outlive this
        // call. The `d` form only raises letter 1, which makes apply_front_end_settings dump the
        // message table once it is loaded.
        if (rest.substr(0, 1) == "b") run.files.binary_name = std::string(rest.substr(1));
        else if (rest.substr(0, 1) == "t") run.files.text_name = std::string(rest.substr(1));
        else if (rest.substr(0, 1) == "d") sw.letter('1') = 1;
        return true;
      case 'S':
        if (rest.substr(0, 1) == "d") direct_data_file_set(run, std::string(rest.substr(1)));
        return true;
      case 'W':
        // One character counts: "W3" and "W35" both give level 3, and a bare "W" changes nothing.
        if (!rest.empty()) set_warning_level(run, rest[0] - '0');
        return true;
      default:
        if (in_letters(c)) sw.letter(c) = 1;
        ++i;
        continue;
    }
  }
  return true;
}

void set_warning_level(FrontRun& run, int level) {
  run.sw.warning_level = level;
  // Each level brings in the groups below it: level 3 adds (1 << 3) - 1 = 7, the lowest three
  // bits. Groups are only added, so level 1 after level 3 still leaves 7.
  if (level >= 1 && level <= 7) run.sw.warning_groups |= static_cast<uint8_t>((1u << level) - 1);
  // Level 0 drops warnings and information, unless the program keeps
  // every warning on.
  run.diag.state().warnings_suppressed = !run.profile.warnings_fixed && (level == 0 || level == 'S');
  // The profile's hook runs last, when the level, groups and suppression are already in place for
  // it to read or override.
  if (run.profile.warning_level_set) run.profile.warning_level_set(run, level);
}

void apply_front_end_settings(FrontRun& run) {
  Opt& opt = run.opt;
  FeSwitches& sw = run.sw;
  // A non-zero level overrides what the strings set: preset letters cleared by "O-" come back on,
  // and letter z and kEvalConst are overwritten in either direction. At level 0 the parsed values
  // stand.
  if (opt.level != 0) {
    optimisation_preset(sw);
    sw.letter('z') = opt.gs;
    sw[Named::kEvalConst] = opt.noconst ? 0 : 1;
    if (opt.level == 4 || opt.popt || opt.eopt) {
      sw[Named::kV1] = 1;
      sw[Named::kNoLoadIndex] = 1;
      sw[Named::kNoLoadVariable] = 1;
      sw[Named::kDelayLoad] = 1;
    }
    if (opt.loopcond) sw[Named::kLoopConditionOnce] = 1;
  }
  // Zero here means that no level was given, so the level from a string stays; `S` is the value
  // that asks for level 0.
  if (opt.warning_level != 0) set_warning_level(run, opt.warning_level == 'S' ? 0 : opt.warning_level);
  if (!opt.language) opt.language = 'A';
  DiagState& d = run.diag.state();
  // These are copies, so changing the letter or the named switch after this point no longer
  // reaches the diagnostics.
  d.warnings_as_errors = sw.letter('e') != 0;
  d.quote_file = sw[Named::kQuote] != 0;
  if (sw.letter('K')) print_target_description(run);
  // Must follow the parsing of the strings, which may change both the file names and the kanji
  // switch, and must precede the dump of the table.
  load_message_files(run.files, run.diag, sw[Named::kKanjiSjis] != 0);
  if (sw.letter('1')) dump_message_table(run.files, run.out);
  // The two classes are independent: model C gives data 2 and code 1, M gives data 1 and code 2, L
  // gives 2 for both, and other models 1 for both.
  sw.data_pointer_class = opt.model == 'C' || opt.model == 'L' ? 2 : 1;
  sw.code_pointer_class = opt.model == 'M' || opt.model == 'L' ? 2 : 1;
}

void print_target_description(const FrontRun& run) {
  std::FILE* out = run.out;
  std::fprintf(out, "target=\"%s\"\n", "V3QN-16 (int 16bit)");
  // The sizes are the target's, not the host's. Only `long long` varies: 8 bytes with its named
  // switch on, otherwise the same 4 as `long`.
  const struct {
    const char* name;
    int size;
  } sizes[] = {{"char", 1}, {"wide char", 2}, {"short", 2}, {"int", 2}, {"long", 4}, {"long long", run.sw[Named::kLongLong] ? 8 : 4},
               {"float", 4}, {"double", 8}, {"long double", 8}};
  for (const auto& s : sizes) std::fprintf(out, "%s=%d\n", s.name, s.size);
  // One line for the letter flags, then one for the optimisation letters; a set letter e prints as
  // "e+" and a clear one as "e-".
  for (const auto* set : {&run.sw.letters, &run.sw.optimisation}) {
    for (size_t i = 0; i < kLetters; ++i)
      std::fprintf(out, "%c%c ", static_cast<char>(kFirstLetter + i), (*set)[i] ? '+' : '-');
    std::fputc('\n', out);
  }
}

}  // namespace cc
