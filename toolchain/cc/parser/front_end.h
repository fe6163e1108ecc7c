// The parser phase and the services the later phases call back into.
#pragma once

#include <cstdio>
#include <cstdint>
#include <string>

namespace cc {

struct FrontRun;

// 0 clean, 1 warnings only, 2 errors: the source read and parsed, and
// the checks at the end of the unit.
int front_end_phase(FrontRun& run, std::FILE* source, const std::string& source_name);

// The optimiser's hooks around the IR dump, which do nothing.
void mp_hook_a();
void mp_hook_b();

// A type name or tag declared at file scope or in a parameter list.
struct TypeName {
  TypeName* next = nullptr;
  uint8_t kind = 193;
  const char* name = nullptr;
  void* type = nullptr;
  bool tag = false;  // a struct, union or enum tag; else a typedef name
};
inline constexpr uint8_t kKindTypeName = 193;
// The head of the list, in declaration order.
TypeName* typedef_tag_list(const FrontRun& run);

}  // namespace cc
