// The build tools that write a tool's message catalogue in the text form
// of the hash message files, for the build to turn into the binary files.
#pragma once

#include <cstdio>

#include "common/msg/hash_message_file.h"

namespace msg {

// PROGRAM FILE: each row's number (number_of(row)) and text as a line of
// the text form. Exit code 0, or 2 with the reason on standard error.
template <class Rows, class NumberOf>
int catalogue_text_main(int argc, char** argv, const char* program, const Rows& rows, NumberOf number_of) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", program);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 2;
  }
  for (const auto& r : rows) std::fprintf(out, "%s\n", hash_text_line(number_of(r), r.text).c_str());
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 2;
  }
  return 0;
}

}  // namespace msg
