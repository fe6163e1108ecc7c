/*
 * Fills a fixed-size version record from what the platform layer reports for this module, cutting
 * each text to fit.
 */
#include "debugger/windows/bases/services/module_version.h"

#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>

#include "platform/version_block.h"

namespace {

// The module file's path is cut as the original record kept it.
constexpr size_t kModulePathRoom = 260;

// room counts the NUL, so at most room - 1 characters are copied; it must not be 0, or the
// subtraction wraps.
void copy_text(char* to, const std::string& from, size_t room) {
  const size_t n = std::min(from.size(), room - 1);
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

}  // namespace

void DebGetModuleVersion(DebModuleVersion& record) {
  std::memset(&record, 0, sizeof record);
  const plat::ModuleVersion own = plat::own_module_version(reinterpret_cast<const void*>(&DebGetModuleVersion));
  char resolved[PATH_MAX];
  // A path that cannot be resolved is used as reported. The room of 261 keeps 260 characters and
  // the NUL.
  copy_text(record.path, realpath(own.path.c_str(), resolved) ? std::string(resolved) : own.path, kModulePathRoom + 1);
  for (int i = 0; i < 4; ++i) record.numbers[i] = own.numbers[i];
  copy_text(record.product, own.product_name, sizeof record.product);
  copy_text(record.internal_name, own.internal_name, sizeof record.internal_name);
}
