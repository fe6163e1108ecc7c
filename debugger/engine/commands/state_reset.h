// The command state every family keeps between commands, back to its
// start: at the session's start and on INITIALIZE.
#pragma once

void cmd_state_reset();
