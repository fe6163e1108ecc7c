// The coverage state after a real-time-OS reset, which the execution
// control asks for; the measurement itself is coverage/coverage.h.
#pragma once

int coverage_refresh_state(int result);
