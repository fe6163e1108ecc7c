// The tools' argument lists: what the options add, what completes them
// after the scan, and the command line of one run.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/drivers/anadrv/settings.h"

namespace anadrv {

// The work files of the run, by their keys: the front end's statement
// list last, which the log step turns into the flow chart's section.
enum WorkFile : std::size_t {
  kLog = 0,
  kMacros = 1,
  kCrossReference = 2,
  kData = 3,
  kCalls = 4,
  kLogOutput = 5,
  kStatements = 6
};
using WorkFiles = std::array<std::string, 7>;

// Appends a word to a slot's list; an empty word is no word.
void add(AnadrvSettings& s, Slot slot, std::string word);

// The tool of a -W or -Y letter; nullptr for another.
const ToolName* tool_of_letter(char letter);

// <driver directory>../lib/<family>.
std::string family_directory(const AnadrvSettings& s);

// The end of every list read: the family's compiler and CPU macros.
void add_family_macros(AnadrvSettings& s);

// The database of a source: the output folder, the name without its
// folder and suffix, ".q".
std::string q_file_name(const AnadrvSettings& s, std::string_view source);

// The lists completed after the scan; work names the work files when a C
// source is given. japanese: the user's language, for a family's
// message files.
void complete_lists(AnadrvSettings& s, const WorkFiles& work, bool japanese);

// A tool's argument vector: its program, its list and the words after it.
std::vector<std::string> command_words(const AnadrvSettings& s, Slot slot, const std::vector<std::string>& after);

// The vector as shown: each word holding a blank in double quotes, one
// blank between words.
std::string shown_command(const std::vector<std::string>& words);

}  // namespace anadrv
