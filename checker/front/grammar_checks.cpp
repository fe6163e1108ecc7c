#include "checker/front/grammar_checks.h"

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/policy.h"

namespace chk {
namespace {

// The qualifier keywords' notes, in the order they are given; a keyword
// listed here has no report of the compiler's. The addressing notes stand
// at every identifier of their spelling under e (and s6): here only what
// that leaves out, so that one keyword gives one note.
struct QualifierNote {
  std::string_view keyword;
  uint16_t check;  // 0: none
  ItemSet items;
  ItemSet unless{};  // given at the identifier already
};
inline constexpr QualifierNote kQualifierNotes[] = {
    {"__interrupt", 9105, items_of({Item::e})},
    {"__io", 9106, items_of({Item::e})},
    {"__far", 9202, items_of({Item::s7}), items_of({Item::e})},
    {"__near", 9201, items_of({Item::s7}), items_of({Item::e})},
    {"__direct", 0, {}},
    {"__nosavereg", 9204, items_of({Item::e})},
    {"__nosavereg", 9502, items_of({Item::s7})},
};

}  // namespace

bool qualifier_keyword(ChkcomRun& run, std::string_view keyword) {
  bool taken = false;
  for (const QualifierNote& note : kQualifierNotes) {
    if (note.keyword != keyword) continue;
    taken = true;
    if (note.check && note.items.on(run.items) && !note.unless.on(run.items)) check_warning(run, note.check);
  }
  return taken;
}

bool assignment_in_condition(ChkcomRun& run, std::string_view context) {
  if (!run.items[Item::m]) return true;
  const bool loop = context == "while" || context == "dowhile" || context == "for";
  check_warning(run, loop ? 8203 : 8202, {std::string(context)});
  return true;
}

void plain_int_bitfield(ChkcomRun& run, std::string_view member) {
  if (run.items[Item::t]) check_warning(run, 8829, {std::string(member)});
}

bool asm_statement(ChkcomRun& run, std::string_view keyword) {
  // Inside a #pragma asm block the statement is the block's own text.
  if (run.pragmas.asm_block) return true;
  if (items_of({Item::e, Item::s7, Item::s6}).on(run.items)) check_warning(run, 9100);
  if (items_of({Item::s1, Item::s5}).on(run.items)) check_warning(run, 9503);
  const bool plain = !keyword.empty() && keyword[0] != '_';
  if (plain && items_of({Item::s4, Item::s3}).on(run.items)) check_warning(run, 9504);
  return true;
}

}  // namespace chk
