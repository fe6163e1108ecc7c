/*
 * Brackets the answer between a head that fits and one that does not, then bisects.
 */
#include "common/ui/model/text_fit.h"

#include <algorithm>

namespace ui {

size_t longest_fitting_head(size_t length, const std::function<bool(size_t)>& fits, size_t guess) {
  // fits(good) holds; bad is past the length or a head that does not fit.
  size_t good = 0, bad = length + 1;
  const size_t start = std::min(std::max<size_t>(guess, 1), length);
  if (start == 0) return 0;
  if (fits(start)) {
    good = start;
    for (size_t stride = 1; good < length; stride *= 2) {
      // Clipped to length. With length 100, guess 10 and answer 30 the probes are 11, 13, 17, 25
      // and 41, leaving 25 to 41 to halve.
      const size_t probe = length - good > stride ? good + stride : length;
      if (!fits(probe)) {
        bad = probe;
        break;
      }
      good = probe;
    }
  } else {
    bad = start;
    for (size_t stride = 1; bad > 1; stride *= 2) {
      const size_t probe = bad - 1 > stride ? bad - stride : 1;
      if (fits(probe)) {
        good = probe;
        break;
      }
      bad = probe;
    }
  }
  while (bad - good > 1) {
    const size_t mid = good + (bad - good) / 2;
    if (fits(mid)) good = mid;
    else bad = mid;
  }
  return good;
}

}  // namespace ui
