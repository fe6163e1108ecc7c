// What the rule checker's front end fixes at start: its numbering, the
// named switches it knows, its pools, its banner and the front end's
// behaviour it changes.
#pragma once

#include <cstddef>

#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/common/pools.h"

namespace chk {

struct ChkcomRun;

struct CheckerProfile {
  size_t named_switches;   // the compiler's first rows, "Lbit-signed" to "Lrestrict"
  cc::PoolSizes pools;     // smaller than the compiler's: no code is generated
  const char* banner_title;
  int syntax_limit;        // syntax errors before the run ends
  bool long_long_allowed;  // no code generator refuses Llonglong here
  bool warnings_fixed;     // every warning set on; no level changes that
  bool all_builtins;       // the built-in groups declared whatever the switches
  const char* presets;     // the language modes' presets applied together, in this order
  bool semicolons;         // ';' separates sub-words in every option (the driver joins items so)
  bool asm_block_read;     // false: the lines of a #pragma asm block reach the lexer
  bool section_align;      // align= among the section specifiers
  bool segment_line_checked;  // #pragma segment's rest of line looked at
  bool enum_bitfields;     // enumeration types taken for bit-fields
};

inline constexpr CheckerProfile kCheckerProfile{
    .named_switches = 55,
    .pools = {.temp = 8096, .msg = 256, .perm = 1024, .common = 1024, .local = 256, .bvd = 256},
    .banner_title = "QT/Z4QN Family MERIDAX C Verifier V30L14",
    .syntax_limit = 32,
    .long_long_allowed = true,
    .warnings_fixed = true,
    .all_builtins = true,
    .presets = "TAC",
    .semicolons = true,
    .asm_block_read = false,
    .section_align = false,
    .segment_line_checked = false,
    .enum_bitfields = true,
};

// The checker's numbering tables and check texts, for the front end's
// diagnostics; without the policy, which reads a run's items.
cc::DiagProfile checker_numbering();

// The front end's profile, numbering, policy, check hooks and start-up
// settings for a check run (after the front end's own defaults, before
// the options).
void apply_checker_profile(ChkcomRun& run);

// -V: the banner and a line end.
void print_checker_banner(std::FILE* out);

}  // namespace chk
