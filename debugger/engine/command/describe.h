// A parsed command as one line of text: the code, the qualifiers by group
// and every recorded argument by its kind, for the console host and tests.
#pragma once

#include <string>

#include "debugger/engine/command/args.h"

std::string cmd_args_describe(int code, const cmd_args* args);
