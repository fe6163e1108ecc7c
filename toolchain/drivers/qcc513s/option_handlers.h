// What each option of the driver records in the run, called by the
// analyser in the order the options take effect.
#pragma once

#include "common/frame/analyser.h"

namespace qcc {

// The -K keywords by number.
enum KKeyword : uint16_t {
  kKJmp = 0, kKMergeString = 1, kKMkprot = 2, kKEopt = 3, kKNoEopt = 4, kKAlias = 5, kKNoAlias = 6,
  kKUnroll = 9, kKNoUnroll = 10, kKVolatile = 11, kKNoVolatile = 12, kKSize = 15, kKSpeed = 16,
  kKIntLib = 17, kKNoIntLib = 18, kKLib = 19, kKNoLib = 20, kKVantos = 21, kKNoVantos = 22,
  kKFconst = 23, kKDconst = 24, kKSchar = 25, kKUchar = 26, kKSbit = 27, kKUbit = 28,
  kKChgLoop = 38, kKAddsp = 39, kKNoAddsp = 40, kKArray = 41, kKNoArray = 42,
  kKBitfieldLsb = 43, kKBitfieldMsb = 44, kKAccopt = 45, kKNoAccopt = 46, kKBitopt = 47, kKNoBitopt = 48,
};

namespace opt {
// A switch: the row's id names the flag, its default the value.
void flag(const cap::Item& item, cap::Context& ctx);
// Accepted, nothing recorded (-@A, -Xs).
void accepted(const cap::Item& item, cap::Context& ctx);
void zbe(const cap::Item& item, cap::Context& ctx);
void table_size(const cap::Item& item, cap::Context& ctx);
void table_size_back(const cap::Item& item, cap::Context& ctx);
void cpu_file(const cap::Item& item, cap::Context& ctx);
void no_cpu_file(const cap::Item& item, cap::Context& ctx);
void output(const cap::Item& item, cap::Context& ctx);
void no_output(const cap::Item& item, cap::Context& ctx);
void tool_options(const cap::Item& item, cap::Context& ctx);
void no_tool_options(const cap::Item& item, cap::Context& ctx);
void tool_dir(const cap::Item& item, cap::Context& ctx);
void default_tool_dir(const cap::Item& item, cap::Context& ctx);
void include_dir(const cap::Item& item, cap::Context& ctx);
void no_include_dirs(const cap::Item& item, cap::Context& ctx);
void information(const cap::Item& item, cap::Context& ctx);
void warning_level(const cap::Item& item, cap::Context& ctx);
void define(const cap::Item& item, cap::Context& ctx);
void undefine(const cap::Item& item, cap::Context& ctx);
void include_list_file(const cap::Item& item, cap::Context& ctx);
void assembly_copy(const cap::Item& item, cap::Context& ctx);
void k(const cap::Item& item, cap::Context& ctx);
void kanji(const cap::Item& item, cap::Context& ctx);
void opt_level(const cap::Item& item, cap::Context& ctx);
void function(const cap::Item& item, cap::Context& ctx);
void no_functions(const cap::Item& item, cap::Context& ctx);
void inline_limit(const cap::Item& item, cap::Context& ctx);
void no_inline_limit(const cap::Item& item, cap::Context& ctx);
void language_mode(const cap::Item& item, cap::Context& ctx);
void section(const cap::Item& item, cap::Context& ctx);
void cpu(const cap::Item& item, cap::Context& ctx);
void model(const cap::Item& item, cap::Context& ctx);
void ilm(const cap::Item& item, cap::Context& ctx);
void no_ilm(const cap::Item& item, cap::Context& ctx);
void align(const cap::Item& item, cap::Context& ctx);
void no_align(const cap::Item& item, cap::Context& ctx);
void regbank(const cap::Item& item, cap::Context& ctx);
void no_regbank(const cap::Item& item, cap::Context& ctx);
void check_level(const cap::Item& item, cap::Context& ctx);
void var_order(const cap::Item& item, cap::Context& ctx);
void dir_file(const cap::Item& item, cap::Context& ctx);
void no_dir_file(const cap::Item& item, cap::Context& ctx);
}  // namespace opt

}  // namespace qcc
