// uxotext's options: one row each in the table of options.cpp, which
// parses, checks and describes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ide/editor/text/host.h"

namespace uxotext {

struct Options {
  std::string file;
  int code = 4;
  bool read_only = false;
  std::optional<uxo::InvalidCharAnswer> answer_invalid;
  std::optional<uxo::ConvertedAnswer> answer_converted;
  std::optional<std::string> find;
  std::optional<std::string> replace;
  bool all = false;
  bool up = false;
  int from = 1;  // the find's start kind: 0 caret, 1 top, 2 end
  bool word = false;
  bool match_case = false;
  bool regex = false;
  bool fuzzy = false;
  std::optional<std::string> script;
  int undo = 0;
  int redo = 0;
  std::optional<size_t> stack;
  bool marks = false;
  bool lines = false;
  bool text = false;
  std::optional<std::string> save;
  int type = 0;
  std::optional<std::vector<std::string>> backup;  // prefix, suffix, extension
  std::optional<std::string> keywords;
  int kind = 0;
  std::optional<std::string> extended;
};

// Fills options from the arguments; false with the reason in error.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);
// The usage text, made from the table.
std::string Usage();

}  // namespace uxotext
