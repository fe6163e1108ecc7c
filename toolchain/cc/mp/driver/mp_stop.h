// How the optimiser stops at an inconsistency: a line naming its source
// module and a line number ("%s,%d:" and the text) on standard error, then
// the front end's internal error, which ends the run with exit code 3.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;

// The internal-error codes of the optimiser: module 0x42 and a number.
inline constexpr uint32_t kMpErrorGeneral = 0x420000, kMpErrorModule = 0x420001,
                          kMpErrorVectorLength = 0x420000 | 100, kMpErrorTimer = 0x420000 | 598;

// "%s,%d:" with the module's source path and the line, then the text.
void mp_consistency_line(const char* module, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The internal error of the code; it does not return.
[[noreturn]] void mp_internal_error(const CcRun& run, uint32_t code);
// Both: the line, then the internal error 0x420001.
[[noreturn]] void mp_consistency_stop(const CcRun& run, const char* module, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

}  // namespace cc
