// The command language's runs on the core: GO, STEP and CALL run on the
// execution thread and return when the stop was handled.
#pragma once

// Installs (or withdraws) the core's table for the engine's run commands.
void install_core_run_operations(bool on);
