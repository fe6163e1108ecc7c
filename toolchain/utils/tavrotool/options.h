// The command line and option files of tavrotool.
#pragma once

#include <string>
#include <vector>

#include "run_state.h"

namespace tavro {

enum class OptionsEnd { kGoOn, kUsage, kExitZero };

// Reads the arguments (without the program name) into the settings;
// warnings go to the store. kExitZero: -maxfunc without its file (the
// line is printed).
OptionsEnd read_options(Run& run, const std::vector<std::string>& args);

// The words of one option-file line: split at blanks, a double-quoted
// stretch one word without its quotes.
std::vector<std::string> option_file_words(const std::string& line);

}  // namespace tavro
