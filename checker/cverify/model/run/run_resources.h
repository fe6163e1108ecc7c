// The texts and commands of the check run and the message list.
#pragma once

#include <string>

#include "platform/spawn.h"

namespace cverify::run {

void register_run_resources();

// How a tool ended that did not end well, in the interface's language:
// "signal 11", "status 3".
std::string end_text(const plat::ProgramEnd& end);

}  // namespace cverify::run
