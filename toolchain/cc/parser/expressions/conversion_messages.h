// The reporters as the conversions, lvalue checks and assignment checks
// call them: a message number, its text through the message table.
#pragma once

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc::conv_msg {

inline void error(FrontRun& run, uint16_t number, const DiagArgs& args = {}) {
  run.diag.error_of(number, args);
}
inline void warning(FrontRun& run, uint16_t number, const DiagArgs& args = {}) {
  run.diag.warning_of(number, args);
}
// A message whose text is another's, with a third one's text in its %s
// (the invalid-operands family reports under the inner number).
inline void error_through(FrontRun& run, uint16_t number, uint16_t outer, const DiagArgs& rest) {
  DiagArgs args{run.diag.text(number)};
  args.insert(args.end(), rest.begin(), rest.end());
  run.diag.error(number, run.diag.text(outer).c_str(), args);
}
inline void warning_through(FrontRun& run, uint16_t number, uint16_t outer, const DiagArgs& rest) {
  DiagArgs args{run.diag.text(number)};
  args.insert(args.end(), rest.begin(), rest.end());
  run.diag.warning(number, run.diag.text(outer).c_str(), args);
}

}  // namespace cc::conv_msg
