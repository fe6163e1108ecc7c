#include "debugger/windows/bases/services/module_version.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <cstring>

#ifndef M513_VERSION_MAJOR
#define M513_VERSION_MAJOR 0
#endif
#ifndef M513_VERSION_MINOR
#define M513_VERSION_MINOR 0
#endif

namespace {

constexpr const char* kProductName = "Meridax 513";
constexpr const char* kInternalName = "UxD513";
// The module file's path is cut as the original record kept it.
constexpr size_t kModulePathRoom = 260;

void copy_text(char* to, const char* from, size_t room) {
  size_t n = strnlen(from, room - 1);
  std::memcpy(to, from, n);
  to[n] = '\0';
}

}  // namespace

void DebGetModuleVersion(DebModuleVersion& record) {
  std::memset(&record, 0, sizeof record);
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DebGetModuleVersion), &info) && info.dli_fname) {
    char resolved[PATH_MAX];
    const char* path = realpath(info.dli_fname, resolved) ? resolved : info.dli_fname;
    copy_text(record.path, path, kModulePathRoom + 1);
  }
  record.numbers[0] = M513_VERSION_MAJOR;
  record.numbers[1] = M513_VERSION_MINOR;
  copy_text(record.product, kProductName, sizeof record.product);
  copy_text(record.internal_name, kInternalName, sizeof record.internal_name);
}
