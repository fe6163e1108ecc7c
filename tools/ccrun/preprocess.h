// The preprocessor stand-in: Debian's cpp run without a shell, as the
// compiler driver would run its preprocessor for a chip.
#pragma once

#include <string>
#include <vector>


namespace ccrun {

struct PreprocessRequest {
  std::vector<std::string> macros;        // the chip's, as the driver defines them (-D...)
  std::string include_dir;                // the library's include directory
  std::vector<std::string> include_dirs;  // -I, searched before it
  std::vector<std::string> defines;       // -D values: NAME or NAME=VALUE
  std::string input;
  std::string output;
};

// The program run as cpp: $M513_CPP when set, else /usr/bin/cpp.
std::string cpp_program();

// The cpp argument vector (argv[0], the program's path, included) for
// the request, writing to standard output.
std::vector<std::string> cpp_arguments(const PreprocessRequest& request);

// Runs cpp and writes the output, with its line markers rewritten, under
// the output name (whole or not at all). False with *why set when cpp
// cannot be started, fails (its messages went to standard error), or the
// output cannot be written, and when an interrupt (plat::abort_requested)
// ended it: then no output is written.
bool preprocess(const PreprocessRequest& request, std::string* why);

}  // namespace ccrun
