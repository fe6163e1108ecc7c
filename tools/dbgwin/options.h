// The command line of dbgwin:
//
//   dbgwin [--chip CODE] [--mcu NAME] [--answer yes|no] [--setup FILE] TARGET [-c LINE]... [FILE]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbgwin {

inline constexpr const char* kUsage =
    "usage: dbgwin [--chip CODE] [--mcu NAME] [--answer yes|no] [--setup FILE] TARGET [-c LINE]... [FILE]\n"
    "       dbgwin --help\n"
    "  --chip CODE  the chip code the target reports (64, 66, 68, 70 or 80), selected before the session starts";

struct Options {
  bool help = false;
  std::optional<int32_t> chip;  // a chip code
  // The project's MCU: without one the session knows no chip, and a
  // simulator keeps only its smallest internal RAM mapped.
  std::string mcu;
  std::optional<bool> answer_yes;  // none: the boxes show and a person answers
  std::string setup;               // the set-up file kept across runs
  std::string target;
  std::vector<std::string> lines;  // the -c lines
  std::string file;                // a procedure file
};

// False with the reason when the command line is not one.
bool parse_options(int argc, char** argv, Options& out, std::string& error);

}  // namespace dbgwin
