#include "debugger/engine/symbols/symbol_lookup.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/name_search.h"
#include "debugger/engine/symbols/symbol_texts.h"
#include "debugger/engine/text/byte_order.h"

namespace {

inline constexpr size_t kPartLimit = 2048;

struct LookupState {
  bool path_busy = false;
  deb_addr position{};
};
LookupState g_lookup;

std::unique_ptr<char[]> copy_text(const char* t) {
  if (!t) return nullptr;
  const size_t n = std::strlen(t) + 1;
  std::unique_ptr<char[]> c(new char[n]);
  std::memcpy(c.get(), t, n);
  return c;
}

std::vector<std::string> split_path(const char* name) {
  std::vector<std::string> parts;
  std::string part;
  for (const char* p = name;; ++p) {
    if (*p == '.' || *p == '\0') {
      if (part.size() > kPartLimit) part.resize(kPartLimit);
      parts.push_back(part);
      part.clear();
      if (!*p) break;
      continue;
    }
    part += *p;
  }
  return parts;
}

// The first part of a path by the reference's scope.
dbg_symbol* first_part(const sym_ref* r, const char* name, int kind, bool fallback) {
  dbg_info* info = dbg_model();
  if (kind == kLookupGlobal || r->root) return sym_find_global(name, 0);
  if (r->module || r->function) {
    dbg_module* m = r->module ? mod_find(r->module) : mod_find(nullptr);
    if (!m) return nullptr;
    return r->function ? sym_find_member(m, r->function, name, 0) : mod_sym_find_local(m, name, 0);
  }
  if (dbg_module* m = mod_find(nullptr)) {
    if (info->current_function_name)
      if (dbg_symbol* s = sym_find_member(m, nullptr, name, 0)) return s;
    if (dbg_symbol* s = mod_sym_find_local(m, name, 0)) return s;
  }
  if (dbg_symbol* s = sym_find_in_path(name, 0)) return s;
  return fallback ? sym_find_global(name, 0) : nullptr;
}

// The descriptor of a member reached by a path: the type of the member,
// the storage and value (an address or a frame offset) of the path.
void take_member(SymbolInfo* d, const dbg_symbol* member, int32_t offset) {
  SymbolInfo m{};
  sym_info_from_symbol(&m, member);
  const int32_t value = d->value + member->value + offset;
  const uint16_t storage = d->storage;
  const int32_t module = d->module;
  const uint16_t reg = d->reg;
  *d = m;
  d->value = value;
  d->storage = storage;
  d->module = module;
  d->reg = reg;
  d->member_offset = member->value + offset;
}

// The 4-byte pointer stored at the object's address plus an offset, in
// the target's byte order. A lookup pushes no error: a read that fails
// only makes the path unknown.
bool read_object_pointer(const SymbolInfo* d, const sym_ref* r, int32_t offset, uint32_t* out) {
  deb_addr at{};
  if (!var_addr_of(d, r, &at)) return false;
  at = deb_addr{(at.address + static_cast<uint32_t>(offset)) & 0xFFFFFF, 0, 0};
  uint8_t b[4] = {};
  const int32_t pending = err_count();
  const bool read = mem_read(&at, 1, 4, b) == 4;
  while (err_count() > pending) err_remove(pending);
  if (!read) return false;
  uint32_t word = 0;
  tgt_get32(b, &word);
  *out = word & 0xFFFFFF;
  return true;
}

// A path's value is an absolute address once it went through a pointer.
void at_address(SymbolInfo* d, uint32_t address) {
  d->value = static_cast<int32_t>(address);
  if (d->storage == kStorageFrame || d->storage == kStorageRegister) d->storage = kStorageStatic;
  d->reg = kNoRegister;
}

// The part is a class's pointer to its virtual base: the path goes on in
// the base object it points at.
bool follow_vbase_pointer(SymbolInfo* d, const sym_ref* r, const dbg_symbol* member) {
  uint32_t pointer = 0;
  if (!read_object_pointer(d, r, 0, &pointer)) return false;
  at_address(d, pointer);
  if (const char* base = type_tag_name(member->type_record)) d->name = base;
  d->display_name = nullptr;
  d->base_type &= static_cast<uint16_t>(~kBaseHasFunction);
  d->derivations = nullptr;
  d->leading_derivations = 0;
  d->step_count = 0;
  return true;
}

// A member inside virtual bases lies in the object the last of their
// pointers leads to: each pointer is read in the object the one before
// led to, the first in the path's object.
bool follow_vbase_pointers(SymbolInfo* d, const sym_ref* r, const std::vector<int32_t> pointers) {
  for (const int32_t at : pointers) {
    uint32_t base = 0;
    if (!read_object_pointer(d, r, at, &base)) return false;
    at_address(d, base);
  }
  return true;
}

// With addresses clear the path is resolved for its members alone (a
// listing): nothing is read from the target.
int path_lookup(SymbolInfo* d, sym_ref* r, int kind, bool fallback, bool addresses = true) {
  if (!r->name || g_lookup.path_busy) return 0;
  g_lookup.path_busy = true;
  const std::vector<std::string> parts = split_path(r->name);
  int found = 0;
  dbg_symbol* s = first_part(r, parts[0].c_str(), kind, fallback);
  if (s) {
    sym_info_from_symbol(d, s);
    if (s->display_name) sym_ref_set(&r->extra, s->display_name);
    const dbg_symbol* cls = s;
    found = 1;
    for (size_t i = 1; i < parts.size() && found; ++i) {
      int32_t base = 0;
      const dbg_symbol* m = member_search(cls, parts[i].c_str(), &base, nullptr);
      if (!m) {
        found = 0;
        break;
      }
      if (sym_kind(m) == kSymMember && m->storage >= 3 && m->storage <= 5) {
        // A static or virtual member: the global of its own name.
        dbg_symbol* g = sym_find_global(m->name, 0);
        if (!g) {
          found = 0;
          break;
        }
        sym_info_from_symbol(d, g);
        cls = g;
        continue;
      }
      if (sym_kind(m) == kSymEnumerator) {
        sym_info_from_symbol(d, m);
        d->value = m->value;
        cls = m;
        continue;
      }
      cls = m;
      if (addresses && !follow_vbase_pointers(d, r, member_vbase_pointers())) {
        found = 0;
        break;
      }
      take_member(d, m, base);
      if (addresses && member_is_vbase_pointer(m)) found = follow_vbase_pointer(d, r, m) ? 1 : 0;
    }
  }
  g_lookup.path_busy = false;
  return found;
}

// Enumeration state.
struct EnumState {
  int mode = kEnumNone;
  dbg_module* module = nullptr;
  const dbg_symbol* cursor = nullptr;
  size_t index = 0;
  size_t module_index = 0;
  uint32_t generation = 0;
  const char* name = nullptr;
  const dbg_type* holder = nullptr;  // the type whose members are listed
  std::string tag;
};
EnumState g_enum;

// A listed pseudo member of a base class stands for that base.
void report(SymbolInfo* d, const dbg_symbol* s) {
  sym_info_from_symbol(d, s);
  const dbg_base* b = member_listed_base(s, s->owner_type ? s->owner_type : g_enum.holder);
  if (!b || !b->base_type) {
    const char* tag = s->type_record && !is_basic_type(s->type) ? type_tag_name(s->type_record) : nullptr;
    g_enum.tag = tag ? tag : "";
    return;
  }
  const char* name = type_tag_name(b->base_type);
  g_enum.tag = name ? name : "";
  if (const dbg_symbol* tag = b->base_type->tag) {
    d->name = tag->name;
    d->display_name = tag->display_name;
    d->kind = sym_kind(tag);
    d->storage = tag->storage;
  } else {
    d->name = name;
    d->display_name = nullptr;
  }
  d->base_type = static_cast<uint16_t>(kBaseClass | (d->base_type & kBaseHasFunction));
  d->type_description = b->base_type;
  d->has_children = b->base_type->first_member ? 1 : 0;
}

bool reports_local(const dbg_symbol* s) {
  if (s->flags & kFlagHidden) return false;
  const uint8_t f = s->flags;
  const uint8_t k = sym_kind(s);
  if ((f & 0x02) && !(f & 0x01))
    return k == kSymAlias && (s->storage == kStorageRegister || (s->storage == kStorageFrame && s->value != 0));
  if (k == kSymEnumerator) return true;
  if (k == kSymVariable || k == kSymLabel || k == kSymBit)
    return s->storage == kStorageRegister || s->storage == kStorageStatic ||
           (s->storage == kStorageFrame && s->value != 0);
  return false;
}

bool ends_locals(const dbg_symbol* s) { return !(s->flags & 0x03); }

// The body a symbol's members are listed from: a base's pseudo member
// opens on the members of that base.
const dbg_type* listed_body(const dbg_symbol* s) {
  if (!s || is_basic_type(s->type)) return nullptr;
  if (const dbg_base* b = member_listed_base(s, s->owner_type)) return b->base_type;
  return s->type_record;
}

void set_tag(const dbg_symbol* s) {
  const dbg_type* t = listed_body(s);
  g_enum.tag = t && t->tag && t->tag->name ? t->tag->name : "";
}

int start_members(const dbg_symbol* s, int mode) {
  const dbg_type* t = listed_body(s);
  if (!t || !t->first_member) return kEnumNone;
  g_enum.mode = mode;
  g_enum.cursor = t->first_member;
  g_enum.holder = t;
  return mode;
}

}  // namespace

int sym_lookup(SymbolInfo* d, sym_ref* r, int kind, int no_fallback) {
  if (!dbg_model() || !r) return 0;
  if (!r->scoped) return path_lookup(d, r, kind, true);
  if (r->extra) return path_lookup(d, r, kind, false);
  int32_t base = 0;
  const dbg_symbol* m = qualified_member(r->function_scoped ? r->function : r->name, &base);
  if (!m) return 0;
  if (m->display_name) sym_ref_set(&r->extra, m->display_name);
  const bool no_storage = sym_kind(m) == kSymMember && m->storage >= 3 && m->storage <= 6;
  if (path_lookup(d, r, kind, false)) return 1;
  if (no_fallback || no_storage) return 0;
  sym_info_from_symbol(d, m);
  d->value = sym_kind(m) == kSymMember ? m->value + base : 0;
  return 1;
}

int sym_at_address(uint32_t address, SymbolAtAddress* out) {
  *out = SymbolAtAddress{};
  dbg_module* m = mod_of_addr(address);
  if (!mod_ready(m)) return 0;
  const auto it = std::lower_bound(m->syms_by_address.begin(), m->syms_by_address.end(), address,
                                   [](const dbg_symbol* s, uint32_t a) { return static_cast<uint32_t>(s->value) < a; });
  if (it == m->syms_by_address.end() || static_cast<uint32_t>((*it)->value) != address) return 0;
  const dbg_symbol* s = *it;
  const dbg_symbol* owner = s->derivation ? s->derivation->owner_function : nullptr;
  out->global = s->storage == kStorageGlobal || s->storage == kStorageExternal;
  out->module_name = m->name;
  out->owner_name = owner ? owner->name : nullptr;
  out->symbol_name = s->name;
  if (owner && owner->display_name) {
    out->has_display = 1;
    out->display_is_owner = 1;
    out->display = owner->display_name;
  } else if (s->display_name) {
    out->has_display = 1;
    out->display = s->display_name;
  }
  return 1;
}

int scope_set_from_addr(uint32_t address) {
  dbg_info* info = dbg_model();
  if (!info) return 0;
  if (dbg_scope* f = func_of_addr(address)) {
    info->current_module = static_cast<int32_t>(f->module);
    info->current_module_name = info->modules[f->module].name;
    info->current_function_name = copy_text(f->function ? f->function->name : nullptr);
    info->current_function_global = f->function && f->function->storage == kStorageGlobal ? 1 : 0;
    return 1;
  }
  info->current_function_name.reset();
  info->current_function_global = 0;
  int module = -1;
  const dbg_code_range* range = nullptr;
  if (addr_module_index(address, &module, &range) && section_kind(range->section->attributes) == kSectionCode) {
    info->current_module = module;
    info->current_module_name = info->modules[static_cast<size_t>(module)].name;
    return 1;
  }
  info->current_module = -1;
  info->current_module_name = nullptr;
  return 0;
}

void scope_read(ScopeText* out) {
  const dbg_info* info = dbg_model();
  *out = ScopeText{};
  if (!info) return;
  out->global = info->current_function_global;
  out->module_name = info->current_module_name;
  out->function_name = info->current_function_name.get();
}

uint32_t sym_enum_generation() { return g_enum.generation; }
const char* sym_enum_tag_name() { return g_enum.tag.c_str(); }

int sym_lookup_text(SymbolInfo* d, const sym_ref* r) {
  EnumState& e = g_enum;
  ++e.generation;
  e.mode = kEnumNone;
  e.cursor = nullptr;
  e.module = nullptr;
  e.index = e.module_index = 0;
  e.holder = nullptr;
  dbg_info* info = dbg_model();
  if (!info) return kEnumNone;
  sym_ref ref{};
  if (r && sym_ref_copy(&ref, r)) return kEnumNone;
  struct Freer {
    sym_ref* r;
    ~Freer() { sym_ref_free(r); }
  } freer{&ref};
  if (ref.root && !ref.module && (ref.function || ref.name)) {
    // The module is the one whose source the text names.
    if (const dbg_module* m = mod_find(ref.function ? ref.function : ref.name)) sym_ref_set(&ref.module, m->name);
  }
  if (ref.name) {
    SymbolInfo first{};
    sym_ref head = ref;
    std::string whole = ref.name;
    const size_t dot = whole.find('.');
    const std::string first_name = whole.substr(0, dot);
    char* saved = ref.name;
    head.name = const_cast<char*>(first_name.c_str());
    head.extra = nullptr;
    const int found = path_lookup(&first, &head, ref.root ? kLookupGlobal : kLookupScope, true);
    head.name = saved;
    if (head.extra && head.extra != ref.extra) std::free(head.extra);
    if (!found || !first.symbol) return sym_type_members_start(ref.name);
    const dbg_symbol* s = first.symbol;
    if (s->flags & kFlagOverloaded) {
      e.mode = kEnumOverloads;
      e.cursor = s;
      e.name = s->name;
      return e.mode;
    }
    if (dot != std::string::npos) {
      SymbolInfo last{};
      if (!path_lookup(&last, &ref, ref.root ? kLookupGlobal : kLookupScope, true, false) || !last.symbol)
        return kEnumNone;
      *d = last;
      s = last.symbol;
    } else {
      *d = first;
    }
    set_tag(s);
    const int mode = start_members(s, kEnumMembers);
    if (mode == kEnumNone) {
      e.mode = kEnumNothing;
      return kEnumNothing;
    }
    return mode;
  }
  dbg_module* m = ref.module ? mod_find(ref.module) : nullptr;
  if (ref.function) {
    if (!m) m = mod_find(nullptr);
    const dbg_scope* f = m ? mod_func_named(m, ref.function) : nullptr;
    if (!f || !f->function) return kEnumNone;
    e.mode = kEnumLocals;
    e.cursor = f->function;
    e.module = m;
    return e.mode;
  }
  if (ref.module) {
    if (!mod_ready(m)) return kEnumNone;
    e.mode = kEnumModule;
    e.module = m;
    return e.mode;
  }
  if (ref.root) {
    e.mode = kEnumGlobals;
    return e.mode;
  }
  m = mod_find(nullptr);
  if (info->current_function_name && m) {
    const dbg_scope* f = mod_func_named(m, info->current_function_name.get());
    if (f && f->function) {
      e.mode = kEnumLocals;
      e.cursor = f->function;
      e.module = m;
      return e.mode;
    }
  }
  if (!mod_ready(m)) return kEnumNone;
  e.mode = kEnumModule;
  e.module = m;
  return e.mode;
}

int sym_type_names_start(SymbolInfo*) {
  ++g_enum.generation;
  g_enum.mode = dbg_model() ? kEnumTypeNames : kEnumNone;
  g_enum.index = 0;
  g_enum.holder = nullptr;
  return g_enum.mode;
}

int sym_type_members_start(const char* type_name) {
  const dbg_symbol* t = type_name_find(type_name);
  if (!t) {
    g_enum.mode = kEnumNone;
    return kEnumNone;
  }
  set_tag(t);
  return start_members(t, kEnumTypeMembers);
}

int sym_enum_next(SymbolInfo* d) {
  EnumState& e = g_enum;
  dbg_info* info = dbg_model();
  if (!info) return 0;
  switch (e.mode) {
    case kEnumGlobals:
      if (!(info->flags & kOnDemand)) {
        while (e.module_index < info->modules.size()) {
          dbg_module& m = info->modules[e.module_index];
          for (; e.index < m.vars_by_name.size(); ++e.index) {
            dbg_symbol* s = m.vars_by_name[e.index];
            const uint8_t k = sym_kind(s);
            if ((k <= kSymConstant || k == kSymBit) && s->storage == kStorageGlobal) {
              ++e.index;
              report(d, s);
              return 1;
            }
          }
          ++e.module_index;
          e.index = 0;
        }
        return 0;
      }
      for (; e.index < info->local_names_by_name.size(); ++e.index) {
        dbg_name_entry* n = info->local_names_by_name[e.index];
        if (n->kind != kNameGlobal) continue;
        ++e.index;
        dbg_module* m = dbg_module_at(static_cast<uint32_t>(n->module));
        if (!m || m->load_state != kLoaded) {
          sym_info_from_entry(d, n);
          return 1;
        }
        if (!n->found) {
          size_t i = 0;
          int which = 1;
          for (dbg_symbol* s = mod_sym_find(n->name, m, &i, 0, &which); s && !std::strcmp(s->name, n->name);
               s = ++i < m->vars_by_name.size() ? m->vars_by_name[i] : nullptr)
            if (s->storage == kStorageGlobal) {
              n->found = s;
              break;
            }
        }
        if (n->found) report(d, n->found);
        else sym_info_from_entry(d, n);
        return 1;
      }
      return 0;
    case kEnumModule:
      if (!e.module) return 0;
      for (; e.index < e.module->vars_by_name.size(); ++e.index) {
        dbg_symbol* s = e.module->vars_by_name[e.index];
        const uint8_t k = sym_kind(s);
        if (s->storage == kStorageStatic5 || k <= kSymConstant || k == kSymEnumerator || k == kSymBit) {
          ++e.index;
          report(d, s);
          return 1;
        }
      }
      return 0;
    case kEnumLocals:
      while (e.cursor) {
        const dbg_symbol* s = e.cursor;
        const bool first = e.index == 0;
        e.index = 1;
        if (!first && ends_locals(s)) {
          e.cursor = nullptr;
          return 0;
        }
        e.cursor = s->next;
        if (!first && !reports_local(s)) continue;
        sym_mark_overloads(const_cast<dbg_symbol*>(s));
        report(d, s);
        return 1;
      }
      return 0;
    case kEnumOverloads:
      if (!e.cursor) return 0;
      report(d, e.cursor);
      e.cursor = sym_chain_next_variable(e.cursor->next, e.name);
      return 1;
    case kEnumMembers:
    case kEnumTypeMembers:
      while (e.cursor) {
        const dbg_symbol* s = e.cursor;
        e.cursor = (s->kind & kLastOfBody) ? nullptr : s->next;
        const uint8_t k = sym_kind(s);
        if (e.mode == kEnumTypeMembers && k != kSymMember && k != kSymEnumerator) continue;
        report(d, s);
        return 1;
      }
      return 0;
    case kEnumTypeNames: {
      if (!(info->flags & kOnDemand)) {
        if (e.index >= info->names.size()) return 0;
        report(d, info->names[e.index++]);
        return 1;
      }
      while (e.index < info->name_entries_by_name.size()) {
        dbg_name_entry* n = info->name_entries_by_name[e.index++];
        const dbg_module* m = dbg_module_at(static_cast<uint32_t>(n->module));
        if (!m || m->load_state != kLoaded) {
          sym_info_from_entry(d, n);
          g_enum.tag.clear();
          return 1;
        }
        // Read already: a name that is no type name there is not listed.
        if (!n->found) n->found = const_cast<dbg_symbol*>(mod_type_name_find(m, n->name));
        if (!n->found) continue;
        report(d, n->found);
        return 1;
      }
      return 0;
    }
    default: return 0;
  }
}

const char* enum_constant_name(sym_ref* r, int32_t value) {
  SymbolInfo d{};
  if (!path_lookup(&d, r, kLookupScope, true, false) || !d.type_description || d.type_description->type_kind != 3)
    return nullptr;
  for (const dbg_symbol* m = d.type_description->first_member; m; m = m->next) {
    if (sym_kind(m) == kSymEnumerator && m->value == value) return m->name;
    if (m->kind & kLastOfBody) break;
  }
  return nullptr;
}

void sym_set_current_position(const deb_addr* position) {
  if (!position) return;
  g_lookup.position = *position;
  scope_set_from_addr(position->address);
}
const deb_addr& sym_current_position() { return g_lookup.position; }

void sym_lookup_reset() {
  g_lookup.path_busy = false;
  g_enum = EnumState{};
  sym_current_module_set(nullptr);
}
