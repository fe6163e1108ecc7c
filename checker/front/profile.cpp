#include "checker/front/profile.h"

#include <cstdio>

#include "checker/front/check_run.h"
#include "checker/front/check_texts.h"
#include "checker/front/check_sites.h"
#include "checker/front/numbering.h"
#include "checker/front/policy.h"
#include "common/msg/banner.h"

namespace chk {

cc::DiagProfile checker_numbering() {
  return cc::DiagProfile{
      .warnings = kCheckerWarningNumbers.data(),
      .warning_count = kCheckerWarningNumbers.size(),
      .errors = kCheckerErrorNumbers.data(),
      .error_count = kCheckerErrorNumbers.size(),
      .infos = kCheckerInfoNumbers.data(),
      .info_count = kCheckerInfoNumbers.size(),
      .builtin_text = check_text,
  };
}

void print_checker_banner(std::FILE* out) {
  std::fputs(msg::banner_lines(kCheckerProfile.banner_title).c_str(), out);
  std::fputc('\n', out);
}

void apply_checker_profile(ChkcomRun& run) {
  run.profile.named_switches = kCheckerProfile.named_switches;
  run.profile.long_long_refused = !kCheckerProfile.long_long_allowed;
  run.profile.warnings_fixed = kCheckerProfile.warnings_fixed;
  run.profile.all_builtins = kCheckerProfile.all_builtins;
  run.profile.banner = print_checker_banner;
  run.profile.presets = kCheckerProfile.presets;
  run.profile.semicolons = kCheckerProfile.semicolons;
  run.profile.asm_block_read = kCheckerProfile.asm_block_read;
  run.profile.section_align = kCheckerProfile.section_align;
  run.profile.segment_line_checked = kCheckerProfile.segment_line_checked;
  run.profile.enum_bitfields = kCheckerProfile.enum_bitfields;
  run.sw.warning_groups = 0x7F;  // the seven optional groups
  // Every mode's promotion keeps unsignedness here.
  run.sw[cc::Named::kUnsignedPreserve] = 1;
  run.diag.state().syntax_limit = kCheckerProfile.syntax_limit;
  run.numbering = checker_numbering();
  run.numbering.context = &run.items;
  run.numbering.route = [](const void* items, char severity, uint16_t internal) {
    return route_diagnostic(*static_cast<const CheckItems*>(items), severity, internal);
  };
  run.diag.set_profile(&run.numbering);
  run.checks.at = at_check_site;
}

}  // namespace chk
