#include "tests/fuzz/link_entry.h"

#include "toolchain/link/driver/driver.h"

namespace m513_fuzz {

// The tool's own entry, which catches the run's end (its exit code comes
// back as the run's end, msg::RunEnd) and frees the run's state.
int run_link(int argc, char** argv) { return lnk::run_qlnk513s(argc, argv, lnk::Teardown::kFree); }

}  // namespace m513_fuzz
