// A common module inside the test program: the few functions the shell's
// tests reach, recording each call. It lacks UviCmnRefreshFile and
// UviCmnDisplayColorString on purpose, as an older common module does.
// Its handle is the program's own; the debugger's slot answers it too
// while with_debugger is set.
#pragma once

#include <string>
#include <vector>

struct StandInCommon {
  std::vector<std::string> calls;
  std::string output;
  bool with_debugger = false;
  int exec_answer = 0;
};
StandInCommon& stand_in();
void* stand_in_handle();
