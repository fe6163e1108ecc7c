/*
 * Lists record types and the entries of their bodies one per call, with the caller's position as
 * the cursor: it is moved past the entry returned and set to -1 when the entries run out.
 * class_next walks the names, or the directory entries in on-demand mode, while class_member_next
 * looks the class up again on each call and counts members up to the position. The only state kept
 * between calls is the tag name of the last member's type.
 */
#include "debugger/engine/symbols/class_listing.h"

#include <string>

#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/symbols/module_queries.h"

namespace {

std::string g_last_tag;

bool is_record(const dbg_symbol* s) {
  if (s == nullptr || sym_kind(s) != kSymTypeName || is_basic_type(s->type) || s->type_record == nullptr) return false;
  const uint8_t kind = s->type_record->type_kind;
  return kind == 1 || kind == 2 || kind == 4;
}

const char* shown_name(const dbg_symbol* s) { return s->display_name && *s->display_name ? s->display_name : s->name; }

}  // namespace

int class_next(int* position, ClassEntry* out) {
  const dbg_info* info = dbg_model();
  if (info == nullptr || position == nullptr || *position < 0) return 0;
  if (!(info->flags & kOnDemand)) {
    const auto& list = info->names_by_name;
    for (size_t i = static_cast<size_t>(*position); i < list.size(); ++i) {
      if (!is_record(list[i])) continue;
      *position = static_cast<int>(i) + 1;
      *out = ClassEntry{list[i], shown_name(list[i]), static_cast<int32_t>(list[i]->module)};
      return 1;
    }
  } else {
    // A directory entry of a module not read yet stays a name: what it
    // names is known once the module is read.
    const auto& list = info->name_entries_by_name;
    for (size_t i = static_cast<size_t>(*position); i < list.size(); ++i) {
      const dbg_name_entry* e = list[i];
      const dbg_symbol* found = e->found;
      if (found == nullptr && mod_load_state(e->module) == kLoaded) found = type_name_find(e->name);
      // A resolved entry is listed only when it is a record. An unresolved one is listed, with a
      // null symbol, only while its module is not loaded; in any other load state there is no type
      // to show for it.
      if (found != nullptr ? !is_record(found) : mod_load_state(e->module) != kNotLoaded) continue;
      *position = static_cast<int>(i) + 1;
      *out = ClassEntry{found, e->display_name && *e->display_name ? e->display_name : e->name, e->module};
      return 1;
    }
  }
  *position = -1;
  return 0;
}

const dbg_symbol* class_find(const char* name) {
  const dbg_symbol* s = type_name_find(name);
  return is_record(s) ? s : nullptr;
}

const dbg_symbol* class_member_next(const char* class_name, int* position) {
  g_last_tag.clear();
  const dbg_symbol* cls = class_find(class_name);
  if (cls == nullptr || position == nullptr || *position < 0) return nullptr;
  int index = 0;
  for (const dbg_symbol* m = cls->type_record->first_member; m != nullptr; m = m->next, ++index) {
    if (index >= *position) {
      *position = index + 1;
      const dbg_type* type = is_basic_type(m->type) ? nullptr : m->type_record;
      if (type != nullptr && type->tag != nullptr) g_last_tag = shown_name(type->tag) ? shown_name(type->tag) : "";
      return m;
    }
    if (m->kind & kLastOfBody) break;
  }
  *position = -1;
  return nullptr;
}

// The pointer refers to g_last_tag, so the next class_member_next call, which clears the string
// first, changes the text behind it.
const char* dbg_last_tag_name() { return g_last_tag.c_str(); }
