/*
 * Sends the front end's check sites to the checks that handle them and raises check diagnostics
 * through the run's diag. A true result from at_check_site means the check layer has taken the
 * site over from the front end; false leaves the front end's own handling in place. Both raising
 * functions hand the built-in text to diag.lookup, which picks the text that is printed.
 */
#include "checker/front/check_sites.h"

#include "checker/front/builtin_checks.h"
#include "checker/front/check_run.h"
#include "checker/front/check_texts.h"
#include "checker/front/directive_checks.h"
#include "checker/front/grammar_checks.h"
#include "checker/front/lexer_checks.h"

namespace chk {

void check_warning(ChkcomRun& run, uint16_t check, const cc::DiagArgs& args) {
  // Inside a directive line the reader has gone on: the report stands at
  // the line the directive began on, as the front end's own do.
  cc::DiagState& d = run.diag.state();
  const int32_t line = d.line;
  if (run.pragmas.in_directive) d.line = run.pragmas.line;
  run.diag.warning(check, run.diag.lookup(check, check_text(check)), args);
  // The line is shared diag state, so it is put back; otherwise later diagnostics would stand at
  // the directive's line.
  d.line = line;
}

void check_error(ChkcomRun& run, uint16_t check, const cc::DiagArgs& args) {
  run.diag.error(check, run.diag.lookup(check, check_text(check)), args);
}

bool at_check_site(cc::FrontRun& front, cc::CheckSite site, std::string_view text) {
  // The downcast holds only when the hook is installed on a ChkcomRun, which run_chkcom names as
  // its run type.
  ChkcomRun& run = static_cast<ChkcomRun&>(front);
  switch (site) {
    case cc::CheckSite::kDollar:
    case cc::CheckSite::kIdentifier:
    case cc::CheckSite::kFloatWithoutSuffix:
      lexer_check(run, site, text);
      return false;
    case cc::CheckSite::kLongBinary:
      // The 2 fills the %d of the text: "too large integer constant for radix 2".
      check_warning(run, 8314, {2});
      return true;
    case cc::CheckSite::kBareExponent:
      return true;
    case cc::CheckSite::kQualifierKeyword:
      return qualifier_keyword(run, text);
    case cc::CheckSite::kAssignmentInCondition:
      return assignment_in_condition(run, text);
    case cc::CheckSite::kPlainIntBitfield:
      plain_int_bitfield(run, text);
      return false;
    case cc::CheckSite::kPragmaAccepted:
      pragma_accepted(run, text);
      return false;
    case cc::CheckSite::kUnknownPragmaWord:
      return unknown_pragma_word(run, text);
    case cc::CheckSite::kAsmStatement:
      return asm_statement(run, text);
    case cc::CheckSite::kBuiltinCall:
      builtin_called(run, text);
      return false;
  }
  return false;
}

}  // namespace chk
