/*
 * Finds members by name in a class body and, when the body has no match, in its bases depth first,
 * adding up the offsets that lead to the match. member_search resets the shared g_search, runs the
 * recursion and hands out results that point into it, so the holder and the list from
 * member_vbase_pointers hold good only until the next search. type_name_find supplies the class
 * for a name, and qualified_member chains both to resolve names such as A::b.
 */
#include "debugger/engine/symbols/class_members.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/name_search.h"

namespace {

// The holders are copies: a base's stand-in symbol lives only as long as
// the recursion over that base, but the holders are read after it ends.
struct MemberSearch {
  int matches = 0;
  const dbg_symbol* found = nullptr;
  const dbg_symbol* holder = nullptr;
  dbg_symbol holder_copy{};
  int32_t found_offset = 0;
  // The virtual-base pointers on the way down to the class being searched,
  // and those of the way to the member found.
  std::vector<int32_t> route;
  std::vector<int32_t> found_route;
};
MemberSearch g_search;

bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

const dbg_type* body_of(const dbg_symbol* s) { return s && !is_basic_type(s->type) ? s->type_record : nullptr; }

// The members of a body: from its first member to the entry marked last.
template <class Fn>
void each_member(const dbg_type* t, Fn&& fn) {
  for (const dbg_symbol* m = t ? t->first_member : nullptr; m; m = m->next) {
    if (!fn(m)) return;
    if (m->kind & kLastOfBody) return;
  }
}

const char* tag_name(const dbg_type* t) {
  if (!t || !t->tag) return nullptr;
  return t->tag->display_name ? t->tag->display_name : t->tag->name;
}

const dbg_base* base_named(const dbg_type* t, const char* name, int flag) {
  for (const dbg_base* b = t ? t->bases : nullptr; b; b = b->next)
    if (b->base_flag == flag && same(tag_name(b->base_type), name)) return b;
  return nullptr;
}

int classify_in(const dbg_symbol* m, const dbg_type* holder) {
  const char* n = m->name;
  if (!n || std::strncmp(n, "__", 2) != 0) return kOrdinary;
  if (!std::strncmp(n, "__C", 3) || !std::strncmp(n, "__E", 3) || !std::strncmp(n, "__N", 3) ||
      !std::strncmp(n, "__bitfield", 10))
    return kOrdinary;
  if (!std::strncmp(n, "__vptr", 6)) return kVtablePointer;
  if (!std::strncmp(n, "__SO", 4)) return kOrdinary;
  // The text after the prefix must name a base whose base_flag fits: 0 for "__v_", 1 for "__p_"
  // and "__b_". Otherwise the member stays ordinary, so "__b_x" in a class without a base x is a
  // plain member.
  if (!std::strncmp(n, "__v_", 4)) return base_named(holder, n + 4, 0) ? kVirtualBase : kOrdinary;
  if (!std::strncmp(n, "__p_", 4)) return base_named(holder, n + 4, 1) ? kVirtualBasePointer : kOrdinary;
  if (!std::strncmp(n, "__b_", 4)) return base_named(holder, n + 4, 1) ? kBaseSubobject : kOrdinary;
  return kOrdinary;
}

// A stand-in symbol for a type body, for the recursion over bases.
void keep_holder(const dbg_symbol*& slot, dbg_symbol& copy, const dbg_symbol* cls) {
  copy = *cls;
  slot = &copy;
}

struct BodySymbol {
  dbg_symbol s{};
  explicit BodySymbol(const dbg_type* t) {
    // body_of gives out type_record only when is_basic_type rejects the type, so this value must
    // stay a non-basic one or the search would see no body.
    s.type = 1;
    s.type_record = const_cast<dbg_type*>(t);
    s.name = t && t->tag ? t->tag->name : "";
  }
};

// A virtual base is reached through the pointer its holder keeps to it
// ("__p_" and its name), read where the holder lies in the object; a
// holder that keeps it in place ("__v_") has it at that member's offset.
// The search goes on in the base object with the offset counted from it.
void search(const dbg_symbol* cls, const char* name, int32_t offset);

void search_virtual_base(const dbg_symbol* cls, const dbg_type* base_type, const char* name, int32_t offset) {
  MemberSearch& g = g_search;
  const char* base_name = tag_name(base_type);
  const std::string tail = base_name ? base_name : "";
  BodySymbol base(base_type);
  if (const dbg_symbol* p = member_direct(cls, ("__p_" + tail).c_str())) {
    // The route entry is where the pointer itself lies: with the holder at offset 8 and the
    // pointer member at 4 it is 12. The base object is reached through that pointer, so counting
    // restarts at 0 inside it, and the entry is popped afterwards so that sibling bases do not
    // inherit it.
    g.route.push_back(offset + p->value);
    search(&base.s, name, 0);
    g.route.pop_back();
  } else if (const dbg_symbol* v = member_direct(cls, ("__v_" + tail).c_str())) {
    search(&base.s, name, offset + v->value);
  } else {
    search(&base.s, name, 0);
  }
}

void search(const dbg_symbol* cls, const char* name, int32_t offset) {
  MemberSearch& g = g_search;
  const dbg_type* t = body_of(cls);
  if (!t) return;
  bool matched_here = false;
  each_member(t, [&](const dbg_symbol* m) {
    const uint8_t k = sym_kind(m);
    if (k != kSymMember && k != kSymEnumerator) return true;
    bool match = same(m->name, name);
    if (!match && !m->display_name) {
      // A member without a display name can also match by what follows its four-character prefix:
      // "__b_Base" answers to "Base" when classify_in finds that base in this type.
      const int c = classify_in(m, t);
      match = c != kOrdinary && same(m->name + 4, name);
    } else if (!match && m->display_name) {
      match = same(m->display_name, name);
    }
    if (!match) return true;
    if (!g.found) {
      g.found = m;
      keep_holder(g.holder, g.holder_copy, cls);
      g.found_offset = offset;
      // Copied now, because search_virtual_base pops the live route on the way back out.
      g.found_route = g.route;
    }
    ++g.matches;
    matched_here = true;
    return g.matches < 2;
  });
  // A match hides the same name in this class's own bases; without the return, a redefined member
  // would count as found twice. The caller still goes on to sibling bases, so a name held by two
  // of them is counted in both.
  if (matched_here) return;
  for (const dbg_base* b = t->bases; b; b = b->next) {
    if (!b->base_type) continue;
    if (b->is_virtual) {
      search_virtual_base(cls, b->base_type, name, offset);
    } else {
      BodySymbol base(b->base_type);
      // Offsets of nested bases add up: a base at 8 with another at 4 inside it gives 12 for a
      // member of the inner one. The member's own value is not included.
      search(&base.s, name, offset + b->offset);
    }
  }
}

}  // namespace

const dbg_symbol* member_direct(const dbg_symbol* cls, const char* name) {
  const dbg_symbol* hit = nullptr;
  each_member(body_of(cls), [&](const dbg_symbol* m) {
    if (same(m->name, name) || same(m->display_name, name)) {
      hit = m;
      return false;
    }
    return true;
  });
  return hit;
}

bool DebIsSimpleVariable(const dbg_symbol* s) {
  if (!s) return true;
  const uint8_t kind = sym_kind(s);
  if (kind == kSymFunction) return true;
  return kind == kSymMember && (s->storage == kStorageStatic || s->storage == kStorageStatic5 || s->storage == kStorageFrame);
}

int member_classify(const dbg_symbol* member) { return member ? classify_in(member, member->owner_type) : kOrdinary; }

const std::vector<int32_t>& member_vbase_pointers() { return g_search.found_route; }

const dbg_symbol* member_search(const dbg_symbol* cls, const char* name, int32_t* base_offset,
                                const dbg_symbol** holder) {
  g_search = MemberSearch{};
  if (!cls || !name || is_basic_type(cls->type)) return nullptr;
  search(cls, name, 0);
  MemberSearch& g = g_search;
  if (!g.found) return nullptr;
  // The notice does not fail the search: the first match in depth-first order is still returned.
  if (g.matches > 1) err_push(kNoticeDefinedTwice);
  if (base_offset) *base_offset = g.found_offset;
  if (holder) *holder = g.holder;
  return g.found;
}

const dbg_symbol* type_name_find(const char* name) {
  dbg_info* info = dbg_model();
  if (!info || !name) return nullptr;
  auto find_in = [&](const std::vector<dbg_symbol*>& list, bool display) -> const dbg_symbol* {
    auto key = [display](const dbg_symbol* s) { return display ? s->display_name : s->name; };
    // The binary search relies on the list being sorted by strcmp of the same key, with null keys
    // counted as empty. The comparison after it is needed because lower_bound may stop at the next
    // greater name.
    auto it = std::lower_bound(list.begin(), list.end(), name, [&](const dbg_symbol* s, const char* n) {
      return std::strcmp(key(s) ? key(s) : "", n) < 0;
    });
    return it != list.end() && same(key(*it), name) ? *it : nullptr;
  };
  if (!(info->flags & kOnDemand)) {
    if (const dbg_symbol* s = find_in(info->names_by_name, false)) return s;
    return find_in(info->names_by_display, true);
  }
  for (auto* list : {&info->name_entries_by_name, &info->name_entries_by_display}) {
    const bool display = list == &info->name_entries_by_display;
    for (dbg_name_entry* e : *list) {
      if (!same(display ? e->display_name : e->name, name)) continue;
      if (e->found) return e->found;
      dbg_module* m = dbg_module_at(static_cast<uint32_t>(e->module));
      // The first entry of the name decides: when its module is not ready, the search ends without
      // trying later entries or the display names.
      if (!mod_ready(m)) return nullptr;
      // Looked up by the stored name even when the display name matched, because a module's
      // type_names is ordered by name.
      e->found = const_cast<dbg_symbol*>(mod_type_name_find(m, e->name));
      return e->found;
    }
  }
  return nullptr;
}

const dbg_symbol* mod_type_name_find(const dbg_module* m, const char* name) {
  if (!m || !name) return nullptr;
  const auto it = std::lower_bound(m->type_names.begin(), m->type_names.end(), name,
                                   [](const dbg_symbol* s, const char* n) { return std::strcmp(s->name, n) < 0; });
  return it != m->type_names.end() && same((*it)->name, name) ? *it : nullptr;
}

const dbg_base* member_listed_base(const dbg_symbol* member, const dbg_type* holder) {
  const char* n = member ? member->name : nullptr;
  if (!n || !holder || std::strncmp(n, "__", 2) != 0) return nullptr;
  const bool any_base = !std::strncmp(n, "__b_", 4) || !std::strncmp(n, "__p_", 4);
  if (!any_base && std::strncmp(n, "__v_", 4) != 0) return nullptr;
  for (const dbg_base* b = holder->bases; b; b = b->next)
    if ((any_base || !b->is_virtual) && same(tag_name(b->base_type), n + 4)) return b;
  return nullptr;
}

const char* type_tag_name(const dbg_type* t) { return tag_name(t); }

bool member_is_vbase_pointer(const dbg_symbol* member) {
  if (!member || !member->name || std::strncmp(member->name, "__p_", 4) != 0) return false;
  const dbg_type* t = body_of(member);
  return t && (same(member->name + 4, tag_name(t)) || (t->tag && same(member->name + 4, t->tag->name)));
}

const dbg_symbol* qualified_member(const char* text, int32_t* base_offset) {
  if (base_offset) *base_offset = 0;
  if (!text) return nullptr;
  std::vector<std::string> parts;
  std::string part;
  // Splits at "::", ":" and backslash, so "A::B::c" becomes A, B, c. Empty pieces are dropped,
  // except at the end of the text, where the last piece is stored even when empty. An object name
  // such as x before "." or "->" is discarded: "x.A::b" gives A, b.
  for (const char* p = text;; ++p) {
    if (*p == '\0' || *p == '\\' || *p == ':') {
      if (!part.empty() || *p == '\0') parts.push_back(part);
      part.clear();
      if (*p == '\0') break;
      if (p[0] == ':' && p[1] == ':') ++p;
      continue;
    }
    if (*p == '.' || (p[0] == '-' && p[1] == '>')) {
      if (part != "this") part.clear();
      if (*p == '-') ++p;
      continue;
    }
    part += *p;
  }
  if (parts.empty()) return nullptr;
  const dbg_symbol* cls = type_name_find(parts[0].c_str());
  if (!cls) return nullptr;
  int32_t total = 0;
  for (size_t i = 1; i < parts.size(); ++i) {
    const dbg_symbol* hit = nullptr;
    int32_t off = 0;
    if (const dbg_symbol* m = member_direct(cls, parts[i].c_str())) {
      hit = m;
    } else {
      // A nested class by its tag's name.
      each_member(body_of(cls), [&](const dbg_symbol* m) {
        if (!m->display_name && m->type_record && same(tag_name(m->type_record), parts[i].c_str())) {
          hit = m;
          return false;
        }
        return true;
      });
      if (!hit) hit = member_search(cls, parts[i].c_str(), &off, nullptr);
    }
    if (!hit) return nullptr;
    // off stays 0 unless member_search made the hit, so total sums base offsets only and leaves
    // out the member's own.
    total += off;
    // Only a nested class can be followed by another part. It is a type name, or an entry whose
    // type's tag is the part while its own name differs, so "A::x::y" with x an ordinary data
    // member gives null.
    const bool nested_class = sym_kind(hit) == kSymTypeName || (hit->type_record && same(tag_name(hit->type_record), parts[i].c_str()) && !same(hit->name, parts[i].c_str()));
    if (!nested_class && i + 1 < parts.size()) return nullptr;
    cls = hit;
  }
  if (base_offset) *base_offset = total;
  return cls;
}
