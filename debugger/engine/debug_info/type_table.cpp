// The basic types' sizes, the types by number and the resolution of a
// module's type references once its records are read.
#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/debug_info/readers.h"

uint32_t dbg_basic_size(uint32_t code, int* error) {
  code &= ~kBasicTypeBit;
  if (code >= kBasicCodeCount) {
    *error = kErrFormat;
    return 0;
  }
  const dbg_module* m = dbg_module_at(loader_state().m.module);
  return m ? m->basic_sizes[code] : 0;
}

dbg_type* dbg_type_by_index(uint32_t index, int module) {
  const dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  if (!m) return nullptr;
  auto it = m->types.find(index);
  return it == m->types.end() ? nullptr : it->second;
}

int dbg_resolve_types(int module) {
  dbg_module* m = dbg_module_at(static_cast<uint32_t>(module));
  if (!m) return kErrFormat;
  for (dbg_symbol* s = m->symbols; s; s = s->next) {
    if (is_basic_type(s->type)) continue;
    if (!s->type_record) {
      dbg_type* t = dbg_type_by_index(static_cast<uint32_t>(s->type), module);
      if (!t) return kErrFormat;
      s->type_record = t;
      // The width follows the size unless a step set it.
      if (sym_kind(s) != kSymMember && (!s->derivation || !s->derivation->steps))
        s->width = static_cast<int32_t>(t->size);
      s->size = t->size;
    }
    if (sym_kind(s) == kSymTypeName && !s->in_class && !s->type_record->tag) s->type_record->tag = s;
  }
  for (dbg_type* t = m->types_head; t; t = t->next)
    for (dbg_base* b = t->bases; b; b = b->next)
      if (!b->base_type) {
        b->base_type = dbg_type_by_index(static_cast<uint32_t>(b->type_number), module);
        if (!b->base_type) return kErrFormat;
      }
  return 0;
}
