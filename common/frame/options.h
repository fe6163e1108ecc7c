// The options every tool of the frame has, and the parse of the assembled
// command line.
#pragma once

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "common/frame/run.h"

namespace frame {

// The frame's own rows, sorted by name (cap::find_row).
std::span<const cap::Row> common_options();

// Parses the tokens: options through their rows, the first other token
// the input, the output named after it unless -o names one.
void parse_tokens(Run& run, std::vector<std::string> tokens);

// The checks after the parse: the tool's own, then no input and an
// output that is the input.
void check_parse(Run& run);

}  // namespace frame
