// The engine's services as the debugger object answers them.
#pragma once

void install_core_engine_services();
void remove_core_engine_services();
