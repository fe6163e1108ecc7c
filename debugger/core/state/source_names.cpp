#include "debugger/core/state/source_names.h"

#include "debugger/engine/source/line_lookup.h"
#include "platform/nocase.h"

std::string source_file_part(const std::string& name) {
  const size_t at = name.find_last_of("/\\:");
  return at == std::string::npos ? name : name.substr(at + 1);
}

bool same_source_name(const std::string& a, const std::string& b) {
  const std::string part = source_file_part(a);
  if (!part.empty() && mod_find_file(part.c_str())) return plat::equal_nocase(part, source_file_part(b));
  return plat::equal_nocase(a, b);
}
