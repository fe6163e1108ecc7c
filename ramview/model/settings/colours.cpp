/*
 * Builds the default table: seven named colours, eight bit colours repeated (bit 9 takes entry 1),
 * then zeros.
 */
#include "ramview/model/settings/colours.h"

namespace ramview {

uint32_t default_colour(int index) {
  if (index < 7) return kNamedColours[index].value;
  if (index < kColours) return kBitDefaults[(index - colour::kBit0) % 8];
  return 0;
}

ColourTable default_colours() {
  ColourTable t{};
  for (int i = 0; i < kColours; ++i) t[i] = default_colour(i);
  return t;
}

}  // namespace ramview
