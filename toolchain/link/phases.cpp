/*
 * Link phases that log their start, where they have an entry, and then check for an abort; the
 * option area check is empty and does neither.
 */
#include "toolchain/link/phases.h"

#include "toolchain/link/driver.h"
#include "toolchain/link/runtime_log.h"

namespace lnk {

void read_object_headers(LinkRun& run) {
  log_phase(run, "OBJ start");
  check_abort(run);
}

void link_objects(LinkRun& run) {
  log_phase(run, "LINK start");
  check_abort(run);
}

void check_option_areas(LinkRun&) {}

void post_link_checks(LinkRun& run) { check_abort(run); }

void write_map_list(LinkRun& run) {
  log_phase(run, "MP1 start");
  check_abort(run);
}

void write_optional_lists(LinkRun& run) { check_abort(run); }

}  // namespace lnk
