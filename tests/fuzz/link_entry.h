// The linker's entry for the fuzz targets: a fresh run each time; the
// exit leaves it behind, as the tool's own ending does, and the next run
// frees it.
#pragma once

namespace m513_fuzz {

int run_link(int argc, char** argv);

}  // namespace m513_fuzz
