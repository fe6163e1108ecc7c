/*
 * Asks the dynamic loader which module holds an address, to find its directory, and whether a
 * library is already loaded.
 */
#include "platform/loaded_modules.h"

#include <dlfcn.h>
#include <link.h>
#include <stdlib.h>

#include "platform/paths.h"

namespace plat {

std::string module_dir_of(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || map == nullptr) return {};
  // The loader's entry for the main program has an empty name.
  if (map->l_name == nullptr || map->l_name[0] == '\0') return program_dir();
  std::string path = map->l_name;
  if (path.front() != '/') {
    // Loaded by a relative name: from the directory it was loaded in.
    if (char* full = realpath(path.c_str(), nullptr)) {
      path = full;
      free(full);
    }
  }
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? program_dir() : path.substr(0, slash + 1);
}

bool library_in_process(const std::string& name) {
  void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return false;
  // A successful RTLD_NOLOAD open still adds a reference; unless it is dropped, the library could
  // not be unloaded later.
  dlclose(library);
  return true;
}

}  // namespace plat
