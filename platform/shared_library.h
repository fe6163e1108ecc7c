// Shared libraries loaded at run time, and the file a loaded module was
// loaded from.
#pragma once

#include <string>

namespace plat {

// The path of the shared object (or program) that holds the address, as
// the dynamic loader knows it; empty when the address is in none.
std::string module_path_of(const void* address);
// The directory, ending in '/', of the module (shared object or program)
// that holds the address: where a module finds the files installed
// beside it. The program's own is taken from the system, not from
// argv[0], which the loader reports for it. Empty when the address is in
// none.
std::string module_dir_of(const void* address);

// True when a library of that name (a soname or a path) is loaded in the
// process; nothing is loaded by asking.
bool library_in_process(const std::string& name);

// Loads a library with every symbol resolved now and none of it made
// visible to later loads; null when it cannot be loaded.
void* open_library(const std::string& path);
// A symbol of a loaded library; null when it has none of that name.
void* library_symbol(void* library, const char* name);
void close_library(void* library);

}  // namespace plat
