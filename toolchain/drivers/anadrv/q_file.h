// The analysis database of a source: a leading "#C  " record, the work
// files of the macros, the cross-reference, the data, the calls and the
// log joined whole, and a closing "####" record.
#pragma once

#include <string>

#include "toolchain/drivers/anadrv/tool_lists.h"

namespace anadrv {

// Writes target from the work files under a work name, renamed only when
// whole (an older file stays as it was otherwise); 0, or 1 after message
// 4 (or, with nothing said, after a stop).
int write_q_file(const std::string& target, const WorkFiles& work);

}  // namespace anadrv
