// The switches the conversions, lvalue checks and assignment checks read:
// each follows from the warning level, the language mode, the
// optimisation level or a named switch.
#pragma once

#include "toolchain/cc/run_state.h"

namespace cc::conv_sw {

inline bool level(const CcRun& run, int n) { return run.sw.warning_group(n); }
inline bool mode(const CcRun& run, char m) { return run.opt.language == m; }

// `int' and `unsigned int' used (4062, 4066).
inline bool int_type(const CcRun& run) { return level(run, 6) || run.sw[Named::kInt]; }
inline bool promotion_warnings(const CcRun& run) { return level(run, 5); }
inline bool implicit_conversion(const CcRun& run) { return level(run, 6); }
inline bool cast_size(const CcRun& run) { return level(run, 3); }
inline bool function_pointer_conversion(const CcRun& run) { return mode(run, 'C') || level(run, 4); }
inline bool level3_conversion(const CcRun& run) { return run.opt.level >= 3; }
inline bool long_long_note(const CcRun& run) { return run.opt.llchk != 0; }
inline bool float_promotion(const CcRun& run) { return mode(run, 'S'); }
inline bool volatile_io(const CcRun& run) { return run.sw[Named::kVolatileIo] != 0; }
inline bool unsigned_preserve(const CcRun& run) { return run.sw[Named::kUnsignedPreserve] != 0; }
inline bool no_integer_promoting(const CcRun& run) { return run.sw[Named::kNoIntegerPromoting] != 0; }
inline bool no_arg_promoting(const CcRun& run) { return run.sw[Named::kNoArgPromoting] != 0; }
inline bool change_boolean(const CcRun& run) { return run.sw[Named::kChangeBoolean] != 0; }
inline bool restrict_checks(const CcRun& run) { return run.sw[Named::kRestrict] != 0; }
// Traditional C took a cast as an lvalue; the other modes do not.
inline bool casts_are_lvalues(const CcRun& run) { return mode(run, 'T'); }
// Every language mode sets it.
inline bool cast_lvalue(const CcRun&) { return true; }
inline bool void_function_pointer(const CcRun& run) { return mode(run, 'C'); }
inline bool int_long_equivalence(const CcRun& run) { return !mode(run, 'C'); }
inline bool char_void_return(const CcRun& run) { return !mode(run, 'C'); }
// The incompatible-types warning is one of the always-on diagnostics.
inline bool incompatible_types_warning(const CcRun&) { return true; }
inline bool ansi_conformance(const CcRun& run) { return mode(run, 'C'); }

}  // namespace cc::conv_sw
