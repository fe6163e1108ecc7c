// What the rule checker's front end fixes at start: its numbering, the
// named switches it knows, its pools, its banner and the front end's
// behaviour it changes.
#pragma once

#include <cstddef>

#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/parser/front_run.h"

namespace chk {

struct ChkcomRun;

struct CheckerProfile {
  cc::FrontProfile front;  // what the front end does otherwise than in the compiler
  cc::PoolSizes pools;     // smaller than the compiler's: no code is generated
  const char* banner_title;
  int syntax_limit;        // syntax errors before the run ends
};

inline constexpr CheckerProfile kCheckerProfile{
    .front =
        {
            .named_switches = 55,         // the compiler's first rows, "Lbit-signed" to "Lrestrict"
            .warnings_fixed = true,       // every warning set on; no level changes that
            .all_builtins = true,         // the built-in groups declared whatever the switches
            .presets = "TAC",             // the language modes' presets applied together, in this order
            .semicolons = true,           // the driver joins the items of -h so
            .asm_block_read = false,      // the lines of a #pragma asm block reach the lexer
            .section_align = false,       // align= is no section specifier
            .segment_line_checked = false,  // the rest of a #pragma segment line is not looked at
            .enum_bitfields = true,
            .overflowed_shifts_folded = true,
            .extern_initializer_any_scope = true,
            .empty_declaration_named = true,
            .unreached_once = false,
            .fixed_promotions = true,
            .single_struct_layout = true,
            .open_array_elements = 32767,
            .init_pointer_conversions_kept = true,
            .array_sizes_unchecked = true,  // the too-large error is never printed: the array stands
            .prototypes_paired = true,
            .parenthesized_implicit_call_warned = false,
            .undeclared_marked_implicit = true,
            .kind_clash_after_redeclaration_warned = false,
            .enumerator_range_tested = false,
            .array_size_overflow_warned = false,
            .initializer_reads_marked = true,
            .section_attribute_required = true,
        },
    .pools = {.temp = 8096, .msg = 256, .perm = 1024, .common = 1024, .local = 256, .bvd = 256},
    .banner_title = "QT/Z4QN Family MERIDAX C Verifier V30L14",
    .syntax_limit = 32,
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
