// The coverage services the execution control calls: the marks after a
// stop, the state after a real-time-OS reset, and measurement on or off.
#pragma once

int coverage_refresh(int argument);
int coverage_refresh_state(int result);
int cov_enable(int on);
// With measurement on: switched off before a break-map area changes.
int cov_stop_for_map();
