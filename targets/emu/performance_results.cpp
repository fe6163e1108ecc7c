#include "targets/emu/performance_results.h"

#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/transport/transport.h"

namespace {

inline constexpr int kSerialLink = 1;

}  // namespace

bool emu::serial_link() {
  int type = 0;
  TransGetDeviceType(&type);
  return type == kSerialLink;
}

void emu::put_time(uint32_t* out, uint64_t t) {
  out[0] = static_cast<uint32_t>(t >> 32);
  out[1] = static_cast<uint32_t>(t);
}

int emu::compute_after_status(int r, int64_t& computed_run, void (*empty_raw_cache)(), int (*compute)(),
                              void (*reset_results)()) {
  if (r == 0 && !serial_link()) {
    empty_raw_cache();
    if (compute() != 0) {
      reset_results();
      r = -1;
    } else {
      computed_run = target().exec.run_counter;
    }
  }
  wvdi::cb::progress_close();
  return r;
}
