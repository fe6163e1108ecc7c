// The divisions of the addressing-mode group 0x78, whose outcomes decide
// their cycle entries; the other operations of the groups are generated
// from their rows in ea_groups.h.
#include <cstdint>

#include "targets/wd513s1/ea_groups.h"

namespace wd513s1::ea_group {

// AL (a byte divisor) or AH:AL (a word divisor) by the operand: the
// quotient to AL, the remainder to the operand.
int divide_unsigned(Target& t, int width) {
  const uint32_t divisor = ea_read(t, width, false);
  if (divisor == 0) {
    set_cv(t, true, true);
    return kDivisorZero;
  }
  const uint32_t dividend = width == 1 ? t.r[kAL] : t.r[kAH] << 16 | t.r[kAL];
  const uint32_t quotient = dividend / divisor;
  if (quotient > width_mask(width)) {
    set_cv(t, false, true);
    return kOverflow;
  }
  t.r[kAL] = quotient;
  undo_post_increment(t, width);
  ea_write(t, dividend % divisor, width);
  set_cv(t, false, false);
  return kDone;
}

// The signed forms: AL or AH:AL, signed, by the signed operand. A
// quotient of +128 (+32768) overflows; the remainder takes the dividend's
// sign. The word form costs a cycle more for a negative dividend on most
// outcomes.
int divide_signed(Target& t, int width, bool memory) {
  const uint32_t raw = ea_read(t, width, false);
  const int32_t divisor = width == 1 ? static_cast<int8_t>(raw) : static_cast<int16_t>(raw);
  const int32_t dividend = width == 1 ? static_cast<int16_t>(t.r[kAL]) : static_cast<int32_t>(t.r[kAH] << 16 | t.r[kAL]);
  const bool negative_word = width == 2 && dividend < 0;
  if (divisor == 0) {
    set_cv(t, true, true);
    return kDivisorZero;
  }
  // The one quotient that 32 bits cannot hold changes nothing at all.
  if (width == 2 && dividend == INT32_MIN && divisor == -1) {
    add_cycles(t, 1);
    return kSignedDone;
  }
  const int32_t quotient = dividend / divisor;
  const int32_t remainder = dividend % divisor;
  const int32_t limit = width == 1 ? 128 : 32768;
  if (quotient < -limit || quotient >= limit) {
    set_cv(t, false, true);
    const bool upper_at_least = (dividend >> bits_of(width)) >= divisor;
    if (negative_word && (!memory || !upper_at_least || t.core_kind == cpui::kChipCodeF)) add_cycles(t, 1);
    return upper_at_least ? kOverflowUpperAtLeast : kOverflowUpperBelow;
  }
  t.r[kAL] = static_cast<uint32_t>(quotient) & width_mask(width);
  undo_post_increment(t, width);
  ea_write(t, static_cast<uint32_t>(remainder) & width_mask(width), width);
  set_cv(t, false, false);
  if (negative_word) add_cycles(t, 1);
  return kSignedDone;
}

}  // namespace wd513s1::ea_group
