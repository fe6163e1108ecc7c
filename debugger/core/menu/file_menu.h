// The file commands: source, procedure, load-module, binary, alias,
// set-up and checkpoint files. With no request a body asks for the file
// with a chooser; a request carries the name and the options. 0 on
// success or when nothing was chosen; otherwise -1 (or the engine's
// result) with the messages pushed.
#pragma once

#include <string>

#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/object/file_commands.h"

int DebCmdFileOpenSource(const DebCmdRequest* request);
int DebCmdFileRunProcedure(const DebCmdRequest* request);
int DebCmdFileLoadModule(const DebCmdRequest* request);
int DebCmdFileLoadBinary(const DebCmdRequest* request);
int DebCmdFileOpenAlias(const DebCmdRequest* request);
int DebCmdFileOpenSetup(const DebCmdRequest* request);
int DebCmdFileSaveBinary(const DebCmdRequest* request);
int DebCmdFileSaveBinaryAs(const DebCmdRequest* request);
int DebCmdFileSaveAlias(const DebCmdRequest* request);
int DebCmdFileSaveSetup(const DebCmdRequest* request);
int DebCmdFileSaveAliasAs(const DebCmdRequest* request);
int DebCmdFileSaveSetupAs(const DebCmdRequest* request);
int DebCmdFileClose(const DebCmdRequest* request);
int DebCmdFileLoadCheckpoint(const DebCmdRequest* request);
int DebCmdFileSaveCheckpoint(const DebCmdRequest* request);
int DebCmdQuitSession(const DebCmdRequest* request);

// The project's debug set-up file, when the manager names one; the name
// is left as it was otherwise.
void DebGetSetupFileNameFromProject(std::string& name);

// A name with a default extension added: a file to read is looked for with
// the extension as given, then in lower case (a missing one is named as
// given); one to write takes the lower case, which the suite writes.
std::string DebReadName(const std::string& name, const char* extension);
std::string DebWriteName(const std::string& name, const char* extension);
