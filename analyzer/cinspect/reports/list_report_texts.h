// The texts of the function list, the global table and the candidate
// reports, with their menu entries.
#pragma once

namespace cinspect {

void register_list_report_texts();

}  // namespace cinspect
