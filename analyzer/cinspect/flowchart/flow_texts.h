// The texts of the flow chart and of the stack runs.
#pragma once

namespace cinspect {

void register_flow_texts();

}  // namespace cinspect
