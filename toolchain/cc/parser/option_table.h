// The option table of ccores: 14 options in the rows every tool describes
// its options with, each letter's sub-options its keywords (numbered by
// their values, each saying what may follow it), each table ended by a
// row with no text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/frame/option_row.h"

namespace cc {

inline constexpr cap::KeywordValue kNoValue = cap::KeywordValue::kNone;
inline constexpr cap::KeywordValue kValue = cap::KeywordValue::kRequired;
inline constexpr cap::KeywordValue kHexValues = cap::KeywordValue::kOptionalHex;
inline constexpr cap::KeywordRule kEndOfSubOptions = {nullptr, 0};

enum class OptionId : uint8_t { g = 1, K = 2, O = 3, p = 4, q = 5, w = 6, X = 14, x = 15, z = 16, V = 17, Y = 18, s = 19, n = 20, m = 22 };

inline constexpr cap::KeywordRule kKWords[] = {
    {"eopt", 7, kNoValue},      {"gs", 1, kNoValue},        {"noocl", 2, kNoValue},
    {"loop", 3, kNoValue},      {"INF", 8, kNoValue},       {"lib", 9, kNoValue},
    {"JMP", 6, kNoValue},       {"PIC", 4, kNoValue},       {"pic", 5, kNoValue},
    {"0", 10, kNoValue},        {"1", 11, kNoValue},        {"2", 12, kNoValue},
    {"3", 13, kNoValue},        {"4", 14, kNoValue},        {"a1", 15, kNoValue},
    {"a2", 16, kNoValue},       {"a4", 17, kNoValue},       {"ASMNOP", 18, kNoValue},
    {"BSD", 19, kNoValue},      {"SYSDBG", 42, kHexValues}, {"GREG", 20, kNoValue},
    {"GREG_APPLI", 21, kNoValue}, {"NOGREG_APPLI", 22, kNoValue}, {"GREG_SYSTEM", 23, kNoValue},
    {"NOGREG_SYSTEM", 24, kNoValue}, {"VA", 25, kNoValue},  {"VB", 26, kNoValue},
    {"unroll", 31, kNoValue},   {"nounroll", 32, kNoValue}, {"VC", 27, kNoValue},
    {"VD", 28, kNoValue},       {"VE", 29, kNoValue},       {"VF", 30, kNoValue},
    {"misalign", 33, kNoValue}, {"dalign", 34, kNoValue},   {"popt", 35, kNoValue},
    {"fconst", 36, kNoValue},   {"noconst", 37, kNoValue},  {"empty", 38, kNoValue},
    {"line", 39, kNoValue},     {"pg", 40, kNoValue},       {"pu", 41, kNoValue},
    {"ARG", 43, kNoValue},      {"LARG", 44, kNoValue},     {"NOARGTYPE", 45, kNoValue},
    {"LLCHK", 46, kNoValue},    {"nostrength", 47, kNoValue}, {"nodeterprg", 48, kNoValue},
    {"loopcond", 49, kNoValue}, kEndOfSubOptions,
};
static_assert(sizeof kKWords / sizeof kKWords[0] == 49 + 1);

inline constexpr cap::KeywordRule kQWords[] = {{"l", 1, kNoValue}, {"p", 2, kNoValue}, kEndOfSubOptions};
inline constexpr cap::KeywordRule kWWords[] = {{"0", 1, kNoValue}, {"1", 2, kNoValue}, {"2", 3, kNoValue},
                                        {"3", 4, kNoValue}, {"4", 5, kNoValue}, {"5", 6, kNoValue},
                                        {"6", 7, kNoValue}, {"7", 8, kNoValue}, kEndOfSubOptions};
inline constexpr cap::KeywordRule kXModes[] = {{"t", 3, kNoValue}, {"a", 1, kNoValue}, {"c", 2, kNoValue},
                                               {"s", 4, kNoValue}, kEndOfSubOptions};
// -x- and -xstatic; any other word of -x is a number or a function's name.
inline constexpr uint16_t kInlineDefault = 1;
inline constexpr uint16_t kInlineStatic = 2;
inline constexpr cap::KeywordRule kxWords[] = {
    {"-", kInlineDefault, kNoValue}, {"static", kInlineStatic, kNoValue}, kEndOfSubOptions};
inline constexpr cap::KeywordRule kZWords[] = {
    {"dump", 1, kValue}, {"com", 2, kValue},  {"fe", 3, kValue},   {"mp", 4, kValue},
    {"mpa", 5, kValue},  {"ie", 7, kValue},   {"mpb", 8, kValue},  {"mpa2", 6, kValue},
    {"gs", 9, kValue},   {"alo", 10, kValue}, {"ra", 11, kValue},  {"co", 12, kValue},
    {"opt", 13, kValue}, {"file", 14, kValue}, {"dbg", 15, kValue}, {"be", 16, kValue},
    kEndOfSubOptions,
};
// The same with the analyser's key va (the database's file names) before
// be.
inline constexpr uint16_t kDatabaseKey = 17;
inline constexpr cap::KeywordRule kZWordsWithDatabase[] = {
    {"dump", 1, kValue}, {"com", 2, kValue},  {"fe", 3, kValue},   {"mp", 4, kValue},
    {"mpa", 5, kValue},  {"ie", 7, kValue},   {"mpb", 8, kValue},  {"mpa2", 6, kValue},
    {"gs", 9, kValue},   {"alo", 10, kValue}, {"ra", 11, kValue},  {"co", 12, kValue},
    {"opt", 13, kValue}, {"file", 14, kValue}, {"dbg", 15, kValue}, {"va", kDatabaseKey, kValue},
    {"be", 16, kValue},  kEndOfSubOptions,
};
inline constexpr cap::KeywordRule kYWords[] = {{"M", 1, kValue}, kEndOfSubOptions};
inline constexpr cap::KeywordRule kMModels[] = {{"s", 1, kNoValue}, {"m", 2, kNoValue}, {"c", 3, kNoValue},
                                                {"l", 4, kNoValue}, kEndOfSubOptions};

// The 30 section names of -s and -n, numbered 1-30; the kind each
// requests (the alias names 20-30 request the kinds of their current
// names) and the groups of attribute words the name takes: group A for a
// current name, group B for an alias, both for the six kinds without an
// alias but DTRANS and DCLEAR, which take group A alone.
enum class AttributeGroups : uint8_t { A, B, Both };
struct SectionName {
  const char* name;
  uint8_t kind;
  bool alias;
  AttributeGroups groups;
};
inline constexpr SectionName kSectionNames[] = {
    {"CODE", 1, false, AttributeGroups::A},
    {"DATA", 2, false, AttributeGroups::A},
    {"INIT", 3, false, AttributeGroups::A},
    {"DCONST", 4, false, AttributeGroups::Both},
    {"CINIT", 5, false, AttributeGroups::Both},
    {"CONST", 6, false, AttributeGroups::A},
    {"FAR_CODE", 7, false, AttributeGroups::A},
    {"FAR_DATA", 8, false, AttributeGroups::A},
    {"FAR_INIT", 9, false, AttributeGroups::A},
    {"FAR_DCONST", 10, false, AttributeGroups::Both},
    {"FAR_CINIT", 11, false, AttributeGroups::Both},
    {"FAR_CONST", 12, false, AttributeGroups::A},
    {"DIRDATA", 13, false, AttributeGroups::A},
    {"DIRINIT", 14, false, AttributeGroups::Both},
    {"DIRCONST", 15, false, AttributeGroups::Both},
    {"INTVECT", 16, false, AttributeGroups::A},
    {"IO", 17, false, AttributeGroups::A},
    {"DTRANS", 18, false, AttributeGroups::A},
    {"DCLEAR", 19, false, AttributeGroups::A},
    {"CSEG", 1, true, AttributeGroups::B},
    {"DVAR", 2, true, AttributeGroups::B},
    {"DINIT", 3, true, AttributeGroups::B},
    {"CCONST", 6, true, AttributeGroups::B},
    {"FAR_CSEG", 7, true, AttributeGroups::B},
    {"FAR_DVAR", 8, true, AttributeGroups::B},
    {"FAR_DINIT", 9, true, AttributeGroups::B},
    {"FAR_CCONST", 12, true, AttributeGroups::B},
    {"DIRVAR", 13, true, AttributeGroups::B},
    {"INTVEC", 16, true, AttributeGroups::B},
    {"IOVAR", 17, true, AttributeGroups::B},
};
static_assert(sizeof kSectionNames / sizeof kSectionNames[0] == 30);

// Attribute words of groups A and B.
struct AttributeWord {
  const char* word;
  uint8_t code;
  bool group_b;
};
inline constexpr AttributeWord kAttributeWords[] = {
    {"CODE", 1, false},  {"DATA", 2, false},     {"CONST", 3, false},     {"IO", 4, false},
    {"COMMON", 5, false}, {"IOCOMMON", 6, false}, {"DIR", 7, false},      {"DIRCONST", 8, false},
    {"DIRCOMMON", 9, false}, {"DUMMY", 10, false}, {"STACK", 11, false},  {"CSEG", 1, true},
    {"DSEG", 2, true},   {"IOSEG", 4, true},     {"SSEG", 11, true},
};

// The same rule for -s and for the section pragmas.
constexpr bool attribute_accepted(const SectionName& name, const AttributeWord& word) {
  return name.groups == AttributeGroups::Both || word.group_b == (name.groups == AttributeGroups::B);
}

inline constexpr auto kSWords = [] {
  struct Table {
    cap::KeywordRule rows[30 + 1];
  } t{};
  for (int i = 0; i < 30; ++i) t.rows[i] = cap::KeywordRule{kSectionNames[i].name, static_cast<uint16_t>(i + 1), kValue};
  t.rows[30] = kEndOfSubOptions;
  return t;
}();
inline constexpr auto kNWords = [] {
  struct Table {
    cap::KeywordRule rows[30 + 1];
  } t{};
  for (int i = 0; i < 30; ++i) t.rows[i] = cap::KeywordRule{kSectionNames[i].name, static_cast<uint16_t>(i + 1), kNoValue};
  t.rows[30] = kEndOfSubOptions;
  return t;
}();


// A letter whose sub-options must be given is a keyword row, one that
// takes none a switch.
constexpr uint8_t option_id(OptionId id) { return static_cast<uint8_t>(id); }
inline constexpr cap::Row kOptions[] = {
    {.name = "g", .kind = cap::Kind::Switch, .id = option_id(OptionId::g)},
    {.name = "K", .kind = cap::Kind::Keyword, .id = option_id(OptionId::K), .keywords = kKWords},
    {.name = "O", .kind = cap::Kind::Switch, .id = option_id(OptionId::O)},
    {.name = "p", .kind = cap::Kind::Switch, .id = option_id(OptionId::p)},
    {.name = "q", .kind = cap::Kind::Keyword, .id = option_id(OptionId::q), .keywords = kQWords},
    {.name = "w", .kind = cap::Kind::Keyword, .id = option_id(OptionId::w), .keywords = kWWords},
    {.name = "X", .kind = cap::Kind::Keyword, .id = option_id(OptionId::X), .keywords = kXModes},
    {.name = "x", .kind = cap::Kind::Keyword, .id = option_id(OptionId::x), .keywords = kxWords},
    {.name = "z", .kind = cap::Kind::Keyword, .id = option_id(OptionId::z), .keywords = kZWords},
    {.name = "V", .kind = cap::Kind::Switch, .id = option_id(OptionId::V)},
    {.name = "Y", .kind = cap::Kind::Keyword, .id = option_id(OptionId::Y), .keywords = kYWords},
    {.name = "s", .kind = cap::Kind::Keyword, .id = option_id(OptionId::s), .keywords = kSWords.rows},
    {.name = "n", .kind = cap::Kind::Keyword, .id = option_id(OptionId::n), .keywords = kNWords.rows},
    {.name = "m", .kind = cap::Kind::Keyword, .id = option_id(OptionId::m), .keywords = kMModels},
};
static_assert(sizeof kOptions / sizeof kOptions[0] == 14);

// Each row is named by one letter, a switch takes no keywords, and each
// sub-option table ends with its end row. (An address is never compared
// with null here: under the sanitizers that is no constant expression.)
constexpr bool option_rows_hold() {
  for (const cap::Row& r : kOptions) {
    if (r.name[0] == '\0' || r.name[1] != '\0') return false;
    if (r.kind == cap::Kind::Switch ? r.keywords != nullptr : r.kind != cap::Kind::Keyword) return false;
  }
  return true;
}
template <size_t N>
constexpr bool ended(const cap::KeywordRule (&table)[N]) {
  return table[N - 1].text == nullptr;
}
static_assert(option_rows_hold());
static_assert(ended(kKWords) && ended(kQWords) && ended(kWWords) && ended(kXModes) && ended(kxWords) &&
              ended(kZWords) && ended(kYWords) && ended(kSWords.rows) && ended(kNWords.rows) && ended(kMModels));

}  // namespace cc
