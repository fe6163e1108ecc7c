// What the dynamic loader has loaded into this process: where a module
// lies, and whether a library is there.
#pragma once

#include <string>

namespace plat {

// The directory, ending in '/', of the module (shared object or program)
// that holds the address: where a module finds the files installed
// beside it. The program's own is taken from the system, not from
// argv[0], which the loader reports for it. Empty when the address is in
// none.
std::string module_dir_of(const void* address);

// True when a library of that name (a soname or a path) is loaded in the
// process; nothing is loaded by asking.
bool library_in_process(const std::string& name);

}  // namespace plat
