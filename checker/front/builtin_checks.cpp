#include "checker/front/builtin_checks.h"

#include <cstdint>

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/policy.h"

namespace chk {
namespace {

// One note of a call: printed when one item of `any` is on and, when
// `also` names items, one of those too. A call may have several notes,
// printed in this order.
struct BuiltinNote {
  std::string_view name;
  uint16_t check;
  ItemSet any;
  ItemSet also{};
};

inline constexpr ItemSet kE = items_of({Item::e});
inline constexpr ItemSet kE0 = items_of({Item::e, Item::s0});
inline constexpr ItemSet kS7 = items_of({Item::s7});
inline constexpr ItemSet kS1 = items_of({Item::s1});
inline constexpr ItemSet kPa = items_of({Item::pa});

inline constexpr BuiltinNote kBuiltinNotes[] = {
    {"memcpy", 9952, kPa},   {"memcmp", 9952, kPa},   {"memset", 9952, kPa},
    {"strcpy", 9952, kPa},   {"strcmp", 9952, kPa},   {"strlen", 9952, kPa},
    {"__DI", 9102, kE0},     {"__EI", 9103, kE0},     {"__set_il", 9104, kE0},
    {"__set_il", 9104, items_of({Item::s7, Item::s6})},
    {"__set_vect", 9520, kE0, kS1},
    {"__set_vect", 9521, kE0, items_of({Item::s5})},
    {"__wait_nop", 9114, kE},
    {"__mul", 9205, kE},     {"__mul", 9205, kS7},    {"__mul", 9509, kS1},
    {"__div", 9206, kE},     {"__div", 9206, kS7},    {"__div", 9510, kS1},
    {"__mod", 9207, kE},     {"__mod", 9207, kS7},    {"__mod", 9511, kS1},
    {"__mulu", 9208, kE},    {"__mulu", 9208, kS7},   {"__mulu", 9512, kS1},
    {"__divu", 9209, kE},    {"__divu", 9209, kS7},   {"__divu", 9513, kS1},
    {"__modu", 9210, kE},    {"__modu", 9210, kS7},   {"__modu", 9514, kS1},
};

}  // namespace

void builtin_called(ChkcomRun& run, std::string_view name) {
  for (const BuiltinNote& note : kBuiltinNotes) {
    if (note.name != name || !note.any.on(run.items)) continue;
    if (note.also.bits != 0 && !note.also.on(run.items)) continue;
    check_warning(run, note.check);
  }
}

}  // namespace chk
