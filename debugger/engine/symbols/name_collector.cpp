#include "debugger/engine/symbols/name_collector.h"

#include <cstdlib>
#include <cstring>

namespace {

inline constexpr int kGrowth = 20;

template <class T>
struct HitArray {
  const T** items = nullptr;
  int capacity = 0;
  int count = 0;

  void make() {
    items = static_cast<const T**>(std::malloc(sizeof(T*) * kGrowth));
    capacity = items ? kGrowth : 0;
    count = 0;
  }
  // A hit that finds no room is dropped.
  void add(const T* t) {
    if (count == capacity) {
      auto* more = static_cast<const T**>(std::realloc(items, sizeof(T*) * static_cast<size_t>(capacity + kGrowth)));
      if (!more) return;
      items = more;
      capacity += kGrowth;
    }
    items[count++] = t;
  }
  void release() {
    std::free(items);
    items = nullptr;
    capacity = count = 0;
  }
};

struct CollectorState {
  char* name = nullptr;
  HitArray<dbg_symbol> symbols;
  HitArray<dbg_name_entry> types;
};
CollectorState g_collect;

bool wanted(const char* name, const char* display) {
  const char* w = g_collect.name;
  return w && ((name && std::strcmp(name, w) == 0) || (display && std::strcmp(display, w) == 0));
}

}  // namespace

void name_collect_begin(const char* name) {
  name_collect_end();
  g_collect.name = strdup(name ? name : "");
  g_collect.symbols.make();
  g_collect.types.make();
}

int name_collect_active() { return g_collect.symbols.capacity || g_collect.types.capacity ? 1 : 0; }

void name_collect_symbol(const dbg_symbol* s) {
  if (name_collect_active() && s && wanted(s->name, s->display_name)) g_collect.symbols.add(s);
}

void name_collect_type(const dbg_name_entry* e) {
  if (name_collect_active() && e && wanted(e->name, e->display_name)) g_collect.types.add(e);
}

int name_collect_count() { return g_collect.symbols.count + g_collect.types.count; }

int name_collect_get(int index, SymbolInfo* info) {
  if (index < 0 || index >= name_collect_count()) return 0;
  if (index < g_collect.symbols.count) sym_info_from_symbol(info, g_collect.symbols.items[index]);
  else sym_info_from_entry(info, g_collect.types.items[index - g_collect.symbols.count]);
  return 1;
}

void name_collect_end() {
  std::free(g_collect.name);
  g_collect.name = nullptr;
  g_collect.symbols.release();
  g_collect.types.release();
}
