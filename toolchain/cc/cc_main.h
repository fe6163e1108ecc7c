// ccores: compiles one preprocessed C source into assembly source, in the
// phases parser, mp (when optimising) and co.
#pragma once

#include <string>
#include <vector>

namespace cc {

// The program's entry: the exit code (0, 1 warnings, 2 errors, 3 fatal).
int run_ccores(int argc, char** argv);

// "-f <file>" first: argv[0], the file's arguments, then the arguments
// after the file's name; the file's error text when it cannot be read.
struct ResponseFile {
  std::vector<std::string> args;
  std::string error;  // "name: text", empty when read
};
ResponseFile read_response_file(const std::vector<std::string>& argv);
// The arguments of a response file's text.
std::vector<std::string> split_response_text(std::string_view text);

}  // namespace cc
