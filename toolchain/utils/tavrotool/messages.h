// Message texts of tavrotool (built in, or read from a message file) and
// the lines that print them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "run_state.h"

namespace tavro {

enum class ErrorText { kE4001, kE4002, kF9001 };

struct Texts {
  std::array<std::string, kWarningSlots> warnings;
  std::string e4001, e4002, f9001;
  std::vector<std::string> usage;
};

Texts builtin_texts();

// Replaces the built-in texts with those of the file; false when it does
// not open.
bool load_message_file(const std::string& path, Texts& texts);

// Prints the stored warnings, slot by slot, unless the level hides them.
void print_warnings(const Run& run, const Texts& texts);

// Prints the stored warnings and the error line; the run's exit code, 3.
int fail(const Run& run, const Texts& texts, ErrorText error, const std::string& item = {});

void print_usage(const Texts& texts);
void print_banner();

}  // namespace tavro
