// The linker's entry for the fuzz targets: a fresh run each time, ended
// and freed as the tool's entry ends it.
#pragma once

namespace m513_fuzz {

int run_link(int argc, char** argv);

}  // namespace m513_fuzz
