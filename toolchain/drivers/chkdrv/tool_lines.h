// The two tools' command lines: the argument vectors they get, and the
// text the verbose lines show, quoted as the rule checker's users know it.
#pragma once

#include <string>
#include <vector>

#include "toolchain/drivers/chkdrv/settings.h"

namespace chkdrv {

struct ToolLine {
  std::vector<std::string> words;  // after the program
  std::string shown;               // the same, as one text with its quotes
};

struct SourcePaths {
  std::string input;   // the source, or the .i
  std::string output;  // the .i, or the .asm
};

// <root>/lib/<series>/<file>
std::string series_file(const ChkdrvSettings& s, const std::string& file);
// The message files of the two tools in the run's language.
std::string preprocessor_messages(const ChkdrvSettings& s);
std::string front_end_messages(const ChkdrvSettings& s);
// The folder given by --Y, else the tool root's bin/.
std::string tool_path(const ChkdrvSettings& s, const ToolSlot& tool);

ToolLine preprocessor_line(const ChkdrvSettings& s, const SourcePaths& paths);
ToolLine front_end_line(const ChkdrvSettings& s, const SourcePaths& paths);

// --T's text: a comma stands for a blank and a backslash-comma for a comma.
std::string decode_extra_options(const std::string& text);

}  // namespace chkdrv
