// A stand-in of the IDE's common module for the manager module's tests:
// it exports the UviCmn names the manager binds, records every line and
// broadcast it is given, runs commands as prjrun does (their output lines
// recorded), and hands the toolbar's commands back to the manager as the
// real one does. A test reaches its record through the StandIn calls.
#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/select.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#define EXPORT extern "C" __attribute__((visibility("default")))

// The spawned command is given this environment, so it sees what the test program sees.
extern char** environ;

namespace {

struct Record {
  std::vector<std::string> lines;
  std::vector<std::string> calls;
  void* manager = nullptr;
  pid_t running = 0;
  // While a command runs longer than this many polls of 10 ms, the
  // manager's Abort command comes as the user's click would.
  int abort_after_polls = -1;
};
Record g;

// Some callers add their argument to the name, so a test finds "UviCmnGetDLLInstance 1" in the
// record rather than the bare name.
void call(const std::string& name) { g.calls.push_back(name); }

// The words of a command line: blanks separate, double quotes group.
std::vector<std::string> words(const std::string& line) {
  // The any flag tells an empty quoted word from no word at all. The line a "" b gives three
  // words, the middle one empty, while two blanks in a row add nothing.
  std::vector<std::string> out;
  std::string w;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) out.push_back(w);
      w.clear();
      any = false;
    } else {
      w += c;
      any = true;
    }
  }
  if (any) out.push_back(w);
  return out;
}

// Splits at newlines and drops one carriage return before each. "a\r\n\r\nb\n" gives "a", an empty
// line and "b": a blank line inside the text is kept, a final newline adds no line, and empty text
// records nothing.
void record_output(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    g.lines.push_back(line);
    start = end + 1;
  }
}

using CmdFn = int (*)(unsigned, int, void*, void*);

// Runs the command to its end and gives its exit code, 128 plus the signal number if a signal
// ended it, or -1 if it could not be started. A negative out_fd has the output caught through a
// pipe and recorded; otherwise it goes to out_fd and no line is recorded.
int run(const std::string& command, int out_fd) {
  const std::vector<std::string> argv_text = words(command);
  if (argv_text.empty()) return -1;
  std::vector<char*> argv;
  // These pointers lead into argv_text, which must stay unchanged until the spawn is done.
  for (const std::string& w : argv_text) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  int pipe_fd[2] = {-1, -1};
  if (out_fd < 0 && ::pipe(pipe_fd) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const int target = out_fd >= 0 ? out_fd : pipe_fd[1];
  posix_spawn_file_actions_adddup2(&actions, target, 1);
  posix_spawn_file_actions_adddup2(&actions, target, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The child leads a process group whose id is its own pid, so UviCmnStopCommand can signal the
  // command together with the children it started in that group.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The parent's copy of the write end has to go, or the draining read after the loop would wait
  // for an end of file that cannot come.
  if (pipe_fd[1] >= 0) ::close(pipe_fd[1]);
  if (spawned != 0) {
    if (pipe_fd[0] >= 0) ::close(pipe_fd[0]);
    return -1;
  }
  // Set before the loop, because the abort sent from inside it may call back into
  // UviCmnStopCommand, which needs the pid.
  g.running = pid;
  std::string text;
  int status = 0, polls = 0;
  for (;;) {
    if (pipe_fd[0] >= 0) {
      char buffer[4096];
      struct timeval tv = {0, 10000};
      fd_set set;
      FD_ZERO(&set);
      FD_SET(pipe_fd[0], &set);
      if (::select(pipe_fd[0] + 1, &set, nullptr, nullptr, &tv) > 0) {
        const ssize_t n = ::read(pipe_fd[0], buffer, sizeof buffer);
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        // A round that read something is not counted as a poll, so abort_after_polls measures the
        // time a command stays silent.
        if (n > 0) continue;
      }
    } else {
      ::usleep(10000);
    }
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    // The count reaches the chosen value once, so the abort is sent once: with 3 it comes at the
    // third poll. The count starts from 1 here, so -1 never matches.
    if (++polls == g.abort_after_polls && g.manager)
      if (auto f = reinterpret_cast<CmdFn>(::dlsym(g.manager, "OnCmdMsg"))) f(36611, 0, nullptr, nullptr);
  }
  // Output written between the last read and the child's end is still in the pipe and is fetched
  // here.
  if (pipe_fd[0] >= 0) {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipe_fd[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    ::close(pipe_fd[0]);
  }
  // Cleared once the child has been waited for, so a later stop does not signal a pid that is no
  // longer ours.
  g.running = 0;
  record_output(text);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Looks the name up at each call. Null means no manager is set or it does not export the name, and
// the callers check for it.
template <typename F>
F manager_function(const char* name) {
  return g.manager ? reinterpret_cast<F>(::dlsym(g.manager, name)) : nullptr;
}

}  // namespace

// The test's side.
EXPORT void StandInSetManager(void* manager) { g.manager = manager; }
EXPORT void StandInAbortAfter(int polls) { g.abort_after_polls = polls; }
// The manager handle is kept. The abort count is not, so StandInAbortAfter has to come after a
// reset.
EXPORT void StandInReset() {
  g.lines.clear();
  g.calls.clear();
  g.abort_after_polls = -1;
}
EXPORT int StandInLineCount() { return static_cast<int>(g.lines.size()); }
// The pointer belongs to the record and holds until another line is recorded or the record is
// reset.
EXPORT const char* StandInLine(int n) { return n >= 0 && n < static_cast<int>(g.lines.size()) ? g.lines[n].c_str() : nullptr; }
EXPORT int StandInCallCount() { return static_cast<int>(g.calls.size()); }
EXPORT const char* StandInCall(int n) { return n >= 0 && n < static_cast<int>(g.calls.size()) ? g.calls[n].c_str() : nullptr; }

// The common module's side.
EXPORT void* UviCmnGetDLLInstance(int slot) {
  call("UviCmnGetDLLInstance " + std::to_string(slot));
  return slot == 1 ? g.manager : nullptr;
}
EXPORT int UviCmnDisplayString(const char* text, int) {
  record_output(text ? text : "");
  return 0;
}
#ifndef STAND_IN_WITHOUT_COLOR
// Built with STAND_IN_WITHOUT_COLOR, the module lacks this export, and a lookup of the name finds
// nothing.
EXPORT int UviCmnDisplayColorString(const char* text, uint32_t) {
  call("UviCmnDisplayColorString");
  record_output(text ? text : "");
  return 0;
}
#endif
EXPORT int UviCmnExecCommand(const char* command, int) {
  call("UviCmnExecCommand");
  return command ? run(command, -1) : -1;
}
// The file is emptied before the command starts, so it exists afterwards even when the command
// could not be run.
EXPORT int UviCmnExecRedirectFile(const char* command, const char* file) {
  call("UviCmnExecRedirectFile");
  if (!command || !file) return -1;
  FILE* out = std::fopen(file, "w");
  if (!out) return -1;
  const int r = run(command, ::fileno(out));
  std::fclose(out);
  return r;
}
EXPORT int UviCmnStopCommand() {
  call("UviCmnStopCommand");
  // The negative pid addresses the whole group that run made for the command.
  if (g.running > 0) ::kill(-g.running, SIGINT);
  return 0;
}
EXPORT int UviCmnFileSaveAllAskMode(int) {
  call("UviCmnFileSaveAllAskMode");
  return 1;
}
EXPORT intptr_t UviCmnFileSaveAll() {
  call("UviCmnFileSaveAll");
  return 1;
}
EXPORT void UviCmnUpdateManagerInfo(int event) { call("UviCmnUpdateManagerInfo " + std::to_string(event)); }
EXPORT void UviCmnInitExec() { call("UviCmnInitExec"); }
EXPORT void UviCmnEndExec() { call("UviCmnEndExec"); }
EXPORT int UviCmnCanSaveFile(const char*) { return 0; }
EXPORT const char* UviCmnGetActiveFilename() { return ""; }
EXPORT intptr_t UviCmnGetFirstEditState() { return 0; }
EXPORT const char* UviCmnGetNextEditState(intptr_t* position) {
  if (position) *position = 0;
  return nullptr;
}
EXPORT int UviCmnCreateBackupFile(const char*, const char*) { return 0; }
EXPORT int UviCmnRemoveBackupFile(const char*) { return 0; }
EXPORT void UviCmnUpdateBuildInfo(int, char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = '\0';
}
// The toolbar's commands come back to the manager, as the common module
// routes them.
EXPORT int UviCmnMake() {
  call("UviCmnMake");
  // The manager's own result is passed on; -1 stands for no manager or no such export.
  auto f = manager_function<int (*)()>("UviManMake");
  return f ? f() : -1;
}
EXPORT int UviCmnBuild() {
  call("UviCmnBuild");
  auto f = manager_function<int (*)()>("UviManBuild");
  return f ? f() : -1;
}
EXPORT int UviCmnCompile() {
  call("UviCmnCompile");
  auto f = manager_function<int (*)()>("UviManCompile");
  return f ? f() : -1;
}
EXPORT void UviCmnAbort() {
  call("UviCmnAbort");
  if (auto f = manager_function<void (*)()>("UviManAbort")) f();
}
EXPORT int UviFrmGetDebugMode() { return 0; }
EXPORT int UviDebLoadTargetFile() { return -1; }
