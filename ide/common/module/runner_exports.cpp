// The console-command runner's exports and the manager's build commands.
#include <cstring>

#include "ide/common/binders/binders.h"
#include "ide/common/module/exports.h"
#include "ide/common/runner/cmd_runner.h"
#include "ide/common/shell/module_shell.h"
#include "platform/child_environment.h"

CMN_EXPORT int UviCmnExecCommand(const char* command, int show) {
  cmn::CCmdRunner* r = cmn::runner();
  return r ? r->Run(command ? command : "", {}, show != 0) : -1;
}

CMN_EXPORT int UviCmnExecRedirectFile(const char* command, const char* file) {
  cmn::CCmdRunner* r = cmn::runner();
  return r ? r->Run(command ? command : "", file ? file : "", true) : -1;
}

CMN_EXPORT int UviCmnStopCommand() {
  if (cmn::CCmdRunner* r = cmn::runner()) r->Stop();
  return 0;
}

// Every program the IDE starts gets the change; the IDE's own environment
// stays as it is (its other threads read it).
CMN_EXPORT int UviCmnSetEnvironmentVariable(const char* name, const char* value) {
  if (!name) return 0;
  return (value ? plat::set_child_variable(name, value) : plat::remove_child_variable(name)) ? 1 : 0;
}

// The system's convention: the length copied; the size needed (its NUL
// counted) when the buffer is too small; 0 when there is no such variable.
CMN_EXPORT int UviCmnGetEnvironmentVariable(const char* name, char* buffer, int size) {
  if (!name) return 0;
  const std::optional<std::string> value = plat::child_env(name);
  if (!value) return 0;
  if (!buffer || size <= 0 || value->size() + 1 > static_cast<size_t>(size)) return static_cast<int>(value->size()) + 1;
  std::memcpy(buffer, value->c_str(), value->size() + 1);
  return static_cast<int>(value->size());
}

