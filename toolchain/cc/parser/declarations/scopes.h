// Identifier tables, symbols and the scope stack: the visible declaration
// of a name is the head of its identifier's chain, so a lookup never
// walks the scopes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "toolchain/cc/common/opt.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct SymbolRec;
struct TreeState;

inline constexpr unsigned kIdentChains = 1197;

struct IdentName {
  uint32_t length;
  const char* text() const { return reinterpret_cast<const char*>(this + 1); }
  char* text() { return reinterpret_cast<char*>(this + 1); }
};

struct IdentRec {
  IdentName* name;
  uint8_t rec_tag;  // 182
  IdentRec* hash_next;
  SymbolRec* global_sym;
  SymbolRec* local_syms;
  SymbolRec* tag_syms;
  SymbolRec* last_global;
};

enum SymKind : uint8_t { kSymError, kSymObject, kSymFunction, kSymTypeName, kSymLabel, kSymEnumerator, kSymMember, kSymTag, kSymMethod };
enum ScopeCode : uint8_t { kScopeFile, kScopeParam, kScopeBlock, kScopeFunction, kScopePrototype, kScopeError, kScopeNone, kScopeMember };
enum StorageAsWritten : uint8_t { kScNone, kScAuto, kScExtern, kScRegister, kScStatic, kScTypedef };

// kSymDefined: a definition, or an object that allocates storage.
inline constexpr uint32_t kSymUsed = 1u << 0, kSymSet = 1u << 1, kSymOtherUse = 1u << 2, kSymDefined = 1u << 3,
                          kSymImplicit = 1u << 4,
                          // A function definition met `return` with a value, and `return;`.
                          kSymReturnValue = 1u << 5, kSymReturnPlain = 1u << 6,
                          kSymBitfield = 1u << 7,
                          kSymScopeEnded = 1u << 9, kSymCopied = 1u << 12, kSymNew = 1u << 13,
                          kSymBuiltin = 1u << 14, kSymDeclNode = 1u << 17,
                          // A block's `extern` (or function) declaration that names the
                          // file-scope entity: its uses are that entity's uses.
                          kSymNamesFileEntity = 1u << 21;

struct SymbolRec {
  uint8_t rec_tag;  // 178
  IdentRec* ident;
  SymbolRec* scope_next;
  SymbolRec* shadow_next;
  TypeRec* type;
  int32_t decl_level;
  uint8_t scope_kind;
  uint8_t sym_kind;
  uint8_t sclass;
  uint32_t sflags;
  uint8_t bf_width;
  TypeRec* bf_type;
  void* bf_expr;
  const char* decl_file;
  int32_t decl_line;
  SymbolRec* local_next;
  uint8_t linkage;  // 1 external, 2 internal, 3 none, 4 external unless an earlier declaration says otherwise
  void* back_sym;   // the later phases' record, shared by every declaration of one entity
  void* init;       // initializer items, an old-style definition's identifiers, an enumerator's value
  CntRec* size;
  CntRec* offset;
  // A member's bit position inside its unit and the bytes of padding
  // that follow it; the members of a struct or union chain through
  // member_next in declaration order from the tag's first_member.
  uint8_t bf_offset;
  uint8_t pad;
  SymbolRec* member_next;
  SymbolRec* first_member;
};

struct ScopeRec {
  uint8_t rec_tag;  // 183
  void* first_stmt;
  SymbolRec* tags;
  SymbolRec* syms;
  SymbolRec* members;
  int32_t level;
  ScopeRec* outer;
  ScopeRec* inner;
  uint8_t is_param;
};

struct IdentTable {
  IdentRec* chains[kIdentChains] = {};
  // Every entry by its name: the chains keep their number whatever the
  // unit's size, and a unit of a hundred thousand names would walk
  // hundreds of entries for each name the lexer reads.
  std::unordered_map<std::string_view, IdentRec*> by_name;
};

// What the declaration checks lend the scope code: the type comparison
// of a file-scope redeclaration and the text of a type for the notes.
struct ScopeHooks {
  void* context = nullptr;
  // Reports the types of a redeclaration of the same symbol kind that
  // do not match.
  void (*redeclared_types)(void* context, const SymbolRec* old, const SymbolRec* sym) = nullptr;
  std::string (*type_text)(void* context, const TypeRec* type) = nullptr;
  // A program's own checks of a closing scope's symbols inside a function
  // definition, its parameter and prototype scopes too, in place of the
  // unused warnings (true: none of those).
  void* closing_context = nullptr;
  bool (*closing)(void* context, const ScopeRec* scope) = nullptr;
};

struct ScopeState {
  Pools* pools = nullptr;
  Diagnostics* diag = nullptr;
  IdentTable* ordinary = nullptr;
  IdentTable* members = nullptr;
  ScopeRec* current = nullptr;
  ScopeRec* file = nullptr;  // file_scope once the tables are set up
  ScopeRec file_scope{};     // one a run, never released
  ScopeRec* free_scopes = nullptr;
  int32_t level = 0;
  SymbolRec* function = nullptr;  // the function being defined
  SymbolRec* param_tags = nullptr;  // the tags of the last parameter scope, for the definition
  SymbolRec* free_syms = nullptr;   // released copies, linked through scope_next
  TreeState* trees = nullptr;       // where a closing block scope leaves its variables node
  uint32_t max_ident_length = 0;  // 0: no limit
  bool unused_warnings = false;   // warning level 1 and above
  bool previous_note = true;      // the previous-declaration note
  // -g: identifiers and symbols outlive their pools' resets, and block
  // declarations leave a declaration node in the statement list.
  bool debug_info = false;
  bool overlap_variables = false;    // Foverlap-variable
  SymbolRec* reusable_vars = nullptr;  // closed blocks' automatic objects, through local_next
  ScopeHooks hooks;
};

uint32_t ident_hash(const char* text, uint32_t length);
void scopes_init(ScopeState& s, Pools& pools, Diagnostics& diag);
// The settings of the warning level and the built-in defaults.
void scopes_apply_switches(ScopeState& s, const FeSwitches& sw);
void scopes_release(ScopeState& s);
IdentRec* ident_enter(ScopeState& s, IdentTable* table, const char* text, uint32_t length);
IdentRec* ident_member_of(ScopeState& s, const IdentRec* entry);
void scope_open(ScopeState& s);
void scope_mark_param(ScopeState& s);
void* scope_close(ScopeState& s);
// Back to the file scope at level 0; the second also unbinds every
// block-scope declaration.
void scope_reset_file(ScopeState& s);
void scope_reset_all(ScopeState& s);
unsigned current_scope_code(const ScopeState& s);

SymbolRec* sym_new(ScopeState& s);
// A copy of every field, marked as copied; only such a copy is released.
SymbolRec* sym_copy(ScopeState& s, const SymbolRec* sym);
void sym_release(ScopeState& s, SymbolRec* sym);
void sym_bind(SymbolRec* sym, bool local);
void sym_declare_here(ScopeState& s, SymbolRec* sym);
void sym_declare_global(ScopeState& s, SymbolRec* sym);
void sym_declare_local(ScopeState& s, SymbolRec* sym);
// The visible ordinary declaration of a name.
SymbolRec* ident_visible(const IdentRec* entry);
// A file-scope declaration, checked against the identifier's earlier one.
void sym_enter_global(ScopeState& s, SymbolRec* sym);
// The check of sym_enter_global: the linkage conflict, the types (through
// the hook) and the symbol kinds.
void redeclaration_check(ScopeState& s, const SymbolRec* old, const SymbolRec* sym);
// "previous declaration of ...", or the built-in symbol's type.
void previous_declaration_note(ScopeState& s, const SymbolRec* old);

const char* sym_kind_name(const Diagnostics& diag, unsigned kind);
std::string sym_name(const Diagnostics& diag, const SymbolRec* sym);
// "" for a code without a name.
const char* scope_name(const Diagnostics& diag, unsigned code);
std::string ident_text(const Diagnostics& diag, const IdentRec* entry);

}  // namespace cc
