// Starting another program and waiting for it. The program is run from
// its path with an argument vector, never through a shell, so no argument
// can change what runs.
#pragma once

#include <string>
#include <vector>

namespace plat {

struct ProgramEnd {
  enum class How { kExited, kSignalled, kNotStarted };
  How how = How::kNotStarted;
  // The exit status, the signal's number, or the errno of the failed start.
  int value = 0;

  // Only a normal end with status 0 is a success.
  bool succeeded() const { return how == How::kExited && value == 0; }
};

// Runs program (a path; no search) with args as its argv (args[0] is the
// name it is told it has; empty args give it the program path) and the
// environment of this process with the variables of
// platform/child_environment on top, and waits for its end. Standard
// output is flushed first, so what this program printed comes before the
// child's.
ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args);

// As run_program, with the child's standard output read into *output
// instead of going to this process's (standard error is still shared).
ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args, std::string* output);

// What goes into *output: the child's standard output alone, or its
// standard error as well, interleaved as it wrote them (for a caller that
// shows a failed tool's whole say).
enum class Streams { kOutput, kOutputAndErrors };
ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args, std::string* output,
                       Streams streams);

struct SpawnOptions {
  // The child leads a process group of its own and starts as from a
  // shell: the interrupt signals, SIGPIPE and SIGXFSZ at their default
  // actions and none blocked, whatever this program inherited or
  // installed, and standard input /dev/null (a background group that
  // read the terminal would be stopped). While it runs, each interrupt
  // signal this program catches (platform/signals, with an abort flag) is
  // passed on to the group, and one caught before the start is passed on
  // at once, so that the child and every program it starts end with this
  // one and none is left running.
  bool own_group = false;
  // The child's standard output goes where this program's standard error
  // goes (when it is not read into *output): a child run for the user
  // cannot mix its lines into this program's own output.
  bool output_to_errors = false;
};
ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args, std::string* output,
                       Streams streams, const SpawnOptions& options);

// Starts program (a path; no search) with args as its argv and does not
// wait: the child goes on after this process ends (a program that starts
// itself again). The child's pid, or -1 with errno set.
int start_program(const std::string& program, const std::vector<std::string>& args);

}  // namespace plat
