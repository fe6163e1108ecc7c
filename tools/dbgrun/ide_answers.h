// dbgrun as the IDE's common module and project manager: the debugger
// module finds both in the program itself, which answers what a project
// would (its set-up file, its directory, the save flags) and shows the
// output window's lines on standard output.
#pragma once

#include <string>

namespace dbgrun {

// The program's own handle, given to the debugger as the common module's.
void* ide_module_handle();
// The project's set-up file, directory and MCU the manager answers with.
void set_project(const std::string& setup_file, const std::string& directory, const std::string& mcu);

}  // namespace dbgrun
