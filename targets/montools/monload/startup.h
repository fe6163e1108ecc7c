// The loader program's start before any window: the transport takes the
// loader's row, the command line is read, and a time-out it gives goes to
// the transport at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "targets/montools/monload/form_model.h"
#include "targets/montools/monload/loader.h"

namespace monload {

struct ProgramStart {
  CommandLine line;
  // Where command files write their logs: beside the program, named
  // after it.
  std::string log_path;
  int timeout_result = 0;  // TransSetTimeout's answer to a -t
};

// args[0] is the program's path; the rest is the one command-line text,
// its parts joined by blanks.
ProgramStart start_program(const std::vector<std::string>& args);

// The -x patch as the engine sends it: the texts read as hexadecimal up
// to their first other character (none: 0); nothing without -x.
std::optional<PatchRequest> patch_request(const CommandLine& line);

}  // namespace monload
