/*
 * Turns the engine's module, symbol and class tables into SymRecord copies that a caller walks by
 * position. Module symbols are gathered whole into entries_, locals and type members into walked_,
 * while classes and their members are stepped directly through the variable table. A walk starts
 * at position 0, which is what fills the lists, and each success moves the position on. Entries go
 * stale when a module is loaded or the debug information dropped, so both of those mark the
 * listing invalid.
 */
#include "debugger/windows/main/symbol/engine_symbols.h"

#include "debugger/core/object/core.h"
#include "debugger/core/state/var_table.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/symbols/class_listing.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_info.h"
#include "debugger/engine/symbols/symbol_lookup.h"

namespace {

constexpr int kLanguageCppCode = CDebVarTable::kLanguageCpp;
// Type classes of a class's entries.
constexpr int kTypeClassFunction = 4, kTypeClassData = 5;

// Null while no core exists; the class methods test for it and answer 0, as if there were no
// classes.
CDebVarTable* var_table() {
  CDebCore* core = DebGetCore();
  return core != nullptr ? &core->var_table() : nullptr;
}

// The basic-type test comes first, so type_record is consulted only for other types. A record
// without a first member counts as having no body.
bool has_body(const dbg_symbol& s) {
  return !is_basic_type(s.type) && s.type_record != nullptr && s.type_record->first_member != nullptr;
}

// The symbol's own name wins, then the entry's name, then an empty text. An entry without a symbol
// gives an unresolved record with storage 0.
SymRecord class_record(const ClassEntry& e) {
  SymRecord r;
  r.name = e.symbol != nullptr && e.symbol->name != nullptr ? e.symbol->name : e.name != nullptr ? e.name : "";
  r.module = e.module;
  r.resolved = e.symbol != nullptr;
  r.storage = e.symbol != nullptr ? e.symbol->storage : 0;
  // A class not read yet may well have members.
  r.has_members = e.symbol == nullptr || has_body(*e.symbol);
  return r;
}

// The module of that name, leaving the engine's current module as it was.
dbg_module* module_named(const std::string& name) {
  dbg_module* current = sym_current_module();
  dbg_module* m = mod_find(name.c_str());
  sym_current_module_set(current);
  return m;
}

SymRecord record_of(const dbg_symbol& s, int module) {
  SymRecord r;
  r.name = s.name != nullptr ? s.name : "";
  r.module = module;
  r.storage = s.storage;
  r.value = static_cast<uint32_t>(s.value);
  // Functions carry -1, the mark for no type class; variables and labels carry 0.
  r.type_class = sym_kind(&s) == kSymFunction ? -1 : 0;
  SymbolInfo info{};
  sym_info_from_symbol(&info, &s);
  r.has_members = info.has_children != 0;
  return r;
}

// The engine's enumeration of a reference (a function's locals, a
// variable's members), read whole: it has one cursor, which the tree's
// own lookups between two steps would move.
std::vector<SymRecord> enumerate(const std::string& module, const std::string& function, const std::string& name,
                                 int module_number, int wanted) {
  sym_ref ref{};
  if (!module.empty()) sym_ref_set(&ref.module, module.c_str());
  if (!function.empty()) sym_ref_set(&ref.function, function.c_str());
  if (!name.empty()) sym_ref_set(&ref.name, name.c_str());
  // Only a reference with neither module nor function is looked up from the root; a name alone
  // therefore sets it.
  ref.root = module.empty() && function.empty() ? 1 : 0;
  SymbolInfo d{};
  const int mode = sym_lookup_text(&d, &ref);
  // Freed before the mode is tested, so both ways out release the names. The walk below needs only
  // the descriptor d.
  sym_ref_free(&ref);
  std::vector<SymRecord> out;
  // A reference that resolves to another sort of enumeration gives an empty list, which the caller
  // sees as a walk that ends at once.
  if (mode != wanted) return out;
  while (sym_enum_next(&d)) {
    if (d.name == nullptr || *d.name == 0) continue;
    const uint16_t kind = d.kind & kKindMask;
    // Among locals only variables and aliases pass; the members of a type are not filtered by
    // kind.
    if (wanted == kEnumLocals && kind != kSymVariable && kind != kSymAlias) continue;
    SymRecord r;
    r.name = d.name;
    r.module = module_number;
    r.storage = d.storage;
    r.value = static_cast<uint32_t>(d.value);
    r.type_class = kind == kSymFunction ? -1 : 0;
    r.has_members = d.has_children != 0;
    out.push_back(std::move(r));
  }
  return out;
}

// The position is the index of the next record. With two records, 0 gives the first and becomes 1,
// 1 gives the second and becomes 2, and 2 returns 0 with position and out unchanged.
int step(const std::vector<SymRecord>& list, int& position, SymRecord& out) {
  if (position < 0 || position >= static_cast<int>(list.size())) return 0;
  out = list[static_cast<size_t>(position++)];
  return 1;
}

// The filter shared by counting, listing and finding, so that they agree on what a module holds.
// It also guarantees a non-null name, which FindSymbol relies on when it compares s->name.
bool listed_kind(const dbg_symbol& s) {
  const uint8_t kind = sym_kind(&s);
  if ((s.flags & (kFlagInBody | kFlagHidden)) != 0 || s.name == nullptr || *s.name == 0) return false;
  return kind == kSymFunction || kind == kSymVariable || kind == kSymLabel;
}

}  // namespace

int EngineSymbols::IsModuleLoaded() {
  CDebCore* core = DebGetCore();
  return core != nullptr && core->var_table().HasDebugInfo() ? 1 : 0;
}

std::string EngineSymbols::LoadModuleName() {
  CDebCore* core = DebGetCore();
  return core != nullptr ? core->var_table().GetLoadModuleName() : std::string();
}

bool EngineSymbols::IsCpp() { return dbg_language_byte() == kLanguageCppCode; }

int EngineSymbols::ModuleCount() { return mod_count(); }

int EngineSymbols::ModuleName(int n, std::string& name) {
  if (n < 0 || n >= mod_count()) return 0;
  const char* text = mod_name_at(n);
  name = text != nullptr ? text : "";
  return 1;
}

int EngineSymbols::ModuleState(int n) {
  const int state = mod_load_state(n);
  // Any state other than these two is reported as loaded.
  if (state == kNotLoaded) return kModulePending;
  if (state == kLoadFailed) return kModuleFailed;
  return kModuleLoaded;
}

// Tells whether there is something to open, not how much: the answer is 1 or 0.
int EngineSymbols::ModuleSymbolCount(int n) {
  // A module not read yet is taken to hold something, so it can open.
  if (mod_load_state(n) == kNotLoaded) return 1;
  std::string name;
  if (ModuleName(n, name) == 0) return 0;
  const dbg_module* m = module_named(name);
  if (m == nullptr) return 0;
  for (const dbg_symbol* s = m->symbols; s != nullptr; s = s->next)
    if (listed_kind(*s)) return 1;
  // A module without listed symbols still counts as filled when it has scopes.
  return m->scopes_head != nullptr ? 1 : 0;
}

int EngineSymbols::LoadModule(int n) {
  // A listing leaves out modules not yet read, so one made earlier, above all that of the globals,
  // would lack the symbols this load brings.
  listed_valid_ = false;
  return mod_load(static_cast<uint32_t>(n));
}

int EngineSymbols::GlobalCount() { return dbg_global_count(); }

// An empty module name gathers the global symbols of all modules read so far, each record keeping
// the number of its own module.
void EngineSymbols::list(const std::string& module) {
  entries_.clear();
  listed_ = module;
  listed_valid_ = true;
  const int count = mod_count();
  for (int n = 0; n < count; ++n) {
    std::string name;
    ModuleName(n, name);
    if (!module.empty() && name != module) continue;
    if (mod_load_state(n) == kNotLoaded) continue;
    const dbg_module* m = module_named(name);
    if (m == nullptr) continue;
    for (const dbg_symbol* s = m->symbols; s != nullptr; s = s->next) {
      if (!listed_kind(*s)) continue;
      // The globals are what every module sees.
      if (module.empty() && s->storage != kStorageGlobal) continue;
      entries_.push_back(record_of(*s, n));
    }
  }
}

int EngineSymbols::NextModuleSymbol(const std::string& module, int& position, SymRecord& out) {
  // A walk resumed after another module was listed is read again and goes on by index. If A stands
  // at position 3 and B is then walked, the next call for A lists A anew and returns its entry 3.
  if (position == 0 || !listed_valid_ || listed_ != module) list(module);
  if (position < 0 || position >= static_cast<int>(entries_.size())) return 0;
  out = entries_[static_cast<size_t>(position++)];
  return 1;
}

int EngineSymbols::NextFunctionLocal(const std::string& module, int module_number, const std::string& function,
                                     int& position, SymRecord& out) {
  if (position == 0) {
    std::string owner = module;
    // A caller that gives no module name is served by number; without an owner the lookup would
    // not be tied to a module.
    if (owner.empty()) ModuleName(module_number, owner);
    // walked_ is shared with NextTypeMember and, unlike entries_, is not keyed by what it holds.
    // Finish one walk before starting another, or the remaining positions will index the newer
    // list.
    walked_ = enumerate(owner, function, {}, module_number, kEnumLocals);
  }
  return step(walked_, position, out);
}

int EngineSymbols::NextTypeMember(const std::string& module, const std::string& function, const std::string& name,
                                  int& position, SymRecord& out) {
  // Members belong to no module number here, so their records carry -1.
  if (position == 0) walked_ = enumerate(module, function, name, -1, kEnumMembers);
  return step(walked_, position, out);
}

int EngineSymbols::FindSymbol(int module, const std::string& name, SymRecord& out) {
  std::string module_name;
  if (ModuleName(module, module_name) == 0) return 0;
  const dbg_module* m = module_named(module_name);
  if (m == nullptr) return 0;
  // The first listed symbol of that name wins; a later duplicate is not reached.
  for (const dbg_symbol* s = m->symbols; s != nullptr; s = s->next)
    if (listed_kind(*s) && name == s->name) return out = record_of(*s, module), 1;
  return 0;
}

void EngineSymbols::UnloadDebugInfo() {
  listed_valid_ = false;
  if (CDebCore* core = DebGetCore()) core->var_table().Unload();
}

int EngineSymbols::ClassCount() {
  CDebVarTable* t = var_table();
  if (t == nullptr) return 0;
  int count = 0;
  ClassEntry e;
  // Counts by walking the whole table from 0, so the cost grows with the number of classes.
  for (int position = 0; t->NextClass(position, e) != 0;) ++count;
  return count;
}

int EngineSymbols::NextClass(int& position, SymRecord& out) {
  CDebVarTable* t = var_table();
  ClassEntry e;
  if (t == nullptr || t->NextClass(position, e) == 0) return 0;
  out = class_record(e);
  return 1;
}

int EngineSymbols::NextClassMember(const std::string& class_name, int& position, SymRecord& out) {
  CDebVarTable* t = var_table();
  const dbg_symbol* m = nullptr;
  if (t == nullptr || t->NextClassMember(position, class_name, m) == 0) return 0;
  SymRecord r;
  r.name = m->name != nullptr ? m->name : "";
  r.module = static_cast<int>(m->module);
  r.storage = m->storage;
  r.value = static_cast<uint32_t>(m->value);
  r.type_class = sym_kind(m) == kSymFunction ? kTypeClassFunction : kTypeClassData;
  r.simple = CDebVarTable::IsSimpleVariable(m);
  // Unlike has_members, this is also true for a type record that has no members.
  r.has_type_record = !is_basic_type(m->type) && m->type_record != nullptr;
  r.has_members = has_body(*m);
  // A data member of a class type opens on that class's members.
  if (r.type_class == kTypeClassData && !r.simple) r.type_name = dbg_last_tag_name();
  out = std::move(r);
  return 1;
}

int EngineSymbols::FindClass(int module, const std::string& name, SymRecord& out) {
  CDebVarTable* t = var_table();
  const dbg_symbol* s = t != nullptr ? t->FindClass(name) : nullptr;
  if (s == nullptr) return 0;
  // The record takes the caller's module number as given. Since s is set, it always comes out
  // resolved.
  out = class_record(ClassEntry{s, s->name, module});
  return 1;
}

bool EngineSymbols::IsHiddenName(const std::string& name) { return CDebVarTable::IsHiddenName(name.c_str()); }

std::string EngineSymbols::FormatFunctionName(const std::string& name, bool cut_arguments) {
  return CDebVarTable::FormatFunctionName(name.c_str(), cut_arguments);
}
