// Where the statements stand, read from the source part of an assembler
// listing made with the source-line column (-lsline ON).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// The listed lines of one source line in a row (a statement with its
// continuation and expansion lines) that show a location.
struct Placement {
  std::string file;      // as the listing names it
  int line = 0;          // in that file
  std::string section;   // as the listing names it
  uint32_t start = 0;    // the location the statement starts at
  size_t order = 0;      // in listing order
};

struct Listing {
  bool has_line_column = false;
  std::vector<Placement> placements;
};

Listing read_listing(const std::string& text);

}  // namespace e2e
