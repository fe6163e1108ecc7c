// What the analyser's front end fixes at start: the named switches it
// knows, its banner and the front end's behaviour it changes.
#pragma once

#include <cstdio>

#include "toolchain/cc/parser/front_run.h"

namespace ana {

struct AnacomRun;

inline constexpr cc::FrontProfile kAnalyzerProfile{
    .named_switches = 55,            // the compiler's first rows, "Lbit-signed" to "Lrestrict"
    .warnings_fixed = false,
    .all_builtins = false,
    .presets = "",
    .semicolons = false,
    .asm_block_read = true,
    .section_align = false,          // align= is no section specifier
    .segment_line_checked = true,
    .enum_bitfields = true,          // an enumeration bit-field is taken as an integer one
    .options_silent = true,          // a bad option is skipped without a word
    .database_key = true,            // -zva= names the database's files
    .data_file_letters = false,      // no data file: I and S are letter flags
    .line_records = true,            // the access scan takes its lines from the code
    .block_type_parameters_reported = false,
    .incomplete_arrays_completed = false,  // left incomplete, without a word
    .overflowed_shifts_folded = true,
    .array_descriptors_everywhere = true,
    .parameter_type_names = false,   // file level only
    .arrow_own_space = false,        // -> adds in the default data pointer's space
    .array_sizes_unchecked = true,
    .bit_field_tests_any_integer = true,
    .repeated_zero_test_merged = true,
    .pointer_sign_constants_turned = false,
    .pointer_constants_unfolded = true,
    .wide_lead_byte_first = true,
    .first_segment_record = 1,       // the analyser numbers its program points from 1
    .section_attribute_required = true,
};

inline constexpr const char* kAnalyzerTitle = "KELVORA Z4QN-16 Family ANACOM V30L15.";

// -V: the banner and a line end.
void print_analyzer_banner(std::FILE* out);

// The profile, the banner and the database's option, after the front
// end's own defaults and before the options.
void apply_analyzer_profile(AnacomRun& run);

}  // namespace ana
