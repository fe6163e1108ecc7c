#include "debugger/engine/symbols/module_queries.h"

#include <algorithm>
#include <cstring>

#include "debugger/engine/debug_info/image.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/symbols/name_search.h"

namespace {

dbg_module* g_current = nullptr;

inline constexpr uint8_t kSubkindShared = 2;

bool module_number_ok(int n) {
  const dbg_info* info = dbg_model();
  return info && n >= 0 && static_cast<size_t>(n) < info->modules.size();
}

}  // namespace

dbg_module* sym_current_module() { return g_current; }
void sym_current_module_set(dbg_module* m) { g_current = m; }

int mod_count() { return dbg_model() ? static_cast<int>(dbg_model()->module_count) : 0; }
const char* mod_name_at(int n) { return module_number_ok(n) ? dbg_model()->modules[static_cast<size_t>(n)].name : nullptr; }
int mod_index(const dbg_module* m) { return m ? m->number : -1; }
int mod_load_flags(const dbg_module* m, int* state) {
  if (!m) return 0;
  if (state) *state = m->load_state;
  return m->has_debug;
}
int mod_language(const dbg_module* m) { return m ? m->language : 255; }
int mod_load_state(int n) {
  if (!module_number_ok(n)) return -2;
  const dbg_module& m = dbg_model()->modules[static_cast<size_t>(n)];
  return m.has_debug ? m.load_state : -1;
}
int mod_static_count(int n) { return module_number_ok(n) ? dbg_model()->modules[static_cast<size_t>(n)].static_count : 0; }
uint32_t dbg_names_count() { return dbg_model() ? dbg_model()->names_count : 0; }
int32_t dbg_global_count() { return dbg_model() ? dbg_model()->global_count : 0; }
int dbg_far_model() { return dbg_info_flags() == 2 ? 0 : 1; }
int dbg_cpu_tag_get() { return dbg_model() ? dbg_model()->cpu_abi_flag : 0; }
int dbg_language_byte() { return dbg_model() ? dbg_model()->language_byte : 3; }

bool mod_ready(dbg_module* m) {
  if (!m || !m->has_debug) return false;
  if (m->load_state == kLoaded) return true;
  if (m->load_state == kLoadFailed) return false;
  return mod_load(static_cast<uint32_t>(m->number)) == 0 && m->load_state == kLoaded;
}

dbg_module* mod_find(const char* name) {
  dbg_info* info = dbg_model();
  if (!info) return nullptr;
  if (!name) {
    if (info->current_module < 0 || static_cast<size_t>(info->current_module) >= info->modules.size()) return nullptr;
    g_current = &info->modules[static_cast<size_t>(info->current_module)];
    return g_current;
  }
  auto it = std::lower_bound(info->modules_by_name.begin(), info->modules_by_name.end(), name,
                             [](const dbg_module* m, const char* n) { return std::strcmp(m->name, n) < 0; });
  if (it == info->modules_by_name.end() || std::strcmp((*it)->name, name) != 0) return nullptr;
  g_current = *it;
  return g_current;
}

int addr_module_index(uint32_t address, int* module, const dbg_code_range** range) {
  const dbg_info* info = dbg_model();
  if (!info || info->code_ranges.empty()) return 0;
  const std::vector<dbg_code_range>& r = info->code_ranges;
  // The last range that starts at or below the address; ranges may
  // overlap, so the earlier ones that reach it are looked at too.
  auto it = std::upper_bound(r.begin(), r.end(), address,
                             [](uint32_t a, const dbg_code_range& c) { return a < c.section->start; });
  size_t hit = r.size();
  for (size_t i = static_cast<size_t>(it - r.begin()); i-- > 0;) {
    if (r[i].section->start <= address && address <= r[i].section->end) {
      hit = i;
      break;
    }
    if (r[i].section->start != r[static_cast<size_t>(it - r.begin()) - 1].section->start) break;
  }
  if (hit == r.size()) return 0;
  size_t best = hit;
  const dbg_section& s = *r[hit].section;
  if (section_subkind(s.attributes) == kSubkindShared && r[hit].module != 0) {
    auto same = [&](size_t i) { return r[i].section->start == s.start && r[i].section->end == s.end; };
    auto consider = [&](size_t i) {
      if (section_subkind(r[i].section->attributes) == kSubkindShared && r[i].module < r[best].module) best = i;
    };
    for (size_t i = hit; i-- > 0 && same(i);) consider(i);
    for (size_t i = hit + 1; i < r.size() && same(i); ++i) consider(i);
  }
  if (module) *module = static_cast<int>(r[best].module);
  if (range) *range = &r[best];
  return 1;
}

dbg_module* mod_of_addr(uint32_t address) {
  int module = -1;
  if (!addr_module_index(address, &module, nullptr)) return nullptr;
  g_current = dbg_module_at(static_cast<uint32_t>(module));
  return g_current;
}

const char* addr_module_name(uint32_t address) {
  const dbg_module* m = mod_of_addr(address);
  return m ? m->name : nullptr;
}

dbg_scope* func_scope_find(dbg_module* m, uint32_t address) {
  if (!m || m->scope_index.empty()) return nullptr;
  const auto it = std::lower_bound(m->scope_max_end.begin(), m->scope_max_end.end(), address);
  if (it == m->scope_max_end.end()) return nullptr;
  dbg_scope* s = m->scope_index[static_cast<size_t>(it - m->scope_max_end.begin())];
  if (s->start > address) return nullptr;
  g_current = m;
  return s;
}

dbg_scope* func_of_addr(uint32_t address) {
  int module = -1;
  const dbg_code_range* range = nullptr;
  if (!addr_module_index(address, &module, &range)) return nullptr;
  dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  g_current = m;
  if (!mod_ready(m)) return nullptr;
  if (section_kind(range->section->attributes) == kSectionCode) {
    dbg_scope* s = func_scope_find(m, address);
    if (s) g_current = m;
    return s;
  }
  // A range of another kind: the code ranges around it that hold the
  // address, nearest first, each module searched once.
  const std::vector<dbg_code_range>& r = dbg_model()->code_ranges;
  const size_t hit = static_cast<size_t>(range - r.data());
  std::vector<uint32_t> searched;
  auto try_range = [&](size_t i) -> dbg_scope* {
    const dbg_code_range& c = r[i];
    if (section_kind(c.section->attributes) != kSectionCode) return nullptr;
    if (std::find(searched.begin(), searched.end(), c.module) != searched.end()) return nullptr;
    searched.push_back(c.module);
    dbg_module* cm = dbg_module_at(c.module);
    if (!mod_ready(cm)) return nullptr;
    return func_scope_find(cm, address);
  };
  for (size_t i = hit; i-- > 0;) {
    if (!(r[i].section->start <= address && address <= r[i].section->end)) break;
    if (dbg_scope* s = try_range(i)) return s;
  }
  for (size_t i = hit + 1; i < r.size(); ++i) {
    if (!(r[i].section->start <= address && address <= r[i].section->end)) break;
    if (dbg_scope* s = try_range(i)) return s;
  }
  return nullptr;
}

dbg_scope* mod_func_at(dbg_module* m, int n) {
  if (!mod_ready(m) || n < 0 || static_cast<size_t>(n) >= m->scope_index.size()) return nullptr;
  return m->scope_index[static_cast<size_t>(n)];
}

dbg_scope* mod_func_of_source(dbg_module* m, int source, int* position) {
  if (!mod_ready(m) || !position || source < 0 || static_cast<size_t>(source) >= m->sources.size()) return nullptr;
  for (size_t i = static_cast<size_t>(std::max(0, *position)); i < m->scope_index.size(); ++i) {
    dbg_scope* s = m->scope_index[i];
    // The function's first line tells its file.
    const auto end = m->lines_by_address.begin() + m->line_count;
    const auto it = std::lower_bound(m->lines_by_address.begin(), end, s->start,
                                     [](const dbg_line* l, uint32_t a) { return l->address < a; });
    if (it != end && (*it)->address <= s->end && (*it)->source == source) {
      *position = static_cast<int>(i + 1);
      return s;
    }
  }
  *position = static_cast<int>(m->scope_index.size());
  return nullptr;
}

dbg_scope* mod_func_named(dbg_module* m, const char* name) {
  if (!name || !mod_ready(m)) return nullptr;
  for (dbg_scope* s : m->scope_index)
    if (s->function && s->function->name && std::strcmp(s->function->name, name) == 0) return s;
  return nullptr;
}

const char* mod_of_global_name(const char* name, int functions_only) {
  dbg_info* info = dbg_model();
  if (!info || !name) return nullptr;
  char cut[2048];
  std::snprintf(cut, sizeof cut, "%s", name);
  if (char* dot = std::strchr(cut, '.')) *dot = '\0';
  for (dbg_module& m : info->modules) {
    if (!mod_ready(&m)) continue;
    size_t index = 0;
    int which = 0;
    for (dbg_symbol* s = mod_sym_find(cut, &m, &index, 0, &which); s && std::strcmp(s->name, cut) == 0;
         s = ++index < m.vars_by_name.size() ? m.vars_by_name[index] : nullptr) {
      if (s->storage != kStorageGlobal) continue;
      if (functions_only && sym_kind(s) != kSymFunction) continue;
      return m.name;
    }
  }
  return nullptr;
}

deb_addr sym_entry_address() {
  const dbg_info* info = dbg_model();
  return deb_addr{info ? static_cast<uint32_t>(info->entry_address) & 0xFFFFFF : 0, 0, 0};
}

deb_addr sym_stack_top() { return deb_addr{stack_top_mark() & 0xFFFFFF, 0, 0}; }
