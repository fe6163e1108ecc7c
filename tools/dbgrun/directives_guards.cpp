// Guarded-access areas: set, cancelled and listed.
#include <string>

#include "debugger/engine/breaks/guard_areas.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kGuardLineSize = 64;
// The result of guard_cancel_area that unguard_directive reports as a refusal of its own.
inline constexpr int kNotListed = 4;

}  // namespace

Outcome guard_directive(const Words& w) {
  uint32_t start = 0, end = 0, access = 0;
  if (w.size() != 4 || !hex_word(w[1], start, 0xFFFFFF) || !hex_word(w[2], end, 0xFFFFFF) ||
      !count_word(w[3], access, 0xFF))
    return usage_of(w);
  // Both ends are limited to 24 bits and the access word to 0xFF before the record is built. Any
  // result other than 0 prints nothing here.
  const GuardArea a{{start, 0, 0}, end, access};
  if (guard_set_area(&a) == 0) say("guard " + hex6(start) + "-" + hex6(end));
  return done();
}

Outcome unguard_directive(const Words& w) {
  uint32_t start = 0, end = 0;
  if (w.size() != 3 || !hex_word(w[1], start, 0xFFFFFF) || !hex_word(w[2], end, 0xFFFFFF)) return usage_of(w);
  // Only the two ends come from the words; access is passed as 0.
  const GuardArea a{{start, 0, 0}, end, 0};
  const int r = guard_cancel_area(&a);
  // Three outcomes are kept apart: 4 is refused with a text, 0 is confirmed, and any other result
  // returns done() without a line from here.
  if (r == kNotListed) return refused("unguard " + hex6(start) + "-" + hex6(end) + ": no such area");
  if (r == 0) say("unguard " + hex6(start) + "-" + hex6(end));
  return done();
}

Outcome guards_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  // Guard areas are indexed from 0, unlike the break map and real-time memory areas, which are
  // numbered from 1.
  for (int i = 0; i < guard_area_count(); ++i) {
    GuardArea a{};
    guard_area_get(i, &a);
    char line[kGuardLineSize];
    guard_area_text(&a, line, sizeof line);
    say(line);
  }
  return done();
}

}  // namespace dbgrun
