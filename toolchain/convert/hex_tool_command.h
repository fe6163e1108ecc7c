// The command line of the HEX tools: the arguments joined into one text,
// the default option file, option files read where -f names them, and
// the tokens handed to the option rows or taken as input names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/convert/hex_tool_frame.h"

namespace convert {

// The text an option file gives: its lines without comments ("#" outside
// double quotes) joined with blanks. False after message 101 (a line over
// 1024 characters), 113 or 115.
bool hex_tool_option_file_text(HexToolRun& run, const std::string& path, std::string& text);

// The default option file, then the command line; false after a message.
bool hex_tool_read_command_line(HexToolRun& run, const std::vector<std::string>& args);

}  // namespace convert
