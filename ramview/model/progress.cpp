#include "ramview/model/progress.h"

namespace ramview {

void ProgressScale::set_range(int64_t first, int64_t last) {
  scale = (last + 0x7FFFFFFF) / 0x80000000LL;
  // A range that ends below 1 would give a divisor of 0.
  if (scale < 1) scale = 1;
  lower = static_cast<int>(first / scale);
  upper = static_cast<int>(last / scale);
}

int ProgressScale::position(int64_t done) const { return static_cast<int>(done / scale); }

}  // namespace ramview
