// The run-time library routines the code generator calls, by library
// number: the names the dumps and the external declarations write; and
// the routines whose calls are expanded in line.
#pragma once

#include <cstddef>

namespace cc {

inline constexpr int kLibraryCount = 76;

// 10 and 14 are the subtractions, which share the addition's routine; the
// five block-copy numbers share one.
inline constexpr const char* kLibraryNames[kLibraryCount] = {
    "MULW",  "DIVW",  "MODW",  "MULL",  "DIVL",   "MODL",   "MULUL",  "DIVUL",   "MODUL",
    "FADD",  "FADD",  "FMUL",  "FDIV",  "FADDL",  "FADDL",  "FMULL",  "FDIVL",   "FCMP",
    "FCMPL", "FTEST", "FTESTL", "ITOF", "UITOF",  "ITOD",   "UITOD",  "FTOI",    "FTOUI",
    "DTOI",  "DTOUI", "LTOF",  "ULTOF", "LTOD",   "ULTOD",  "FTOL",   "FTOUL",   "DTOL",
    "DTOUL", "FTOD",  "DTOF",  "LOADSPB", "MEMCPYFF", "MEMCPYFF", "MEMCPYFF", "MEMCPYFF", "MEMCPYFF",
    // The 64-bit long long's routines.
    "ADDLL", "SUBLL", "ANDLL", "ORLL",  "XORLL",  "MULLL",  "MULULL", "DIVLL",   "DIVULL",
    "MODLL", "MODULL", "NEGLL", "NOTLL", "SHLLL",  "SHRLL",  "SHRULL", "CMPLL",   "CMPULL",
    "ITOLL", "UITOLL", "LTOLL", "ULTOLL", "LLTOL", "LLTOD",  "ULLTOD", "DTOLL",   "DTOULL",
    "LLTOF", "ULLTOF", "FTOLL", "FTOULL",
};
static_assert(sizeof(kLibraryNames) / sizeof(kLibraryNames[0]) == kLibraryCount);

inline constexpr int kLibMemcpyFirst = 40, kLibMemcpyLast = 44;

// A routine whose call becomes an inline node: its inline number, the
// argument (counted from 1) that becomes the node's right operand, 0 for
// none, and whether it takes part only under the unit's builtin-routine
// flag. Names beginning "//" stand for the library's own routines.
struct InlineRoutine {
  const char* name;
  int number;
  int kept_argument;
  bool builtin_only;
};

inline constexpr int kInlineCount = 17;
inline constexpr InlineRoutine kInlineRoutines[kInlineCount] = {
    {"__DI", 1, 0, false},        {"__EI", 2, 0, false},        {"__set_il", 3, 0, false},
    {"__set_vect", 4, 0, false},  {"__mul", 5, 0, false},       {"__mulu", 6, 0, false},
    {"__div", 7, 0, false},       {"__divu", 8, 0, false},      {"__mod", 9, 0, false},
    {"__modu", 10, 0, false},     {"//strcpy", 11, 0, true},    {"//strcmp", 12, 0, true},
    {"//strlen", 13, 0, true},    {"//memcpy", 14, 3, true},    {"//memcmp", 15, 3, true},
    {"//memset", 16, 3, true},    {"__wait_nop", 17, 0, false},
};

inline constexpr bool inline_numbers_in_order() {
  for (int i = 0; i < kInlineCount; ++i)
    if (kInlineRoutines[i].number != i + 1) return false;
  return true;
}
static_assert(inline_numbers_in_order());

}  // namespace cc
