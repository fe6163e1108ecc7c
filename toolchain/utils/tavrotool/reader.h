// Reading stack-usage listings and class-library stack files into the
// call graph.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run_state.h"

namespace tavro {

// Reads one file; W1001 when it does not open, W1012 at its first line
// that breaks the grammar (what came before stays).
void read_listing(Run& run, const std::string& path);

// Reads the text of one listing (for tests and fuzzing): name is the
// file's name in messages.
void read_listing_text(Run& run, const std::string& name, const std::string& text);

// The class-library files the settings ask for, in reading order; W1004
// for a chip or model the rules refuse. A missing -model ends the run:
// its line is printed, and nullopt.
std::optional<std::vector<std::string>> class_library_files(Run& run);

// Lists made: names indexed and calls resolved.
void finish_graph(Graph& graph);

}  // namespace tavro
