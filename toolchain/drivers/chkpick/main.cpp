// chkpick: runs one program with its standard output captured in a file.
//
//   chkpick [-OPTION...] OUTPUT-FILE PROGRAM [ARGUMENT...]
//
// Leading words that begin with '-' are passed over. The output file is
// made anew (written under a work name, named when the program has
// ended). The program (looked up on PATH when its name has no '/') gets
// its arguments as they are, in a process group of its own to which an
// interrupt signal that reaches chkpick is passed on; chkpick then removes
// its work file and ends with 128 plus the signal. Exit code: the
// program's; 128 plus the signal for a program a signal ended; 2 when the
// program cannot be started, the output file cannot be made or written,
// or names the program or one of its arguments (each said on standard
// error); 0 with no program named.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "common/frame/abort.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/run_inputs.h"
#include "platform/signals.h"
#include "platform/spawn_request.h"
#include "platform/standard_streams.h"

namespace {

constexpr int kFailed = 2;

int failed(const char* what, const std::string& name, const char* why) {
  std::fprintf(stderr, "chkpick: %s %s: %s\n", what, name.c_str(), why);
  return kFailed;
}

// Why the output could not be made.
const char* why_not_made(const plat::OutputFile& f, int error) {
  switch (f.error()) {
    case plat::OutputFile::Error::kIsInput: return "it is an input of the run";
    case plat::OutputFile::Error::kNotRegular:
      switch (f.in_the_way()) {
        case plat::NodeKind::kFolder: return "it is a folder";
        case plat::NodeKind::kDevice: return "it is a device";
        case plat::NodeKind::kFifo: return "it is a FIFO";
        case plat::NodeKind::kSocket: return "it is a socket";
        default: return "it is no regular file";
      }
    default: return std::strerror(error ? error : EACCES);
  }
}

// A stopped run: its output goes, the older one stays, and the exit code
// tells the signal as a shell tells a program it ended.
int stopped(plat::OutputFile& output) {
  output.discard();
  return 128 + plat::last_abort_signal();
}

int pick(int argc, char** argv) {
  int first = 1;
  while (first < argc && argv[first][0] == '-') ++first;
  if (argc - first < 2) return 0;
  const std::string out_name = argv[first];

  plat::SpawnRequest request;
  request.program = argv[first + 1];
  request.args.assign(argv + first + 1, argv + argc);
  request.search_path = true;
  request.process_group = plat::SpawnRequest::kOwnGroup;

  // The output never takes the place of the program or of a file it is
  // given (its source, its output).
  const std::optional<std::string> program = plat::program_file(request);
  if (program && plat::same_file(out_name, *program))
    return failed("will not write", out_name, "it is the program to run");
  for (int i = first + 2; i < argc; ++i)
    if (plat::same_file(out_name, argv[i])) return failed("will not write", out_name, "it is an argument of the program");

  plat::OutputFile output;
  errno = 0;
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (!output.open(out_name, "w", options)) {
    const int e = errno;
    return failed("cannot make", out_name, why_not_made(output, e));
  }
  std::fflush(output.stream());
  request.stdout_fd = fileno(output.stream());
  // A stop before the program starts runs none.
  if (frame::aborted()) return stopped(output);
  int error = 0;
  const pid_t child = plat::start_program(request, &error);
  if (child < 0) {
    // The file stays, empty: the program's say is that it could not run.
    std::fprintf(stderr, "chkpick: cannot run %s: %s\n", argv[first + 1], std::strerror(error));
    return output.finish(true) ? kFailed : failed("cannot write", out_name, std::strerror(errno));
  }
  const plat::ProgramEnd end = plat::wait_program(child);
  if (frame::aborted()) return stopped(output);
  const int code = end.how == plat::ProgramEnd::How::kExited      ? end.value
                   : end.how == plat::ProgramEnd::How::kSignalled ? 128 + end.value
                                                                  : kFailed;
  if (!output.finish(true)) {
    if (output.error() == plat::OutputFile::Error::kAborted) return stopped(output);
    return failed("cannot write", out_name, std::strerror(errno ? errno : EIO));
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  plat::hold_standard_streams();
  frame::start_abort_watch();
  return pick(argc, argv);
}
