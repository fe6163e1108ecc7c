// The command line of a frame tool, assembled from the default option
// file, the option files of -f and the arguments, as the tokens the parser
// reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frame {

struct Run;

// The assembled text is held to this many bytes with its terminating
// zero; what does not fit gives message 101 and is left out.
inline constexpr size_t kCommandLineBuffer = 10000;

// The part of an option-file line the command line takes: up to the first
// "#" outside double quotes (and up to a NUL byte, which ends a text).
std::string_view line_before_comment(std::string_view line);

// Splits text at blanks and tabs outside double quotes; the quotes group
// and are dropped, one left open closes at the end of the text.
void split_tokens(std::string_view text, std::vector<std::string>& tokens);

// Steps of the assembly: the default option file unless an argument is
// "-Xdof", then each argument, with "-f" expanded.
std::vector<std::string> assemble_command_line(Run& run);

}  // namespace frame
