// The texts of the call graph's window.
#pragma once

#include <string>

namespace cinspect {

void register_graph_texts();

// The Find dialog's two direction captions (up, down) in the current
// language.
std::string find_up_caption();
std::string find_down_caption();

}  // namespace cinspect
