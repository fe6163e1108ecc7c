// Shared libraries loaded at run time, and the file a loaded module was
// loaded from.
#pragma once

#include <string>

namespace plat {

// The path of the shared object (or program) that holds the address, as
// the dynamic loader knows it; empty when the address is in none.
std::string module_path_of(const void* address);

// Whether the file is a whole shared object this program can load: an ELF
// header of its class, byte order and machine, and every program header,
// segment and section header inside the file. The dynamic loader maps a
// segment without looking at the file's size, and a segment cut short
// kills the process (SIGBUS) when the loader touches it, so a host looks
// before it loads. Empty when it is, else why not ("not an ELF file",
// "cut short: ...").
std::string shared_object_fault(const std::string& path);

// Loads a library with every symbol resolved now and none of it made
// visible to later loads; null when it cannot be loaded.
void* open_library(const std::string& path);
// A symbol of a loaded library; null when it has none of that name.
void* library_symbol(void* library, const char* name);
void close_library(void* library);

}  // namespace plat
