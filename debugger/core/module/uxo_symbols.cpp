// The clients' walks over a unit's variables, labels and functions. Each
// walk keeps one cursor: index 0 starts it, the index it answered last
// moves it on by one entry, any other index reads the current entry
// again, so every step costs the same however long the unit.
#include <cstring>
#include <vector>

#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/symbols/module_queries.h"

namespace {

struct Cursor {
  dbg_module* unit = nullptr;
  size_t entry = 0;               // in the unit's list
  const dbg_symbol* local = nullptr;  // a walk over a function's locals
  bool locals = false;
  bool current = false;
  int next = 0;
};

Cursor g_variables, g_labels, g_functions;
// The function entry the function walk answered last.
const dbg_scope* g_last_function = nullptr;

bool is_variable(const dbg_symbol* s) {
  const uint8_t kind = sym_kind(s);
  return kind == kSymVariable || kind == kSymBit || kind == kSymAlias;
}

int copy_name(const char* name, char* out, int* size) {
  const size_t length = name ? std::strlen(name) : 0;
  if (!out || !size || *size <= 0) return static_cast<int>(kDebFailed);
  if (static_cast<int>(length) < *size) {
    std::memcpy(out, name ? name : "", length + 1);
    return 0;
  }
  std::memcpy(out, name, static_cast<size_t>(*size - 1));
  out[*size - 1] = 0;
  *size = static_cast<int>(length);
  return static_cast<int>(kDebBufferTooSmall);
}

// Step 0 of every walk: the unit by name, usable unless the walk reads a
// function's locals.
int start(Cursor& c, const char* unit, bool needs_symbols) {
  c = Cursor{};
  dbg_module* m = unit ? mod_find(unit) : nullptr;
  if (!m) return static_cast<int>(kDebNoSuchUnit);
  if (needs_symbols && !mod_ready(m)) {
    err_clear();
    return static_cast<int>(kDebFailed);
  }
  c.unit = m;
  c.next = 1;
  return 0;
}

// A later call of a walk over one list: the position asked for next moves
// the walk on by one, the one it is at repeats; false when no walk began.
bool step(Cursor& c, int index) {
  if (!c.unit) return false;
  if (index == c.next) {
    ++c.entry;
    ++c.next;
  }
  return true;
}

// Moves the label walk onto a label at or after its entry.
bool settle_label(Cursor& c) {
  const std::vector<dbg_symbol*>& list = c.unit->vars_by_name;
  while (c.entry < list.size() && sym_kind(list[c.entry]) != kSymLabel) ++c.entry;
  return c.entry < list.size();
}

bool settle_function(Cursor& c) {
  const std::vector<dbg_scope*>& list = c.unit->scope_index;
  while (c.entry < list.size() && !list[c.entry]->function) ++c.entry;
  return c.entry < list.size();
}

// The unit's name list holds its functions too, which the function walk
// lists: the variable walk steps over them rather than end at the first.
const dbg_symbol* variable_at(Cursor& c) {
  if (c.locals) return c.local;
  const std::vector<dbg_symbol*>& list = c.unit->vars_by_name;
  while (c.entry < list.size() && sym_kind(list[c.entry]) == kSymFunction) ++c.entry;
  return c.entry < list.size() ? list[c.entry] : nullptr;
}

// The locals follow their function's own symbol up to the next function.
const dbg_symbol* next_local(const dbg_symbol* s) {
  const dbg_symbol* n = s ? s->next : nullptr;
  return n && sym_kind(n) != kSymFunction ? n : nullptr;
}

}  // namespace

int UxoDebuggerGetSymbolVariable(int index, const char* unit, const char* function, DebSymbolVariable* out, int* size) {
  return DebEntry(kNoSession, [&] {
    if (index < 0) return kNoSession;
    Cursor& c = g_variables;
    if (index == 0) {
      const bool locals = function && *function;
      if (int r = start(c, unit, !locals); r != 0) return r;
      if (locals) {
        const dbg_scope* f = mod_ready(c.unit) ? mod_func_named(c.unit, function) : nullptr;
        if (!f || !f->function) {
          err_clear();
          c = Cursor{};
          return kFailed;
        }
        c.locals = true;
        c.local = next_local(f->function);
      } else if (c.unit->vars_by_name.empty()) {
        c = Cursor{};
        return kFailed;
      }
    } else if (!c.unit) {
      return kFailed;
    } else if (index == c.next) {
      if (c.locals) c.local = next_local(c.local);
      else ++c.entry;
      ++c.next;
    }
    const dbg_symbol* s = variable_at(c);
    if (!s || !is_variable(s)) return kFailed;
    if (!out) return kFailed;
    const int r = copy_name(s->name, out->name, size);
    out->word[0] = s->kind;
    out->word[1] = s->value;
    out->word[2] = static_cast<int32_t>(s->size);
    return r != 0 ? r : c.next;
  });
}

int UxoDebuggerGetSymbolLabel(int index, const char* unit, DebSymbolLabel* out, int* size) {
  return DebEntry(kNoSession, [&] {
    if (index < 0) return kNoSession;
    Cursor& c = g_labels;
    if (index == 0) {
      if (int r = start(c, unit, true); r != 0) return r;
    } else if (!step(c, index)) {
      return kFailed;
    }
    if (!settle_label(c) || !out) return kFailed;
    const dbg_symbol* s = c.unit->vars_by_name[c.entry];
    const int r = copy_name(s->name, out->name, size);
    out->attribute = s->kind;
    return r != 0 ? r : c.next;
  });
}

int UxoDebuggerGetSymbolFunction(int index, const char* unit, DebSymbolFunction* out, int* size) {
  return DebEntry(kNoSession, [&] {
    if (index < 0) return kNoSession;
    Cursor& c = g_functions;
    if (index == 0) {
      g_last_function = nullptr;
      if (int r = start(c, unit, true); r != 0) return r;
    } else if (!step(c, index)) {
      return kFailed;
    }
    if (!settle_function(c) || !out) return kFailed;
    const dbg_scope* f = c.unit->scope_index[c.entry];
    g_last_function = f;
    const int r = copy_name(f->function->name, out->name, size);
    out->value = f->function->value;
    out->first = f->start;
    out->last = f->end;
    out->return_count = static_cast<int32_t>(f->boundary_count);
    out->returns = f->boundaries;
    return r != 0 ? r : c.next;
  });
}

int UxoDebuggerGetReturnAddress(uint32_t* out) {
  return DebEntry(0, [&] {
    const dbg_scope* f = g_last_function;
    if (!f) return 0;
    if (out && f->boundaries) std::memcpy(out, f->boundaries, f->boundary_count * sizeof(uint32_t));
    return static_cast<int>(f->boundary_count);
  });
}
