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

// How hex_tool_next_token ends a token: at a blank or tab, or in a comma
// list at a comma too.
enum class HexTokenMode : uint8_t { kWord, kListValue };

// Splits the next token off text from at (moved past it): blanks and tabs
// separate; a token that begins with a double quote runs to the next one
// (both removed) and may hold blanks. False when only blanks are left.
bool hex_tool_next_token(std::string_view text, size_t& at, HexTokenMode mode, std::string& token);

// The text an option file gives: its lines without comments ("#" outside
// double quotes) joined with blanks. False after message 101 (a line over
// 1024 characters), 113 or 115.
bool hex_tool_option_file_text(HexToolRun& run, const std::string& path, std::string& text);

// The default option file, then the command line; false after a message.
bool hex_tool_read_command_line(HexToolRun& run, const std::vector<std::string>& args);

}  // namespace convert
