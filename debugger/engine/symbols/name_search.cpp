#include "debugger/engine/symbols/name_search.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/name_collector.h"

namespace {

inline constexpr uint32_t kErrNoMemory = 264;

const dbg_symbol* g_last_lookup = nullptr;

int name_cmp(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : ""); }

// The first entry of the name in a sorted index (the first of equal
// names), or the index's size.
size_t first_of(const std::vector<dbg_symbol*>& index, const char* name, bool display) {
  auto key = [display](const dbg_symbol* s) { return display ? s->display_name : s->name; };
  const auto it = std::lower_bound(index.begin(), index.end(), name,
                                   [&](const dbg_symbol* s, const char* n) { return name_cmp(key(s), n) < 0; });
  if (it == index.end() || name_cmp(key(*it), name) != 0) return index.size();
  return static_cast<size_t>(it - index.begin());
}

dbg_name_entry* const* first_entry(dbg_name_entry* const* first, dbg_name_entry* const* last, const char* name,
                                   bool display) {
  auto key = [display](const dbg_name_entry* e) { return display ? e->display_name : e->name; };
  auto it = std::lower_bound(first, last, name,
                             [&](const dbg_name_entry* e, const char* n) { return name_cmp(key(e), n) < 0; });
  return it != last && name_cmp(key(*it), name) == 0 ? it : last;
}

// The module's directory entry of the name of a kind, or null.
dbg_name_entry* directory_entry(dbg_module& m, const char* name, uint8_t kind) {
  if (!m.dir_by_name) return nullptr;
  dbg_name_entry* const* end = m.dir_by_name + m.dir_count;
  for (auto it = first_entry(m.dir_by_name, end, name, false); it != end && name_cmp((*it)->name, name) == 0; ++it)
    if ((*it)->kind == kind) return *it;
  return nullptr;
}

// Every entry of the name in the module, from the first on.
template <class Fn>
void each_entry(dbg_module& m, const char* name, int with_display, Fn&& fn) {
  size_t index = 0;
  int which = 1;
  dbg_symbol* s = mod_sym_find(name, &m, &index, with_display, &which);
  if (!s) return;
  const std::vector<dbg_symbol*>& list = which ? m.vars_by_name : m.vars_by_display;
  for (size_t i = index; i < list.size(); ++i) {
    const char* key = which ? list[i]->name : list[i]->display_name;
    if (name_cmp(key, name) != 0) break;
    if (!fn(list[i])) return;
  }
}

dbg_symbol* first_global_in(dbg_module& m, const char* name, int with_display) {
  dbg_symbol* hit = nullptr;
  each_entry(m, name, with_display, [&](dbg_symbol* s) {
    if (s->storage != kStorageGlobal) return true;
    hit = s;
    return false;
  });
  return hit;
}

bool duplicate_of(const dbg_symbol* result, const dbg_symbol* later) {
  return sym_kind(later) != sym_kind(result) || sym_kind(later) == kSymConstant || later->value != result->value;
}

// The result's module is read when needed and becomes the current one.
dbg_symbol* settle(dbg_symbol* result) {
  if (!result) {
    sym_current_module_set(nullptr);
    return nullptr;
  }
  dbg_module* m = dbg_module_at(result->module);
  if (!mod_ready(m)) {
    sym_current_module_set(nullptr);
    return nullptr;
  }
  sym_current_module_set(m);
  return result;
}

}  // namespace

const dbg_symbol* sym_last_lookup() { return g_last_lookup; }

dbg_symbol* mod_sym_find(const char* name, dbg_module* m, size_t* index, int with_display, int* which) {
  if (!name || !mod_ready(m)) return nullptr;
  auto search = [&](bool display) -> dbg_symbol* {
    const std::vector<dbg_symbol*>& list = display ? m->vars_by_display : m->vars_by_name;
    const size_t i = first_of(list, name, display);
    if (i == list.size()) return nullptr;
    if (index) *index = i;
    if (which) *which = display ? 0 : 1;
    return list[i];
  };
  const bool collecting = name_collect_active();
  if (with_display && collecting)
    if (dbg_symbol* s = search(true)) return s;
  if (dbg_symbol* s = search(false)) return s;
  if (with_display && !collecting) return search(true);
  return nullptr;
}

dbg_symbol* sym_find_global(const char* name, int with_display) {
  dbg_info* info = dbg_model();
  if (!info || !name || !*name) return nullptr;
  dbg_symbol* result = nullptr;
  bool duplicate = false;
  if (!(info->flags & kOnDemand) && !with_display) {
    // Every module's index in one: each module's first global counts.
    const size_t first = first_of(info->named_by_name, name, false);
    uint32_t last_module = UINT32_MAX;
    for (size_t i = first; i < info->named_by_name.size() && name_cmp(info->named_by_name[i]->name, name) == 0; ++i) {
      dbg_symbol* s = info->named_by_name[i];
      if (s->storage != kStorageGlobal || s->module == last_module) continue;
      last_module = s->module;
      if (!result) result = s;
      else if (duplicate_of(result, s)) duplicate = true;
    }
  } else {
    bool result_from_directory = false;
    for (dbg_module& m : info->modules) {
      dbg_symbol* hit = nullptr;
      bool from_directory = false;
      if (m.load_state == kLoaded) {
        hit = first_global_in(m, name, with_display);
      } else if (m.has_debug && m.load_state == kNotLoaded && (info->flags & kOnDemand)) {
        if (directory_entry(m, name, kNameGlobal)) from_directory = true;
      }
      if (!hit && !from_directory) continue;
      if (!result && !result_from_directory) {
        if (from_directory) {
          dbg_name_entry* e = directory_entry(m, name, kNameGlobal);
          hit = first_global_in(m, name, 0);
          if (!hit) continue;
          e->found = hit;
        }
        result = hit;
        continue;
      }
      if (from_directory || duplicate_of(result, hit)) duplicate = true;
    }
  }
  if (duplicate) err_push(kNoticeDefinedTwice);
  return settle(result);
}

dbg_symbol* sym_find_any(const char* name, int* count, int with_display) {
  dbg_info* info = dbg_model();
  if (count) *count = 0;
  if (!info || !name || !*name) return nullptr;
  const bool collecting = name_collect_active();
  dbg_symbol* global = nullptr;
  dbg_symbol* local = nullptr;
  int candidates = 0;
  bool done = false;
  auto take = [&](dbg_symbol* s) {
    if (s->storage == kStorageGlobal) {
      if (collecting) name_collect_symbol(s);
      if (!global) global = s;
      if (!collecting) done = true;
      return !done;
    }
    if (collecting) name_collect_symbol(s);
    ++candidates;
    local = s;
    return true;
  };
  std::vector<dbg_module*> remembered;
  for (dbg_module& m : info->modules) {
    if (done) break;
    if (m.load_state == kLoaded || !(info->flags & kOnDemand)) {
      each_entry(m, name, with_display, take);
      continue;
    }
    if (!m.has_debug || m.load_state != kNotLoaded) continue;
    if (dbg_name_entry* e = directory_entry(m, name, kNameGlobal)) {
      if (collecting && global) {
        name_collect_type(e);
      } else {
        each_entry(m, collecting ? name : e->name, collecting ? with_display : 0, [&](dbg_symbol* s) {
          if (s->storage == kStorageGlobal && !e->found) e->found = s;
          return take(s);
        });
      }
    }
    if (m.load_state != kLoaded) {
      ++candidates;
      try {
        remembered.push_back(&m);
      } catch (const std::bad_alloc&) {
        err_push(kErrNoMemory);
        return settle(nullptr);
      }
    }
  }
  // The modules not read yet: their file-static names, the last first.
  if (!global || collecting) {
    dbg_symbol* first_static = nullptr;
    for (auto it = remembered.rbegin(); it != remembered.rend() && !(first_static && !collecting); ++it) {
      dbg_module& m = **it;
      dbg_name_entry* e = directory_entry(m, name, kNameStatic);
      if (!e) continue;
      if (collecting && (global || first_static)) {
        name_collect_type(e);
        continue;
      }
      each_entry(m, name, with_display, [&](dbg_symbol* s) {
        if (s->storage != kStorageStatic && s->storage != kStorageStatic5) return true;
        if (collecting) name_collect_symbol(s);
        if (!first_static) first_static = s;
        return collecting;
      });
    }
    if (!global && first_static) {
      if (count) *count = candidates;
      return settle(first_static);
    }
  }
  if (global) return settle(global);
  if (count) *count = candidates;
  return settle(local);
}

dbg_symbol* mod_sym_find_local(dbg_module* m, const char* name, int with_display) {
  dbg_symbol* global = nullptr;
  dbg_symbol* local = nullptr;
  if (m)
    each_entry(*m, name, with_display, [&](dbg_symbol* s) {
      if (s->storage == kStorageGlobal) {
        if (!global) global = s;
        return true;
      }
      local = s;
      return false;
    });
  dbg_symbol* hit = local ? local : global;
  g_last_lookup = hit;
  return hit;
}

const dbg_symbol* sym_chain_next_variable(const dbg_symbol* s, const char* name) {
  for (const dbg_symbol* v = sym_is_variable_entry(s); v; v = sym_is_variable_entry(v->next))
    if (name_cmp(v->name, name) == 0) return v;
  return nullptr;
}

void sym_mark_overloads(dbg_symbol* s) {
  if (!s || (s->flags & kFlagScanned)) return;
  const dbg_symbol* first = sym_chain_next_variable(s->next, s->name);
  if (!first) {
    s->flags |= kFlagScanned;
    return;
  }
  s->flags |= first->type != s->type ? kFlagOverloaded | kFlagScanned : kFlagScanned;
  for (const dbg_symbol* n = first; n; n = sym_chain_next_variable(n->next, s->name)) {
    auto* later = const_cast<dbg_symbol*>(n);
    later->flags |= later->type == s->type ? kFlagHidden | kFlagScanned : kFlagOverloaded | kFlagScanned;
  }
}

dbg_symbol* sym_find_member(dbg_module* m, const char* function, const char* name, int with_display) {
  dbg_info* info = dbg_model();
  if (!info || !m || !name) return nullptr;
  const char* fname = function ? function : info->current_function_name.get();
  if (!fname) return nullptr;
  const dbg_scope* scope = mod_func_named(m, fname);
  if (!scope || !scope->function) return nullptr;
  for (const dbg_symbol* v = sym_is_variable_entry(scope->function->next); v; v = sym_is_variable_entry(v->next)) {
    if (name_cmp(v->name, name) == 0 || (with_display && v->display_name && name_cmp(v->display_name, name) == 0)) {
      auto* hit = const_cast<dbg_symbol*>(v);
      sym_mark_overloads(hit);
      return hit;
    }
  }
  return nullptr;
}

dbg_symbol* sym_find_in_path(const char* name, int with_display) {
  const std::string path = dbg_text_slot_get(kSymbolSlot);
  size_t start = 0;
  while (start <= path.size()) {
    size_t comma = path.find(',', start);
    if (comma == std::string::npos) comma = path.size();
    const std::string element = path.substr(start, comma - start);
    start = comma + 1;
    const size_t slash = element.find('\\');
    if (element.empty() || slash == std::string::npos) continue;
    const std::string module = element.substr(0, slash);
    const std::string function = element.substr(slash + 1);
    dbg_module* m = module.empty() ? mod_find(nullptr) : mod_find(module.c_str());
    if (!m) continue;
    dbg_symbol* s = function.empty() ? mod_sym_find_local(m, name, with_display)
                                     : sym_find_member(m, function.c_str(), name, with_display);
    if (s) return s;
  }
  return nullptr;
}

int sym_is_label(uint16_t kind) { return (kind & kKindMask) == kSymLabel ? 0 : -1; }

int sym_next_variable_of(const dbg_scope* function, const dbg_symbol** it) {
  if (!it) return -1;
  const dbg_symbol* from = *it ? (*it)->next : (function && function->function ? function->function->next : nullptr);
  const dbg_symbol* v = sym_is_variable_entry(from);
  *it = v;
  return v ? 0 : -1;
}

int sym_has_later_global(const dbg_symbol* s) {
  for (const dbg_symbol* t = s ? s->next : nullptr; t; t = t->next)
    if (sym_kind(t) != kSymFunction && sym_kind(t) != kSymLabel && t->storage == kStorageGlobal) return 0;
  return -1;
}
