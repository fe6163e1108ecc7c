// prjrun --module: the build commands run through the manager module's
// exports as the IDE runs them, prjrun standing in for the common module
// (its output lines, its command runner) and for the IDE's boxes.
#pragma once

#include <string>
#include <vector>

#include "tools/prjrun/console_host.h"

// make FILE, build FILE or compile FILE SOURCE through UxM513.so beside
// the program: the exit code prjrun gives for the same command.
int ManRunThroughModule(const std::string& command, const std::vector<std::string>& words, ConsoleHost& host,
                        int language);
