#include "debugger/engine/services/coverage.h"

#include "debugger/engine/coverage/coverage.h"

// The kernel's reset may have run code the cached coverage cells do not
// show: they are read afresh, and the coverage windows redraw.
int coverage_refresh_state(int) {
  cov_invalidate();
  return 0;
}
