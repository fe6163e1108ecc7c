// chkpick: runs one program with its standard output captured in a file.
//
//   chkpick [-OPTION...] OUTPUT-FILE PROGRAM [ARGUMENT...]
//
// Leading words that begin with '-' are passed over. The output file is
// made anew (written under a work name, named when the program has
// ended); when it cannot be, the program's output goes to /dev/null, so
// that no descriptor the program opens takes the place of its standard
// output. The program (looked up on PATH when its name has no '/') gets
// its arguments as they are. Exit code: the program's; 128 plus the
// signal for a program a signal ended; 2 when it cannot be started (said
// on standard error); 0 with no program named.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/spawn_request.h"

namespace {

constexpr int kCannotStart = 2;

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  int first = 1;
  while (first < argc && argv[first][0] == '-') ++first;
  if (argc - first < 2) return 0;

  plat::OutputFile output;
  int fd = -1;
  if (output.open(argv[first], "w")) {
    std::fflush(output.stream());
    fd = fileno(output.stream());
  } else {
    fd = ::open("/dev/null", O_WRONLY);
  }
  plat::SpawnRequest request;
  request.program = argv[first + 1];
  request.args.assign(argv + first + 1, argv + argc);
  request.search_path = true;
  request.stdout_fd = fd;
  int error = 0;
  const pid_t child = plat::start_program(request, &error);
  int code = kCannotStart;
  if (child < 0) {
    std::fprintf(stderr, "chkpick: cannot run %s: %s\n", argv[first + 1], std::strerror(error));
  } else {
    const plat::ProgramEnd end = plat::wait_program(child);
    code = end.how == plat::ProgramEnd::How::kExited    ? end.value
           : end.how == plat::ProgramEnd::How::kSignalled ? 128 + end.value
                                                          : kCannotStart;
  }
  if (output.is_open()) {
    if (!output.finish(true)) std::fprintf(stderr, "chkpick: cannot write %s\n", argv[first]);
  } else if (fd >= 0) {
    ::close(fd);
  }
  return code;
}
