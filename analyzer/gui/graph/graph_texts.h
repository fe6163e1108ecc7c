// The texts of the call graph's window.
#pragma once

namespace cinspect {

void register_graph_texts();

}  // namespace cinspect
