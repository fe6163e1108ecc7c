// The engine's services as the debugger object answers them.
#pragma once

void install_core_engine_services();
void remove_core_engine_services();

// The target's output through the callback record: a message for the
// command window, and a line for the debugger's output.
int DebOutputMessage(const char* text);
int DebOutputLine(const char* text);
