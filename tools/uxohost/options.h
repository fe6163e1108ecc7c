// uxohost's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace uxohost {

struct Options {
  std::string file;
  int code = 4;  // the loader's request: 4 detects the code
  bool read_only = false;
  std::vector<std::string> calls;  // "MEMBER ARG..."
};

// Nothing, with why, for a bad command line.
std::optional<Options> parse_options(int argc, char** argv, std::string& why);

inline constexpr const char* kUsage =
    "usage: uxohost [FILE] [--code 0..4] [--readonly] [--call \"MEMBER ARG...\"]...";

}  // namespace uxohost
