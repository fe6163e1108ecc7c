// dbgrun as the IDE's main program around the debugger module: its main
// window hears the run notices and finishes each run with the module's
// stop report, its boxes are answered as --answer says, its command
// window prints on standard output, and its progress box aborts from the
// poll --abort names (or, in a run wait, --stop-after), or on SIGINT.
#pragma once

#include <cstdint>
#include <string>

namespace dbgrun {

void install_core_host();
void remove_core_host();
// The command window's echo switch: on from the session's start unless
// --no-echo, and a line (CMD ECHO) may turn it; directives follow it too.
bool command_echo_on();
// Runs a line of the host's own making: the command window shows no
// echo of it.
void run_unechoed(const std::string& line);
// Handles what the module posted to the main window so far (a line's
// EXIT is heard here).
void handle_posted_notices();
// Whether a line the command window printed was an error or a fatal
// message since the last call.
bool take_failure();
// The language code the host gives the module: Japanese (17) when LUMLANG
// asks for it, else English (9).
uint16_t host_language();

}  // namespace dbgrun
