#include "checker/front/grammar_checks.h"

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/policy.h"

namespace chk {

bool asm_statement(ChkcomRun& run, std::string_view keyword) {
  if (items_of({Item::e, Item::s7, Item::s6}).on(run.items)) check_warning(run, 9100);
  if (items_of({Item::s1, Item::s5}).on(run.items)) check_warning(run, 9503);
  const bool plain = !keyword.empty() && keyword[0] != '_';
  if (plain && items_of({Item::s4, Item::s3}).on(run.items)) check_warning(run, 9504);
  return true;
}

}  // namespace chk
