#include "debugger/engine/services/coverage.h"

#include "debugger/core/bindings/call_wvdi.h"

namespace {
struct CoverageState {
  bool measuring = false;
};
CoverageState g_coverage;
}  // namespace

int coverage_refresh(int) { return 0; }
int coverage_refresh_state(int) { return 0; }

int cov_enable(int on) {
  const int32_t r = on ? CallWvdi16CovEnable() : CallWvdi16CovDisable();
  if (r == 0) g_coverage.measuring = on != 0;
  return r;
}

int cov_stop_for_map() { return g_coverage.measuring ? cov_enable(0) : 0; }
