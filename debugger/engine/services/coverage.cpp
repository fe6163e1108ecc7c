#include "debugger/engine/services/coverage.h"

int coverage_refresh_state(int) { return 0; }
