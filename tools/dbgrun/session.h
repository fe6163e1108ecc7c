// The debug session of a run: the target module loaded by name and bound
// in the debugger's order, the chip given, the target opened and the
// engine initialised; at the end the session ended and the module freed.
#pragma once

#include <string>

namespace dbgrun {

// False, with what the loader or the open said, when the module cannot be
// loaded or the session cannot open.
bool open_session(std::string& error);
void end_session();

}  // namespace dbgrun
