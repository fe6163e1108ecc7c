#include "targets/wv513f3/chained_passes.h"

#include <cstdint>
#include <unordered_map>

namespace wv513f3 {
namespace {

// Made on first use, as the listing runs while the module loads.
std::unordered_map<uintptr_t, SimExecutor>& chained_forms() {
  static std::unordered_map<uintptr_t, SimExecutor> forms;
  return forms;
}

}  // namespace

uint32_t chain_through_executor(Machine* m, DecodedInsn* e) { return chain_on(m, e->executor(m, e)); }

bool list_chained_form(SimExecutor plain, SimExecutor chained) {
  chained_forms().emplace(reinterpret_cast<uintptr_t>(plain), chained);
  return true;
}

SimExecutor chained_form_of(SimExecutor plain) {
  const auto& forms = chained_forms();
  const auto it = forms.find(reinterpret_cast<uintptr_t>(plain));
  return it != forms.end() ? it->second : chain_through_executor;
}

}  // namespace wv513f3
