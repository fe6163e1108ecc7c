// The indexes of a module's symbols: what the lookups find by name (the
// statics and globals outside functions, the constants and bits), the
// same by display name, everything with an address, and in on-demand
// mode the module's own type names.
#include <algorithm>
#include <new>

#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/debug_info/name_set.h"
#include "debugger/engine/debug_info/readers.h"
#include "debugger/engine/debug_info/sorts.h"

namespace {

bool has_address_storage(uint8_t storage) {
  return storage == kStorageGlobal || storage == kStorageStatic || storage == kStorageStatic5;
}

bool addressed(const dbg_symbol* s) {
  const uint8_t k = sym_kind(s);
  return (k == kSymFunction || k == kSymVariable || k == kSymLabel) && has_address_storage(s->storage) &&
         !(s->flags & kFlagHidden);
}

bool named(const dbg_symbol* s) {
  const uint8_t k = sym_kind(s);
  if (k == kSymConstant || k == kSymBit) return true;
  return addressed(s) && !(s->flags & kFlagInBody);
}

// The module's type names outside class bodies, the first of a name.
int build_type_names(dbg_module& m) {
  uint32_t count = 0;
  for (const dbg_symbol* s = m.symbols; s; s = s->next)
    if (sym_kind(s) == kSymTypeName && !s->in_class) ++count;
  if (count == 0) return 0;
  name_set_free();
  if (int r = name_set_make(count, count); r) return r;
  for (dbg_symbol* s = m.symbols; s; s = s->next) {
    if (sym_kind(s) != kSymTypeName || s->in_class) continue;
    const int r = name_set_insert(s->name);
    if (r == kErrTable) return r;
    if (r == kNameAdded) m.type_names.push_back(s);
  }
  name_set_free();
  dbg_sort_symbols_by_name(m.type_names);
  return 0;
}

}  // namespace

int dbg_build_indexes(int module) {
  dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  dbg_info* info = dbg_model();
  if (!m || !info) return kErrFormat;
  try {
    m->vars_by_name.clear();
    m->vars_by_display.clear();
    m->syms_by_address.clear();
    m->static_count = 0;
    for (dbg_symbol* s = m->symbols; s; s = s->next) {
      if (addressed(s)) m->syms_by_address.push_back(s);
      if (!named(s)) continue;
      m->vars_by_name.push_back(s);
      if (s->display_name) m->vars_by_display.push_back(s);
      if (s->storage == kStorageStatic || s->storage == kStorageStatic5) ++m->static_count;
      if (s->storage == kStorageGlobal && !(info->flags & kOnDemand)) ++info->global_count;
    }
    dbg_sort_symbols_by_name(m->vars_by_name);
    dbg_sort_symbols_by_display(m->vars_by_display);
    dbg_sort_symbols_by_address(m->syms_by_address);
    m->scope_index.clear();
    m->scope_max_end.clear();
    uint32_t max_end = 0;
    for (dbg_scope* sc = m->scopes_head; sc; sc = sc->next) {
      max_end = std::max(max_end, sc->end);
      m->scope_index.push_back(sc);
      m->scope_max_end.push_back(max_end);
    }
    if (info->flags & kOnDemand) {
      // The module's own name set while its type names are chosen.
      if (int r = build_type_names(*m); r) return r;
    }
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  return 0;
}
