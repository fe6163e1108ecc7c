// The command line of a console tool, assembled from its default option
// file, the option files of -f and its arguments. The frame's tools (the
// converters, the librarian) take it as the tokens their rows read; the
// HEX tools and the linker join their arguments into one text and read
// the same option files, and every tool finds its default option file the
// same way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame/option_row.h"

namespace frame {

struct Run;

inline constexpr const char* kNoDefaultFileOption = "-Xdof";
inline constexpr const char* kOptionFileOption = "-f";

// The default option file name: in the folder $variable names when it is
// set and not empty, else in folder. With fall_back, one missing from
// $variable's folder is looked for in folder as well.
std::string default_option_file(const char* name, const char* variable, const std::string& folder,
                                bool fall_back = false);

// An argument as it stands in a joined command line, by how the option
// before it quotes its argument: an empty one, or one that holds a blank,
// in double quotes (each item of a comma list, or each value of a list of
// key=value items, by itself).
std::string quoted_argument(std::string_view arg, cap::Quoting quoting = cap::Quoting::kWhole);

// How a frame tool's command line is assembled.
struct CommandLinePolicy {
  // The default option file lies in $variable, else in root + folder.
  const char* variable;
  const char* folder;
  // The assembled text holds fewer bytes than this (its zero aside): what
  // does not fit gives the tool's too_long message and is left out.
  size_t room;
  bool skip_empty_arguments;  // an empty argument is no token
  bool stop_at_error;         // no argument after an error is taken
  const char* file_option_text;      // the text of the message for a -f without a file
  const char* cannot_open_text2;     // the second text of the cannot-open message
  bool default_unreadable_is_read_error;  // else a cannot-open message
};

// The converters' command line: $OPT or the tool root's lib/ for the
// default option file, 10000 bytes with the zero, no argument taken after
// an error.
inline constexpr size_t kCommandLineBuffer = 10000;
inline constexpr CommandLinePolicy kFrameCommandLine = {"OPT", "lib/", kCommandLineBuffer, true, true, "-f", nullptr, true};

// The part of an option-file line the command line takes: up to the first
// "#" outside double quotes (and up to a NUL byte, which ends a text).
std::string_view line_before_comment(std::string_view line);

// Splits text at blanks and tabs outside double quotes; the quotes group
// and are dropped, one left open closes at the end of the text.
void split_tokens(std::string_view text, std::vector<std::string>& tokens);

// The tokens: the default option file's unless an argument is "-Xdof",
// then each argument, with "-f" and its file's tokens in its place. Its
// messages wait for the banner.
std::vector<std::string> assemble_command_line(Run& run, const CommandLinePolicy& policy);

}  // namespace frame
