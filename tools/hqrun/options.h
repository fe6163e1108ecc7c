// The command line of hqrun:
//
//   hqrun [--answer yes|no] [--slots] [--menus] [--cmd ID]... [--notice CODE[:TEXT]]... [Hq513s switches and files]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hqrun {

inline constexpr const char* kUsage =
    "usage: hqrun [--answer yes|no] [--slots] [--menus] [--cmd ID]... [--notice CODE[:TEXT]]... [Hq513s switches and "
    "files]";

struct Notice {
  int code = 0;
  std::optional<std::string> text;
};

struct Options {
  std::optional<bool> answer_yes;
  bool slots = false;
  bool menus = false;
  std::vector<unsigned> commands;
  std::vector<Notice> notices;
  // What Hq513s would get: its own name first.
  std::vector<std::string> ide_arguments;
};

// False with the reason when the command line is not one.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);

}  // namespace hqrun
