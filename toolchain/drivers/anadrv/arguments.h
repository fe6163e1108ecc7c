// anadrv's own scan of its arguments: options by the character after the
// dash, C sources and analysis files by suffix, and argument files named
// with "@", read in place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/drivers/anadrv/settings.h"

namespace anadrv {

// Argument files nest this deep at most.
inline constexpr int kMaxFileDepth = 64;

// Reads the arguments (the program and a "$$$" word left out) into the
// settings, each list framed by the words its start and end give the
// tools; the exit code when the run ends here.
std::optional<int> read_arguments(AnadrvSettings& s, const std::vector<std::string>& args);

// The words of an argument file's text.
std::vector<std::string> argument_file_words(std::string_view text);

// A -D value for the preprocessor: each double quote after a backslash.
std::string escape_quotes(std::string_view text);

}  // namespace anadrv
