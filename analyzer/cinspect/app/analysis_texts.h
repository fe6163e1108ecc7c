// The texts of the analysis: the databases, the runs and the call tree.
#pragma once

namespace cinspect {

void register_analysis_texts();

}  // namespace cinspect
