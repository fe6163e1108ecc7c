// A common module inside the test program: the few functions the shell's
// tests reach, recording each call. It lacks UviCmnRefreshFile and
// UviCmnDisplayColorString on purpose, as an older common module does.
// Its handle is the program's own; the debugger's slot answers it too
// while with_debugger is set, the OS manager's while with_os_manager is.
#pragma once

#include <string>
#include <vector>

struct StandInCommon {
  std::vector<std::string> calls;
  std::string output;
  bool with_debugger = false;
  // The OS manager's slot answers the program's handle too; its
  // configurator offers its project type while rtos_offers is set.
  bool with_os_manager = false;
  int rtos_offers = 0;
  int exec_answer = 0;
};
StandInCommon& stand_in();
void* stand_in_handle();
