// dbgwin as the IDE's common module and project manager: the debugger
// module finds both in the program itself. The project is the set-up file
// and the current directory with the MCU the command line names;
// displayed strings and requests to open files go to the output dock; the
// boot-ROM mode is 2; the monitoring switch holds the timer's ticks.
#pragma once

#include <functional>
#include <string>

namespace dbgwin {

void* ide_module_handle();
void set_project(const std::string& setup_file, const std::string& directory, const std::string& mcu);
// Where the displayed strings and the open-file requests go.
void set_output_sink(std::function<void(const std::string&)> sink);
void show_output(const std::string& text);
// Whether the monitoring timer may tick: the debugger switches it off
// while it asks the user something.
bool monitoring_enabled();

}  // namespace dbgwin
