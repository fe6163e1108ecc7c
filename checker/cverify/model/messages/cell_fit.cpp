#include "checker/cverify/model/messages/cell_fit.h"

namespace cverify::messages {

size_t FitCellLength(size_t length, int width, int offset, int ellipsis_width,
                     const std::function<int(size_t)>& head_width) {
  if (length == 0 || head_width(length) + offset <= width) return length;
  size_t keep = length - 1;
  while (keep > 1 && head_width(keep) + offset + ellipsis_width > width) --keep;
  return keep == 0 ? 1 : keep;
}

}  // namespace cverify::messages
