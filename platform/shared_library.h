// Shared libraries loaded at run time, and the file a loaded module was
// loaded from.
#pragma once

#include <string>

namespace plat {

// The path of the shared object (or program) that holds the address, as
// the dynamic loader knows it; empty when the address is in none.
std::string module_path_of(const void* address);

// Loads a library with every symbol resolved now and none of it made
// visible to later loads; null when it cannot be loaded.
void* open_library(const std::string& path);
// A symbol of a loaded library; null when it has none of that name.
void* library_symbol(void* library, const char* name);
void close_library(void* library);

}  // namespace plat
