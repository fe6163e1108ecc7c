#include "platform/shared_library.h"

#include <dlfcn.h>
#include <link.h>
#include <stdlib.h>

#include "platform/paths.h"

namespace plat {

std::string module_path_of(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}

std::string module_dir_of(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || map == nullptr) return {};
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
  dlclose(library);
  return true;
}

void* open_library(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

void* library_symbol(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

void close_library(void* library) {
  if (library) dlclose(library);
}

}  // namespace plat
