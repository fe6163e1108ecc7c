// The trace read cache of the EQ7098 model: a run writes a new trace, so
// whatever was read before is dropped.
#include "targets/emu/e4/e4.h"

namespace emu::e4 {

void clear_trace_cache() {
  state().trace_cached = false;
  state().trace_data_read = false;
}

}  // namespace emu::e4
