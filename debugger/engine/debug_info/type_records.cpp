// Type groups (a structure's, union's, enumeration's or class's members
// between a begin and an end record) and function scopes (a function's
// range, frame registers and the symbols of its body).
#include <new>

#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/debug_info/pool.h"
#include "debugger/engine/debug_info/readers.h"
#include "debugger/engine/debug_info/record_fields.h"
#include "debugger/engine/debug_info/record_kinds.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

inline constexpr uint8_t kGroupBegin = 0, kGroupEnd = 1;
inline constexpr uint8_t kScopeFunction = 1, kScopeBlock = 2;
inline constexpr uint8_t kOpenEnded = 1;

ModuleReading& reading() { return loader_state().m; }

// Members of structures and unions default to access 0, enumerations and
// namespaces' entries to 255, a class's to 2.
uint8_t default_access(uint8_t type_kind) {
  if (type_kind == 1 || type_kind == 2) return 0;
  if (type_kind == 3 || type_kind == 5) return 0xFF;
  return 2;
}

bool register_number(const char* name, uint32_t* out) {
  const uint32_t id = reg_id_of_name(name ? name : "");
  // An unknown register leaves *out as it was.
  if (id == kRegEndId) return false;
  *out = id;
  return true;
}

// The scope placed after the last one (from the tail) whose start is
// not above its own.
void insert_scope(dbg_module& mod, dbg_scope* s) {
  // Keeps the list ascending by start, equal starts in reading order. With 0x100 and 0x300
  // present, 0x200 walks back past 0x300 and lands after 0x100; a start below all others leaves no
  // predecessor and becomes the head.
  dbg_scope* after = mod.scopes_tail;
  while (after && after->start > s->start) after = after->prev;
  s->prev = after;
  s->next = after ? after->next : mod.scopes_head;
  if (s->next) s->next->prev = s;
  else mod.scopes_tail = s;
  if (after) after->next = s;
  else mod.scopes_head = s;
}

// The greatest address of the program's address space.
uint32_t address_space_max() {
  // The value serves as an address width in bytes: 2 gives 0xFFFF and 3 gives 0xFFFFFF. Zero and
  // widths from 4 up take the full range, which also keeps the shift below 32.
  const uint32_t a = dbg_info_flags();
  return a == 0 || a >= 4 ? 0xFFFFFFFFu : (1u << (8 * a)) - 1;
}

}  // namespace

// Expects the begin record to be current and on success leaves the record after the end record
// current, as dbg_read_symbol_group does for its group.
int dbg_read_type_group(int module) {
  ModuleReading& m = reading();
  dbg_module* mod = dbg_module_at(static_cast<uint32_t>(module));
  const auto* open = cur<omf::OmfDebugReference>();
  if (!mod || !open) return kErrFormat;
  const dbg_fields::TypeGroup g = dbg_fields::type_group(*open);
  if (g.field0 != kGroupBegin) return kErrFormat;
  auto* t = static_cast<dbg_type*>(dbg_alloc(sizeof(dbg_type), kAllocPool | kAllocZero));
  if (!t) return kErrTable;
  t->number = g.type_index;
  t->size = g.size;
  t->type_kind = g.kind;
  if (mod->types_tail) mod->types_tail->next = t;
  else mod->types_head = t;
  mod->types_tail = t;
  try {
    // Entered before the members are read, so a member that refers to its own type finds it at
    // once. A number already in the map keeps its first type.
    mod->types.emplace(t->number, t);
  } catch (const std::bad_alloc&) {
    return kErrNoMemory;
  }
  // Saved because groups can nest: a function member's scope may hold a type group of its own, and
  // the outer type's members continue after it.
  dbg_type* outer_type = m.current_type;
  const uint8_t outer_access = m.default_access;
  const bool outer_in_type = m.in_type;
  m.current_type = t;
  m.default_access = default_access(g.kind);
  m.in_type = true;
  dbg_symbol* last_member = nullptr;
  if (dbg_next_record()) return kErrFormat;
  // The end record may follow at once for a type without members; it stays current and the loop
  // below finishes on it. A second begin record here is refused.
  if (cur_kind() == kRecTypeGroup) {
    const auto* second = cur<omf::OmfDebugReference>();
    if (!second || dbg_fields::type_group(*second).field0 != kGroupEnd) return kErrFormat;
  }
  for (;;) {
    switch (cur_kind()) {
      case kRecSymbol:
        if (int r = dbg_read_symbol_group(module); r) return r;
        last_member = m.last_read;
        // The symbol group already left the next record current; leaving the switch instead would
        // skip that record.
        continue;
      case kRecAccess: {
        const auto* a = cur<omf::OmfDebugFlagByte>();
        if (!a) return kErrFormat;
        // Holds for the members that follow, until the next access record or the end of the group.
        m.default_access = dbg_fields::code_byte(*a);
        break;
      }
      case kRecBase: {
        const auto* b = cur<omf::OmfDebugValueFlag>();
        if (!b) return kErrFormat;
        const dbg_fields::Base f = dbg_fields::base(*b);
        auto* base = static_cast<dbg_base*>(dbg_alloc(sizeof(dbg_base), kAllocPool | kAllocZero));
        if (!base) return kErrTable;
        base->type_number = static_cast<int32_t>(f.type_index);
        base->is_virtual = f.is_virtual;
        base->base_flag = f.base_flag;
        base->offset = f.offset;
        // Appended at the end, so bases keep their order. Only the type number is known here;
        // dbg_resolve_types looks up base_type later and fails the module if there is none.
        dbg_base** tail = &t->bases;
        while (*tail) tail = &(*tail)->next;
        *tail = base;
        ++t->base_count;
        break;
      }
      case kRecSkippedCE:
      case kRecIgnoredC5:
      case kRecSkippedCF: break;
      case kRecTypeGroup: {
        const auto* end = cur<omf::OmfDebugReference>();
        if (!end || dbg_fields::type_group(*end).field0 != kGroupEnd) return kErrFormat;
        if (last_member) {
          // The mark shares the kind field, so kinds have to be compared through sym_kind. A last
          // symbol of another kind, such as a function, is not marked.
          const uint8_t k = sym_kind(last_member);
          if (k == kSymTypeName || k == kSymMember || k == kSymEnumerator || k == kSymOther)
            last_member->kind |= kLastOfBody;
        }
        m.current_type = outer_type;
        m.default_access = outer_access;
        m.in_type = outer_in_type;
        return dbg_next_record() ? kErrFormat : 0;
      }
      default: return kErrFormat;
    }
    if (dbg_next_record()) return kErrFormat;
  }
}

// Expects the opening scope record and a function in m.function. Only this outer scope becomes a
// dbg_scope; blocks inside it are merely balanced.
int dbg_read_function_scope(int module) {
  ModuleReading& m = reading();
  dbg_module* mod = dbg_module_at(static_cast<uint32_t>(module));
  const auto* open = cur<omf::OmfDebugValueList>();
  if (!mod || !open) return kErrFormat;
  const dbg_fields::Scope f = dbg_fields::scope(*open);
  if (f.field0 != 0 || f.field1 != kScopeFunction || f.section >= mod->section_count) return kErrFormat;
  const uint32_t base = mod->sections[f.section].start;
  auto* s = static_cast<dbg_scope*>(dbg_alloc(sizeof(dbg_scope), kAllocPool | kAllocZero));
  if (!s) return kErrTable;
  s->start = base + f.offset;
  s->module = static_cast<uint32_t>(module);
  s->function = m.function;
  s->boundary_count = static_cast<uint32_t>(f.boundaries.size());
  if (s->boundary_count) {
    s->boundaries = static_cast<uint32_t*>(dbg_alloc(sizeof(uint32_t) * s->boundary_count, kAllocPool));
    if (!s->boundaries) return kErrTable;
    // Boundaries arrive as section offsets and are stored as addresses.
    for (uint32_t i = 0; i < s->boundary_count; ++i) s->boundaries[i] = base + f.boundaries[i];
  }
  if (f.flag == kOpenEnded) {
    if (f.length != 0) return kErrAddress;
    s->end = s->start + address_space_max();
    // A sum that wraps is cut to the top: start 0x1000 plus 0xFFFFFFFF would give 0xFFF.
    if (s->end < s->start) s->end = 0xFFFFFFFFu;
  } else {
    if (f.length == 0) return kErrAddress;
    // The end is inclusive: start 0x100 and length 0x10 end at 0x10F. This is why a zero length is
    // refused above.
    s->end = s->start + f.length - 1;
    if (s->end < s->start) return kErrAddress;
  }
  if (dbg_next_record() || cur_kind() != kRecFrame) return kErrFormat;
  const auto* fr = cur<omf::OmfDebugNamePair>();
  if (!fr) return kErrFormat;
  const dbg_fields::Frame frame = dbg_fields::frame(*fr);
  if (!register_number(frame.frame_register, &s->frame_register) ||
      !register_number(frame.stack_register, &s->stack_register))
    return kErrTable;
  s->frame_value = frame.word;
  insert_scope(*mod, s);
  // The body: its symbols and types, nested blocks, up to the scope's end.
  m.body_function = m.function;
  // With the function moved to body_function, static locals find their owner through it, and the
  // next function symbol does not take this one for a function without a body.
  m.function = nullptr;
  m.in_body = true;
  m.in_scope = true;
  m.scope_depth = 0;
  if (dbg_next_record()) return kErrFormat;
  while (m.in_scope) {
    switch (cur_kind()) {
      case kRecSymbol:
        if (int r = dbg_read_symbol_group(module); r) return r;
        continue;
      case kRecTypeGroup:
        if (int r = dbg_read_type_group(module); r) return r;
        continue;
      case kRecScope: {
        const auto* b = cur<omf::OmfDebugValueList>();
        if (!b) return kErrFormat;
        const dbg_fields::Scope nested = dbg_fields::scope(*b);
        if (nested.field0 == 0) {
          if (nested.field1 != kScopeBlock) return kErrFormat;
          // Tells a nested block's end from the function's own: begin, end, end goes to 1, back to
          // 0, and the second end closes the scope. The read after the switch still runs then, so
          // the record behind the scope is current on return.
          ++m.scope_depth;
        } else if (m.scope_depth > 0) {
          --m.scope_depth;
        } else {
          m.in_scope = false;
        }
        break;
      }
      case kRecIgnoredC5: break;
      default: return kErrFormat;
    }
    if (dbg_next_record()) return kErrFormat;
  }
  m.in_body = false;
  m.body_function = nullptr;
  return 0;
}
