// What the output phase leaves for the lists: whether an input held debug
// information, and where the sections of the generated module (-fill,
// -cs) start, by their index, as the output holds them.
#pragma once

#include <cstdint>
#include <vector>

namespace lnk {

struct OutputState {
  bool any_debug = false;
  std::vector<uint32_t> generated_section_starts;
};

}  // namespace lnk
