#include "checker/front/directive_checks.h"

#include <cstdint>

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/policy.h"

namespace chk {
namespace {

struct PragmaNote {
  std::string_view word;
  uint16_t check;
  ItemSet items;
};

inline constexpr PragmaNote kAcceptedNotes[] = {
    {"inline", 9108, items_of({Item::e})},
    {"intvect", 9110, items_of({Item::e})},
    {"ilm", 9113, items_of({Item::e, Item::s7, Item::s6})},
    {"register", 9203, items_of({Item::e})},
    {"except", 9212, items_of({Item::e})},
};

inline constexpr PragmaNote kCheckerOnlyPragmas[] = {
    {"noinline", 9508, items_of({Item::s1, Item::s5})},
    {"interrupt", 9523, items_of({Item::s1, Item::s5, Item::s4, Item::s3})},
    {"save_reg", 9525, items_of({Item::s1, Item::s5, Item::s4, Item::s3})},
};

inline constexpr uint16_t kUnknownDirectiveCheck = 8009;

}  // namespace

void pragma_accepted(ChkcomRun& run, std::string_view word) {
  for (const PragmaNote& note : kAcceptedNotes)
    if (note.word == word && note.items.on(run.items)) check_warning(run, note.check);
}

bool unknown_pragma_word(ChkcomRun& run, std::string_view word) {
  for (const PragmaNote& note : kCheckerOnlyPragmas) {
    if (note.word != word) continue;
    if (note.items.on(run.items)) check_warning(run, note.check);
    // Tested apart from the note: "noinline" with only t on skips 9508 and raises 8009.
    if (items_of({Item::m, Item::t}).on(run.items)) check_warning(run, kUnknownDirectiveCheck);
    // Returned with all items off too, so a known word stays silent instead of falling back to the
    // compiler's warning.
    return true;
  }
  return false;
}

}  // namespace chk
