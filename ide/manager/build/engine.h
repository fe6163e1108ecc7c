// The build engine's operations as the IDE and prjrun call them: compile
// one source, make, build, link one project, update the dependencies and
// abort; and the output, runner and look-up services every step uses.
// Every line goes through the host's output window and every tool through
// the host's runner.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CManConfig;
class CManFileMember;
class CManProject;
class CManItem;

// One line of the engine: the pending banner first when there is one,
// then prefix, the text of id (none for 0) and suffix, in color when
// colored is set.
void ManOutputLine(uint32_t id, std::string_view prefix = {}, std::string_view suffix = {}, int colored = 0,
                   uint32_t color = 0);
// Where the engine's lines go instead of the host's output window while
// a source's step runs beside others (its block, build/tool_jobs.h).
class ManLineSink {
 public:
  virtual ~ManLineSink() = default;
  virtual void engine_line(std::string_view line, int colored, uint32_t color) = 0;
};
// Installs sink (null: the host again).
void ManSetLineSink(ManLineSink* sink);

// The configuration's banner: "--------------------Configuration: app.prj
// - Debug--------------------" (no configuration name in the older
// single-configuration layout).
std::string ManMakeBanner(CManConfig* config);

// The host's runner, refused (-1, nothing started) while the abort flag
// is set.
// A stop signal that reached the program (platform/signals) aborts the
// run as the Abort command does, before a tool starts and after it ended.
int ManExecCommand(const std::string& command);
int ManExecRedirectFile(const std::string& command, const std::string& file);

// The command echo: an empty line, "( Command Line: ...)", the option
// file's text after "( Option File )" when a file is named, "-----".
void ManEchoCommand(const std::string& command, const std::string& option_file);
// 1 when the tool's program is found along the manager's PATH; else 8447
// with the name and 0.
int ManCheckToolInPath(int kind, int converter_format = -1);
// The configurator's program: the first word of its command; empty
// without a configurator or a command.
std::string ManGetConfiguratorProgram();
// The folder along the manager's PATH that holds it (ending in '/'), or
// empty; 1 when found, else 8447 with its name and 0.
std::string ManFindConfiguratorFolder();
int ManCheckConfiguratorInPath();
// 1 when the project's folder is the current one (made so); else 8439
// and 0.
int ManEnterProjectDirectory(CManProject* project);

// The member a Compile works on: the selected item's (none when several
// are selected), else the active project's member of the active editor's
// file; only C and assembler sources qualify.
CManFileMember* ManGetCompileTarget(CManItem* selected, int selected_count, const std::string& active_file);
// The same, from the project window's selection and the active editor
// now: what the Compile command and its menu item both work on.
CManFileMember* ManGetCompileTarget();

// The operations: their result, -1 when refused.
int ManCompileMember(CManFileMember* member);
int ManMake();
int ManBuild();
int ManLinkProject(CManProject* project);
// Make (make 1) or Build (0) of the project's current configuration, as
// the project window starts them for a project that need not be active.
int ManMakeProject(CManProject* project, int make);
void ManUpdateAllDependencies();
// The Abort command: the flag, the running tool stopped, 8432.
void ManAbort();
// The same when a stop signal raised the program's abort flag.
void ManAbortOnStopSignal();

// A step's result that ends the run: below 0, or at the manager's error
// level or above.
bool ManStopsBuild(int result);

// The exit code a program gives for a run's result: 0 to 3 as they are,
// 255 for anything else.
int ManResultExitCode(int result);
