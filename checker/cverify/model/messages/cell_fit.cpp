#include "checker/cverify/model/messages/cell_fit.h"

#include <algorithm>

#include "common/ui/model/text_fit.h"

namespace cverify::messages {

size_t FitCellLength(size_t length, int width, int offset, int ellipsis_width,
                     const std::function<int(size_t)>& head_width) {
  // A finding's text may run to many thousands of characters, and this is
  // asked at every paint: the heads are found by halving, never one
  // character at a time.
  const size_t whole =
      ui::longest_fitting_head(length, [&](size_t n) { return head_width(n) + offset <= width; });
  if (whole == length) return length;
  // The room of the dots is a few characters below the whole that fits.
  const size_t keep = ui::longest_fitting_head(
      whole, [&](size_t n) { return head_width(n) + offset + ellipsis_width <= width; }, whole);
  return std::max<size_t>(keep, 1);
}

}  // namespace cverify::messages
