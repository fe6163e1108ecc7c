#include "checker/front/lexer_checks.h"

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/policy.h"

namespace chk {
namespace {

// The addressing notes: one identifier's spelling, its check and items,
// in the order they are given.
struct AddressingNote {
  std::string_view spelling;
  uint16_t check;
  ItemSet items;
};
inline constexpr AddressingNote kAddressingNotes[] = {
    {"__far", 9202, items_of({Item::e})},
    {"__near", 9201, items_of({Item::e})},
    {"__direct", 9200, items_of({Item::e, Item::s6})},
    {"__direct", 9506, items_of({Item::s1})},
    {"direct", 9507, items_of({Item::s4})},
};

}  // namespace

void lexer_check(ChkcomRun& run, cc::CheckSite site, std::string_view text) {
  const CheckItems& items = run.items;
  switch (site) {
    case cc::CheckSite::kDollar:
      if (items_of({Item::s1, Item::s2}).on(items)) check_warning(run, 9522);
      break;
    case cc::CheckSite::kIdentifier:
      // The spellings are short: most identifiers fail at the first
      // comparison.
      if (text.size() < 5 || text.size() > 8) break;
      for (const AddressingNote& note : kAddressingNotes)
        if (note.spelling == text && note.items.on(items)) check_warning(run, note.check);
      break;
    case cc::CheckSite::kFloatWithoutSuffix:
      if (items[Item::pa]) check_warning(run, 9957);
      break;
    default:
      break;
  }
}

}  // namespace chk
