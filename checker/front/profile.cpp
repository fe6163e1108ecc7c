/*
 * Turns a check run into the rule checker's: switches, numbering, diagnostic routing, banner and
 * check hooks are all written into the run passed in. The hooks are captureless lambdas that reach
 * the run through a context pointer or a downcast of the front run, so the run must keep its
 * address while they are installed.
 */
#include "checker/front/profile.h"

#include <cstdio>

#include "checker/front/check_run.h"
#include "checker/front/check_texts.h"
#include "checker/front/check_sites.h"
#include "checker/front/expression_checks.h"
#include "checker/front/scope_checks.h"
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
  // Copies the whole front profile, so the banner has to be set after it or the copy would
  // overwrite it.
  run.profile = kCheckerProfile.front;
  run.profile.banner = print_checker_banner;
  run.sw.warning_groups = 0x7F;  // the seven optional groups
  run.diag.state().syntax_limit = kCheckerProfile.syntax_limit;
  // Replaces every field, so context and route are filled in afterwards. set_profile then gets the
  // address of the run's own copy, not of a temporary.
  run.numbering = checker_numbering();
  run.numbering.context = &run;
  run.numbering.route = [](const void* context, char severity, uint16_t internal) {
    auto& r = *static_cast<ChkcomRun*>(const_cast<void*>(context));
    const cc::DiagRoute route = route_diagnostic(r.items, severity, internal);
    // Tells whether the latest routed error was dropped; warnings and infos leave the flag as it
    // was.
    if (severity == 'E') r.error_dropped = route.action == cc::DiagRoute::Action::kDrop;
    return route;
  };
  run.diag.set_profile(&run.numbering);
  run.checks.at = at_check_site;
  run.scopes.hooks.closing_context = &run;
  run.scopes.hooks.closing = [](void* context, const cc::ScopeRec* scope) {
    return scope_closing(*static_cast<ChkcomRun*>(context), scope);
  };
  run.checks.expr = [](cc::FrontRun& front, const cc::ExprCheck& check) {
    return expression_check(static_cast<ChkcomRun&>(front), check);
  };
  // -h sets the check items, in its place among the options.
  run.checks.option_letter = 'h';
  run.checks.option = [](cc::FrontRun& front, std::string_view text) {
    ChkcomRun& r = static_cast<ChkcomRun&>(front);
    // Cuts off the two characters of `-h`: `-hm;pa` is read as `m;pa`, while the full text goes
    // along for the message.
    apply_item_text(r.items, text.substr(2), text, r.out);
  };
}

}  // namespace chk
