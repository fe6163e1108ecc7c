// The stop of the code output at an internal inconsistency.
#pragma once

namespace cc {

struct CcRun;

// Phase codes of the report.
inline constexpr const char *kBe = "BE", *kBe1 = "BE1", *kBe2b = "BE2b", *kBe2c = "BE2c", *kBe4 = "BE4",
                            *kBe4a = "BE4a", *kBe4b = "BE4b", *kBe5a = "BE5a", *kBe5b = "BE5b", *kBe6 = "BE6",
                            *kBe6b = "BE6b";

// Writes the report and its source-position line and ends the run with
// 16; the assembly output is discarded as the run unwinds.
[[noreturn]] void co_internal_error(CcRun& run, const char* phase, const char* module, const char* function, long line,
                                    const char* note = nullptr);

}  // namespace cc
