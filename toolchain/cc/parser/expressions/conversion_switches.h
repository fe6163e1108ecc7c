// The switches the conversions, lvalue checks and assignment checks read:
// each follows from the warning level, the language mode, the
// optimisation level or a named switch.
#pragma once

#include "toolchain/cc/parser/front_run.h"

namespace cc::conv_sw {

inline bool level(const FrontRun& run, int n) { return run.sw.warning_group(n); }
inline bool mode(const FrontRun& run, char m) { return preset_in_force(run, m); }

// `int' and `unsigned int' used (4062, 4066).
inline bool int_type(const FrontRun& run) { return level(run, 6) || run.sw[Named::kInt]; }
inline bool promotion_warnings(const FrontRun& run) { return level(run, 5); }
inline bool implicit_conversion(const FrontRun& run) { return level(run, 6); }
inline bool cast_size(const FrontRun& run) { return level(run, 3); }
inline bool function_pointer_conversion(const FrontRun& run) { return mode(run, 'C') || level(run, 4); }
inline bool level3_conversion(const FrontRun& run) { return run.opt.level >= 3; }
inline bool long_long_note(const FrontRun& run) { return run.opt.llchk != 0; }
inline bool float_promotion(const FrontRun& run) { return mode(run, 'S'); }
inline bool volatile_io(const FrontRun& run) { return run.sw[Named::kVolatileIo] != 0; }
// Under fixed promotions the unsigned-preserving rule always holds, the
// promotions always apply and truth values are `int'.
inline bool unsigned_preserve(const FrontRun& run) {
  return run.profile.fixed_promotions || run.sw[Named::kUnsignedPreserve] != 0;
}
inline bool no_integer_promoting(const FrontRun& run) {
  return !run.profile.fixed_promotions && run.sw[Named::kNoIntegerPromoting] != 0;
}
inline bool no_arg_promoting(const FrontRun& run) {
  return !run.profile.fixed_promotions && run.sw[Named::kNoArgPromoting] != 0;
}
inline bool change_boolean(const FrontRun& run) {
  return !run.profile.fixed_promotions && run.sw[Named::kChangeBoolean] != 0;
}
inline bool restrict_checks(const FrontRun& run) { return run.sw[Named::kRestrict] != 0; }
// Traditional C took a cast as an lvalue; the other modes do not.
inline bool casts_are_lvalues(const FrontRun& run) { return mode(run, 'T'); }
// Every language mode sets it.
inline bool cast_lvalue(const FrontRun&) { return true; }
inline bool void_function_pointer(const FrontRun& run) { return mode(run, 'C'); }
inline bool int_long_equivalence(const FrontRun& run) { return preset_other_than(run, 'C'); }
inline bool char_void_return(const FrontRun& run) { return preset_other_than(run, 'C'); }
// The incompatible-types warning is one of the always-on diagnostics.
inline bool incompatible_types_warning(const FrontRun&) { return true; }
inline bool ansi_conformance(const FrontRun& run) { return mode(run, 'C'); }

}  // namespace cc::conv_sw
