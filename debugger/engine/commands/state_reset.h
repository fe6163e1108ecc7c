// The positions and settings the command handlers keep between commands,
// back to their start values: at a session's start and on INITIALIZE.
#pragma once

void cmd_state_reset();
