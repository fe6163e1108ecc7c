// Children started with the choices the drivers and launchers make: a
// bare program name looked up on PATH, standard output (and standard
// error with it) on a descriptor of the caller's (a file or a pipe), a
// working folder and an environment for the child alone, a process group
// the caller picks; and a start that returns at once, for a caller that
// watches the child while it runs. As with run_program, no shell ever
// runs, and this process's own folder and environment never change.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spawn.h"

namespace plat {

struct SpawnRequest {
  std::string program;            // a path; a name without '/' with search_path
  std::vector<std::string> args;  // the child's argv (empty: the program alone)
  // A name without '/' is looked up in the folders of the PATH the child
  // gets (platform/child_environment; an empty entry is the current
  // folder), as a shell would, and never run through one.
  bool search_path = false;
  // The child's standard output: a descriptor of this process (a file the
  // caller opened), or -1 for this process's own.
  int stdout_fd = -1;
  // Standard error goes where standard output goes (the descriptor above,
  // or this process's standard output), in the order the child writes.
  bool stderr_to_stdout = false;
  // Else the child's standard error: a descriptor of this process, or -1
  // for this process's own.
  int stderr_fd = -1;
  // The folder the child starts in; empty: this process's current one.
  // A folder that cannot be entered fails the start (ENOENT, ENOTDIR,
  // EACCES as the system tells it).
  std::string working_folder;
  // The child's whole environment as "NAME=value" texts; unset: this
  // process's with the variables of platform/child_environment. PATH for
  // search_path is then taken from these texts.
  std::optional<std::vector<std::string>> environment;
  // The child's process group: kInherit keeps this process's; kOwnGroup
  // makes the child lead a new one, started as from a shell, to which each
  // interrupt signal this program catches (platform/signals, with an abort
  // flag) is passed on until wait_program has seen it end, as with
  // SpawnOptions::own_group; any other value is the group to join.
  static constexpr pid_t kInherit = -1;
  static constexpr pid_t kOwnGroup = 0;
  pid_t process_group = kInherit;
};

// The program file a request runs: the program itself when it holds a
// '/' or is not to be searched, else the first executable regular file of
// that name in PATH's folders; nullopt when there is none.
std::optional<std::string> program_file(const SpawnRequest& request);

// Starts the child and returns its process id at once; -1 with *error set
// to the errno when it cannot be started (ENOENT for a name PATH does not
// hold). Standard output is flushed first, so what this program printed
// comes before the child's.
pid_t start_program(const SpawnRequest& request, int* error);

// Waits for the child's end, through interrupts, as run_program does.
ProgramEnd wait_program(pid_t pid);

// Looks for the child's end, through interrupts, without taking it: the
// child stays a zombie, so its process id, and the id of the group it
// led, name no other process until wait_program takes the end. What is
// to be done to the rest of that group is done in between. With wait,
// until the end comes.
enum class EndSeen { kRunning, kEnded, kNoChild };
EndSeen look_for_end(pid_t pid, bool wait);
// look_for_end waiting: false when there is no such child.
bool wait_ended(pid_t pid);

// start_program, then wait_program.
ProgramEnd run_program(const SpawnRequest& request);

// Reads a descriptor (the read end of a child's output pipe) until its
// writers are gone, handing each complete line with its '\n' to the
// callback as soon as it is whole, and the last unended piece when the
// pipe ends. An unended line that grows to max_piece is handed on in
// pieces of that size, so a child that never ends a line cannot grow the
// buffer without bound. Returns 0, or the errno of a failed read.
int read_pieces(int fd, const std::function<void(std::string_view)>& piece, size_t max_piece = 64 * 1024);

// The child with its standard output and error into a pipe of its own,
// each piece of that output handed to the callback as read_pieces hands
// it, until the child ends; its end as wait_program tells it (a start
// that fails answers How::kNotStarted with the errno). The request's
// stdout_fd and stderr_to_stdout are replaced.
ProgramEnd run_with_output(SpawnRequest request, const std::function<void(std::string_view)>& piece);

}  // namespace plat
