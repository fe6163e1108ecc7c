// Installs the core's answers to the target-environment commands while
// the debugger object lives.
#pragma once

void install_target_env_services();
void remove_target_env_services();
