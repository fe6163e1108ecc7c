// prjrun --module: the build commands run through the manager module's
// exports as the IDE runs them, prjrun standing in for the common module
// (its output lines, its command runner) and for the IDE's boxes.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/build/run_choice.h"
#include "tools/prjrun/console_host.h"

// What the command line asks of the run, checked already.
struct ModuleRunRequest {
  std::string command;  // make, build or compile
  std::vector<std::string> words;
  int language = 0;
  ManRunSwitches switches;
  bool ask_save = false;  // an answer was given: the close asks before it saves
  std::string project, config;  // empty: none given
};

// make FILE, build FILE or compile FILE SOURCE through UxM513.so beside
// the program: the lines and the exit code prjrun gives for the same
// command on its own road.
int ManRunThroughModule(const ModuleRunRequest& request, ConsoleHost& host);
