// The entry of ppcores, for the fuzz target that runs it in its process.
#pragma once

namespace cpp {

int run_ppcores(int argc, char** argv);

}  // namespace cpp
