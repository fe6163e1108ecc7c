// A manager for the common module's tests: the error scan reads
// "*** FILE(LINE) KEYWORD: ..." lines as the manager's built-in pattern
// does, the external-editor switch is M513_STAND_IN_EXTERNAL (the editor
// records the file and line it was given), the build
// commands count their calls, and its command 39990 (the smoke's build)
// runs M513_STAND_IN_BUILD through the common module's runner, which
// M513_STAND_IN_COMMON names.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ide/shared/error_scan.h"
#include "ide/shared/host_link.h"

#define STAND_IN extern "C" __attribute__((visibility("default")))

namespace {
std::string g_file, g_keyword;
int g_builds = 0;
}  // namespace

STAND_IN int UviManDLLErrScan(const char* line, ide::ErrorScanRecord* record) {
  if (!line || std::strncmp(line, "*** ", 4) != 0) return 0;
  const char* open = std::strchr(line + 4, '(');
  if (!open) return 0;
  char* end = nullptr;
  const long number = std::strtol(open + 1, &end, 10);
  if (end == open + 1 || *end != ')' || end[1] != ' ') return 0;
  const char* colon = std::strchr(end + 2, ':');
  if (!colon) return 0;
  g_file.assign(line + 4, open);
  g_keyword.assign(static_cast<const char*>(end + 2), colon);
  record->file = g_file.c_str();
  record->line = static_cast<int>(number);
  record->keyword = g_keyword.c_str();
  return ide::kScanFile | ide::kScanLine | (g_keyword.empty() ? 0 : ide::kScanKeyword);
}

STAND_IN int UviManDLLIsExternalEditor() { return std::getenv("M513_STAND_IN_EXTERNAL") ? 1 : 0; }

// The external editor records what it was asked to open, for the tests.
namespace {
std::string g_external;
}  // namespace
STAND_IN void UviManDLLOpenExternalEditor(const char* path, int line) {
  g_external = std::string(path ? path : "(new)") + ":" + std::to_string(line);
}
STAND_IN const char* StandInExternalOpened() { return g_external.c_str(); }

STAND_IN int UviManBuild() { return ++g_builds; }
// The debugger module loaded beside it asks at its start whether the CPU
// information is current: it is, as a manager of this delivery has it.
STAND_IN int UviManDLLCheckCPUInfoVersion(int) { return 1; }

// The files a workspace had open ("path:line", '|' between them, in
// M513_STAND_IN_EDIT_STATES), walked with a position that counts down.
namespace {
std::string g_states, g_entry;
std::string state_at(size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) start = g_states.find('|', start) + 1;
  return g_states.substr(start, g_states.find('|', start) - start);
}
}  // namespace

STAND_IN intptr_t UviManGetFirstEditState() {
  const char* states = std::getenv("M513_STAND_IN_EDIT_STATES");
  if (!states || !*states) return 0;
  g_states = states;
  intptr_t count = 1;
  for (char c : g_states) count += c == '|';
  return count;
}

STAND_IN const char* UviManGetNextEditState(intptr_t* position) {
  const intptr_t count = UviManGetFirstEditState();
  if (!position || *position <= 0 || *position > count) return nullptr;
  g_entry = state_at(static_cast<size_t>(count - *position));
  --*position;
  return g_entry.c_str();
}

// The module interface's command routing: 39990 runs the build.
STAND_IN int OnCmdMsg(unsigned id, int code, void* extra, void*) {
  constexpr unsigned kBuild = 39990;
  if (id != kBuild) return 0;
  if (code == ide::kCommandUpdate) {
    if (extra) static_cast<ide::CommandUpdate*>(extra)->enabled = true;
    return 1;
  }
  const char* common = std::getenv("M513_STAND_IN_COMMON");
  const char* build = std::getenv("M513_STAND_IN_BUILD");
  void* module = common ? dlopen(common, RTLD_NOW | RTLD_NOLOAD) : nullptr;
  if (!module || !build) return 1;
  using Init = void (*)();
  using Exec = int (*)(const char*, int);
  if (auto init = reinterpret_cast<Init>(dlsym(module, "UviCmnInitExec"))) init();
  if (auto exec = reinterpret_cast<Exec>(dlsym(module, "UviCmnExecCommand"))) exec(build, 1);
  dlclose(module);
  return 1;
}
