// The run-time library routines the code generator calls, by library
// number: the names the dumps and the external declarations write.
#pragma once

#include <cstddef>

namespace cc {

inline constexpr int kLibraryCount = 45;

// 10 and 14 are the subtractions, which share the addition's routine; the
// five block-copy numbers share one.
inline constexpr const char* kLibraryNames[kLibraryCount] = {
    "MULW",  "DIVW",  "MODW",  "MULL",  "DIVL",   "MODL",   "MULUL",  "DIVUL",   "MODUL",
    "FADD",  "FADD",  "FMUL",  "FDIV",  "FADDL",  "FADDL",  "FMULL",  "FDIVL",   "FCMP",
    "FCMPL", "FTEST", "FTESTL", "ITOF", "UITOF",  "ITOD",   "UITOD",  "FTOI",    "FTOUI",
    "DTOI",  "DTOUI", "LTOF",  "ULTOF", "LTOD",   "ULTOD",  "FTOL",   "FTOUL",   "DTOL",
    "DTOUL", "FTOD",  "DTOF",  "LOADSPB", "MEMCPYFF", "MEMCPYFF", "MEMCPYFF", "MEMCPYFF", "MEMCPYFF",
};
static_assert(sizeof(kLibraryNames) / sizeof(kLibraryNames[0]) == kLibraryCount);

inline constexpr int kLibMemcpyFirst = 40;

}  // namespace cc
