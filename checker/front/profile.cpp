#include "checker/front/profile.h"

#include <cstdio>

#include "checker/front/numbering.h"
#include "common/msg/banner.h"
#include "toolchain/cc/parser/front_run.h"

namespace chk {

const cc::DiagProfile& checker_numbering() {
  static const cc::DiagProfile profile{
      .warnings = kCheckerWarningNumbers.data(),
      .warning_count = kCheckerWarningNumbers.size(),
      .errors = kCheckerErrorNumbers.data(),
      .error_count = kCheckerErrorNumbers.size(),
      .infos = kCheckerInfoNumbers.data(),
      .info_count = kCheckerInfoNumbers.size(),
  };
  return profile;
}

void print_checker_banner(std::FILE* out) {
  std::fputs(msg::banner_lines(kCheckerProfile.banner_title).c_str(), out);
  std::fputc('\n', out);
}

void apply_checker_profile(cc::FrontRun& run) {
  run.program = "chkcom";
  run.profile.named_switches = kCheckerProfile.named_switches;
  run.profile.long_long_refused = !kCheckerProfile.long_long_allowed;
  run.profile.warnings_fixed = kCheckerProfile.warnings_fixed;
  run.profile.banner = print_checker_banner;
  run.sw.warning_groups = 0x7F;  // the seven optional groups
  run.diag.state().syntax_limit = kCheckerProfile.syntax_limit;
  run.diag.set_profile(&checker_numbering());
}

}  // namespace chk
