// The texts of the global-variable views, the reference list, the direct
// placement and include dependency views, the duplicate reports and the
// function information dialog, with their menu entries.
#pragma once

namespace cinspect {

void register_global_report_texts();

}  // namespace cinspect
