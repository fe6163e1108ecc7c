#include "debugger/engine/coverage/coverage_modules.h"

#include <strings.h>

#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/symbols/module_queries.h"

std::vector<CovModule> cov_modules() {
  std::vector<CovModule> v;
  const dbg_info* info = dbg_model();
  if (!info) return v;
  for (const dbg_module& m : info->modules) v.push_back({m.number, m.name ? m.name : ""});
  return v;
}

std::vector<CovFunction> cov_module_functions(int module) {
  std::vector<CovFunction> v;
  dbg_info* info = dbg_model();
  if (!info || module < 0 || static_cast<size_t>(module) >= info->modules.size()) return v;
  dbg_module* m = &info->modules[static_cast<size_t>(module)];
  for (int n = 0; const dbg_scope* s = mod_func_at(m, n); ++n) {
    const dbg_symbol* f = s->function;
    const char* name = !f ? "" : f->display_name && *f->display_name ? f->display_name : f->name ? f->name : "";
    v.push_back({name, s->start & 0xFFFFFF, s->end & 0xFFFFFF});
  }
  return v;
}

// The exact name first: two modules may differ in case alone.
int cov_module_number(const char* name) {
  if (!name) return -1;
  const std::vector<CovModule> modules = cov_modules();
  for (const CovModule& m : modules)
    if (m.name == name) return m.number;
  for (const CovModule& m : modules)
    if (strcasecmp(m.name.c_str(), name) == 0) return m.number;
  return -1;
}

std::string cov_module_name(int module) {
  for (const CovModule& m : cov_modules())
    if (m.number == module) return m.name;
  return "";
}
