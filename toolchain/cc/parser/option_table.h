// The option table of ccores: 14 options, each with its sub-table.
#pragma once

#include <cstdint>
#include <span>

namespace cc {

struct SubOption {
  const char* name;
  int16_t number;
  uint8_t values;  // kNoValue, kValue (required), kHexValues
};
inline constexpr uint8_t kNoValue = 0;
inline constexpr uint8_t kValue = 1;
inline constexpr uint8_t kHexValues = 2;

enum class OptionId : uint8_t { g = 1, K = 2, O = 3, p = 4, q = 5, w = 6, X = 14, x = 15, z = 16, V = 17, Y = 18, s = 19, n = 20, m = 22 };

struct OptionRow {
  char letter;
  OptionId id;
  bool sub_required;  // sub-options required (a row with none allowed has none)
  bool withdrawn;
  std::span<const SubOption> subs;
};

inline constexpr SubOption kKWords[] = {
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
    {"loopcond", 49, kNoValue},
};
static_assert(sizeof kKWords / sizeof kKWords[0] == 49);

inline constexpr SubOption kQWords[] = {{"l", 1, kNoValue}, {"p", 2, kNoValue}};
inline constexpr SubOption kWWords[] = {{"0", 1, kNoValue}, {"1", 2, kNoValue}, {"2", 3, kNoValue},
                                        {"3", 4, kNoValue}, {"4", 5, kNoValue}, {"5", 6, kNoValue},
                                        {"6", 7, kNoValue}, {"7", 8, kNoValue}};
inline constexpr SubOption kXModes[] = {{"t", 3, kNoValue}, {"a", 1, kNoValue}, {"c", 2, kNoValue}, {"s", 4, kNoValue}};
inline constexpr SubOption kxWords[] = {{"-", -1, kNoValue}, {"static", -2, kNoValue}};
inline constexpr SubOption kZWords[] = {
    {"dump", 1, kValue}, {"com", 2, kValue},  {"fe", 3, kValue},   {"mp", 4, kValue},
    {"mpa", 5, kValue},  {"ie", 7, kValue},   {"mpb", 8, kValue},  {"mpa2", 6, kValue},
    {"gs", 9, kValue},   {"alo", 10, kValue}, {"ra", 11, kValue},  {"co", 12, kValue},
    {"opt", 13, kValue}, {"file", 14, kValue}, {"dbg", 15, kValue}, {"be", 16, kValue},
};
inline constexpr SubOption kYWords[] = {{"M", 1, kValue}};
inline constexpr SubOption kMModels[] = {{"s", 1, kNoValue}, {"m", 2, kNoValue}, {"c", 3, kNoValue}, {"l", 4, kNoValue}};

// The 30 section names of -s and -n, numbered 1-30; the kind each
// requests (the alias names 20-30 request the kinds of their current
// names).
struct SectionName {
  const char* name;
  uint8_t kind;
  bool alias;
};
inline constexpr SectionName kSectionNames[] = {
    {"CODE", 1, false},      {"DATA", 2, false},      {"INIT", 3, false},       {"DCONST", 4, false},
    {"CINIT", 5, false},     {"CONST", 6, false},     {"FAR_CODE", 7, false},   {"FAR_DATA", 8, false},
    {"FAR_INIT", 9, false},  {"FAR_DCONST", 10, false}, {"FAR_CINIT", 11, false}, {"FAR_CONST", 12, false},
    {"DIRDATA", 13, false},  {"DIRINIT", 14, false},  {"DIRCONST", 15, false},  {"INTVECT", 16, false},
    {"IO", 17, false},       {"DTRANS", 18, false},   {"DCLEAR", 19, false},    {"CSEG", 1, true},
    {"DVAR", 2, true},       {"DINIT", 3, true},      {"CCONST", 6, true},      {"FAR_CSEG", 7, true},
    {"FAR_DVAR", 8, true},   {"FAR_DINIT", 9, true},  {"FAR_CCONST", 12, true}, {"DIRVAR", 13, true},
    {"INTVEC", 16, true},    {"IOVAR", 17, true},
};
static_assert(sizeof kSectionNames / sizeof kSectionNames[0] == 30);

inline constexpr auto kSWords = [] {
  struct Table {
    SubOption rows[30];
  } t{};
  for (int i = 0; i < 30; ++i) t.rows[i] = SubOption{kSectionNames[i].name, static_cast<int16_t>(i + 1), kValue};
  return t;
}();
inline constexpr auto kNWords = [] {
  struct Table {
    SubOption rows[30];
  } t{};
  for (int i = 0; i < 30; ++i) t.rows[i] = SubOption{kSectionNames[i].name, static_cast<int16_t>(i + 1), kNoValue};
  return t;
}();

// Attribute words: group A for current names, group B for alias names,
// both for the kinds without an alias.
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

inline constexpr OptionRow kOptions[] = {
    {'g', OptionId::g, false, false, {}},
    {'K', OptionId::K, true, false, kKWords},
    {'O', OptionId::O, false, false, {}},
    {'p', OptionId::p, false, false, {}},
    {'q', OptionId::q, true, false, kQWords},
    {'w', OptionId::w, true, false, kWWords},
    {'X', OptionId::X, true, false, kXModes},
    {'x', OptionId::x, true, false, kxWords},
    {'z', OptionId::z, true, false, kZWords},
    {'V', OptionId::V, false, false, {}},
    {'Y', OptionId::Y, true, false, kYWords},
    {'s', OptionId::s, true, false, kSWords.rows},
    {'n', OptionId::n, true, false, kNWords.rows},
    {'m', OptionId::m, true, false, kMModels},
};
static_assert(sizeof kOptions / sizeof kOptions[0] == 14);

}  // namespace cc
