// The options every tool of the frame has, and the parse of the assembled
// command line.
#pragma once

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "common/frame/run.h"

namespace frame {

// Option tables are searched by halving, so they must stay sorted.
constexpr bool sorted_by_name(std::span<const OptionRow> rows) {
  for (size_t i = 1; i < rows.size(); ++i) {
    const char* a = rows[i - 1].name;
    const char* b = rows[i].name;
    size_t k = 0;
    while (a[k] && a[k] == b[k]) ++k;
    if (static_cast<unsigned char>(a[k]) >= static_cast<unsigned char>(b[k])) return false;
  }
  return true;
}

// The row named name (without "-") in rows, or nullptr.
const OptionRow* find_option(std::span<const OptionRow> rows, const char* name);

// The frame's own rows.
std::span<const OptionRow> common_options();

// Parses the tokens: options through their rows, the first other token
// the input, the output named after it unless -o names one.
void parse_tokens(Run& run, std::vector<std::string> tokens);

// The checks after the parse: the tool's own, then no input and an
// output that is the input.
void check_parse(Run& run);

}  // namespace frame
