// What an unload of the debug information resets beside the model: the
// lookups' current module and scope, the current source file and the
// file index, the scope walk, a pending target function call and the
// kept texts.
#pragma once

void run_unload_hooks();
