/*
 * Looks a data type up in one constant table of flag words and answers from it how many
 * consecutive registers a value takes, which multiple its first register must be, and what classes
 * it is in. A type without a row has no flags: the predicates answer false and the two numeric
 * queries end in r_error, so r_register_type has to be asked first.
 */
#include "toolchain/cc/co/regalloc/r_table.h"

#include "toolchain/cc/common/ir/ir_kinds.h"

namespace cc {

namespace {

// The type classes: register type, how many consecutive registers the
// value occupies, the multiple its first register must be, the result
// register and the second register class.
constexpr uint32_t kClassRegister = 0x2, kClassOne = 0x4, kClassTwo = 0x8, kClassFour = 0x10,
                   kClassAlignOne = 0x20, kClassAlignTwo = 0x40, kClassAlignFour = 0x80, kClassResult = 0x100,
                   kClassSecond = 0x200;

struct TypeClass {
  uint8_t type;
  uint32_t flags;
};
// 0x14B holds kClassTwo and kClassAlignTwo, a pair starting at an even register; 0x127 is one
// register at any number. No row holds kClassSecond.
constexpr TypeClass kTypeClasses[] = {
    {kDkI1, 0x127}, {kDkI2, 0x127}, {kDkU1, 0x127}, {kDkU2, 0x127},
    {kDkI4, 0x14B}, {kDkU4, 0x14B}, {kDkR4, 0x14A},
};

constexpr uint32_t type_class(int type) {
  for (const TypeClass& c : kTypeClasses)
    if (c.type == type) return c.flags;
  return 0;
}
static_assert(type_class(kDkU4) & kClassTwo && !(type_class(kDkR8) & kClassRegister));

}  // namespace

int r_get_xregister(CcRun& run, int type) {
  const uint32_t c = type_class(type);
  if (c & kClassOne) return 1;
  if (c & kClassTwo) return 2;
  if (c & kClassFour) return 4;
  r_error(run, 8806, "r_common", "r_get_xregister", 458);
}

int r_get_xboundary(CcRun& run, int type) {
  const uint32_t c = type_class(type);
  if (c & kClassAlignOne) return 1;
  if (c & kClassAlignTwo) return 2;
  if (c & kClassAlignFour) return 4;
  r_error(run, 8806, "r_common", "r_get_xboundary", 522);
}

bool r_register_type(int type) { return (type_class(type) & kClassRegister) != 0; }
bool r_result_class(int type) { return (type_class(type) & kClassResult) != 0; }
bool r_second_class(int type) { return (type_class(type) & kClassSecond) != 0; }

}  // namespace cc
