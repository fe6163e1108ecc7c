#include "debugger/engine/debug_info/model.h"

namespace {

dbg_info* g_model = nullptr;

}  // namespace

dbg_info* dbg_model() { return g_model; }
void dbg_model_set(dbg_info* info) { g_model = info; }

uint32_t dbg_info_flags() { return g_model ? g_model->address_size : 0; }

dbg_module* dbg_module_at(uint32_t n) {
  if (!g_model || n >= g_model->modules.size()) return nullptr;
  return &g_model->modules[n];
}
