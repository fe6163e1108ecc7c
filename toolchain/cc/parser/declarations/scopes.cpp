/*
 * Keeps the identifier tables, the stack of open scopes and the symbol records bound to them, all
 * through one ScopeState. An identifier entry holds separate chains for local, file-scope and tag
 * symbols, newest first, while a scope lists what was declared in it. scope_open pushes a scope,
 * the declare functions bind a symbol and list it, and scope_close reports unused names and takes
 * the bindings off again, so opens and closes must pair up. Records come from pools and free
 * lists, and under debug_info from the permanent pool so that they outlast the front end.
 */
#include "toolchain/cc/parser/declarations/scopes.h"

#include <cstring>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/common/heap.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

namespace {

// key selects the message catalogue entry and text is the wording handed to lookup along with it.
struct KindText {
  uint16_t key;
  const char* text;
};
// Indexed directly by sym_kind, so the order must follow the kind codes. The assertion below
// guards the count, not the order.
constexpr KindText kSymKindTexts[] = {
    {1930, "object type error"}, {1931, "data object"}, {1927, "function"}, {1932, "type name"}, {1933, "label"},
    {1934, "enumerator"},        {1935, "member"},      {1937, "tag"},      {1938, "method"},
};
static_assert(sizeof kSymKindTexts / sizeof kSymKindTexts[0] == 9);

// Indexed by scope code; the keys are deliberately not in ascending order and must not be sorted.
constexpr uint16_t kScopeNameKeys[] = {1917, 1918, 1919, 1920, 1921, 1922, 1926, 1924};
static_assert(sizeof kScopeNameKeys / sizeof kScopeNameKeys[0] == 8);

template <typename T>
T* zalloc_local(Pools& p) {
  return static_cast<T*>(local_zalloc_host(p, sizeof(T)));
}

bool is_block_object_type(const TypeRec* t) {
  return t && (t->kind == kTyArray || t->kind == kTyStruct || t->kind == kTyUnion);
}

// Must run while the scope's list is still whole, before scope_close moves block-scope externs out
// of it.
void unused_check(ScopeState& s, const ScopeRec* scope) {
  Diagnostics& d = *s.diag;
  for (const SymbolRec* sym = scope->syms; sym; sym = sym->scope_next) {
    if (sym->type == nullptr || sym->type->kind == kTyError) continue;
    if (sym->sym_kind == kSymTypeName || sym->sclass == kScExtern || sym->decl_level == 0) continue;
    if (sym->sflags & (kSymUsed | kSymOtherUse)) continue;
    const bool is_param = sym->scope_kind == kScopeParam;
    if (is_param && sym_name(d, sym) == "__builtin_va_alist") continue;
    // Every parameter comes in set: one never read is "parameter ...
    // unused", whether or not the body assigns it.
    uint16_t number;
    // The order of the tests matters. A local that was not set is unused; a set array, struct or
    // union is also called unused, so `int a[3]; a[0] = 1;` does not get the set-but-unused
    // message that a scalar would.
    if (!(sym->sflags & kSymSet)) number = m::kUnused;
    else if (is_param) number = m::kParameterUnused;
    else if (is_block_object_type(sym->type)) number = m::kUnused;
    else if (sym->type->kind == kTyFunction) continue;
    else number = m::kUnusedButSet;
    std::string format = d.lookup(number, catalogue_text(number));
    DiagArgs args{sym_name(d, sym)};
    // The added %D needs the second argument, so text and argument are appended together.
    if (s.function) {
      format += " in function `%D'";
      args.emplace_back(sym_name(d, s.function));
    }
    // The warning belongs at the declaration; the reader already stands at the end of the scope.
    const AtPosition at(d.state(), sym->decl_file, sym->decl_line);
    d.warning(number, format.c_str(), args);
  }
}

void unlink(SymbolRec* sym) {
  if (!sym->ident) return;
  // Tags have a chain of their own, so `struct x` and a variable `x` do not disturb each other.
  // The file-scope chain is not searched, and a symbol not found is left alone.
  SymbolRec** head = sym->sym_kind == kSymTag ? &sym->ident->tag_syms : &sym->ident->local_syms;
  for (SymbolRec** p = head; *p; p = &(*p)->shadow_next)
    if (*p == sym) {
      *p = sym->shadow_next;
      return;
    }
}

}  // namespace

// Chooses a chain and nothing more, so collisions cost no correctness: ident_enter looks names up
// by full text. Below four bytes it is a polynomial, with "ab" giving 97 * 65599 + 98 = 6363201.
uint32_t ident_hash(const char* text, uint32_t length) {
  uint32_t h = 0;
  if (length == 0) return 0;
  if (length < 4) {
    for (uint32_t i = 0; i < length; ++i) h = h * 65599u + static_cast<unsigned char>(text[i]);
    return h;
  }
  // Whole four-byte words are summed and the last one to three bytes ignored, so "value1" and
  // "value2" both hash as "valu" and share a chain.
  for (uint32_t i = 0; i + 4 <= length; i += 4) {
    uint32_t w;
    std::memcpy(&w, text + i, 4);  // little-endian on the hosts we build for
    h += w;
  }
  return h;
}

void scopes_init(ScopeState& s, Pools& pools, Diagnostics& diag) {
  s.pools = &pools;
  s.diag = &diag;
  s.ordinary = new IdentTable;
  s.members = new IdentTable;
  s.file_scope = ScopeRec{};
  // This points into the state itself, so a ScopeState must not be copied or moved once
  // initialized.
  s.file = &s.file_scope;
  s.file->rec_tag = kTagScope;
  s.current = s.file;
  s.level = 0;
  s.free_scopes = nullptr;
  s.free_syms = nullptr;
  s.param_tags = nullptr;
  s.reusable_vars = nullptr;
}

void scopes_apply_switches(ScopeState& s, const FeSwitches& sw) {
  s.unused_warnings = sw.warning_group(1);
  // No option or switch string sets a maximum identifier length: the
  // check stays off unless a caller configures one.
  s.max_ident_length = 0;
  s.previous_note = true;
  s.overlap_variables = sw[Named::kOverlapVariable] != 0;
}

// Deletes the tables only. Their entries and names lie in the pools and are not freed one by one.
void scopes_release(ScopeState& s) {
  delete s.ordinary;
  delete s.members;
  s.ordinary = s.members = nullptr;
}

// Returns the one entry for a spelling in the given table, making it on first sight, so within a
// table names can be compared by pointer.
IdentRec* ident_enter(ScopeState& s, IdentTable* table, const char* text, uint32_t length) {
  if (const auto found = table->by_name.find(std::string_view(text, length)); found != table->by_name.end())
    return found->second;
  IdentRec*& chain = table->chains[ident_hash(text, length) % kIdentChains];
  const size_t name_size = sizeof(IdentName) + length + 1;
  // The extra byte holds the terminating zero added below; text itself need not be terminated.
  auto* name = static_cast<IdentName*>(s.debug_info ? perm_alloc(*s.pools, name_size)
                                                    : local_alloc(*s.pools, name_size));
  name->length = length;
  std::memcpy(name->text(), text, length);
  name->text()[length] = '\0';
  auto* e = static_cast<IdentRec*>(s.debug_info ? perm_zalloc_host(*s.pools, sizeof(IdentRec))
                                                 : local_zalloc_host(*s.pools, sizeof(IdentRec)));
  e->name = name;
  e->rec_tag = kTagIdent;
  e->hash_next = chain;
  chain = e;
  // The key must view the pooled copy, not the caller's text, which may be gone when the table is
  // searched again.
  table->by_name.emplace(std::string_view(name->text(), length), e);
  // Reached just when an entry is created, so a long name is warned about once per table. The name
  // is still kept in full.
  if (s.max_ident_length && length > s.max_ident_length) {
    Diagnostics& d = *s.diag;
    d.warning(m::kIdentifierTooLong, d.lookup(m::kIdentifierTooLong, catalogue_text(m::kIdentifierTooLong)),
              {name->text(), static_cast<int64_t>(s.max_ident_length)});
  }
  return e;
}

// Members live in a second table, so a member `x` and a variable `x` have different entries and
// bindings.
IdentRec* ident_member_of(ScopeState& s, const IdentRec* entry) {
  return ident_enter(s, s.members, entry->name->text(), entry->name->length);
}

void scope_open(ScopeState& s) {
  ++s.level;
  ScopeRec* r = s.free_scopes;
  if (r) {
    // Free records are chained through inner, which must be read before the record is cleared.
    s.free_scopes = r->inner;
    std::memset(r, 0, sizeof *r);
  } else {
    r = zalloc_local<ScopeRec>(*s.pools);
  }
  r->rec_tag = kTagScope;
  r->level = s.level;
  r->outer = s.current;
  s.current->inner = r;
  s.current = r;
}

// Has to follow scope_open directly, since it marks whichever scope is current.
void scope_mark_param(ScopeState& s) { s.current->is_param = 1; }

unsigned current_scope_code(const ScopeState& s) {
  if (s.current != s.file && s.current->is_param) return kScopeParam;
  return s.level > 0 ? kScopeBlock : kScopeFile;
}

// Abandons the open scopes without unlinking their symbols; scope_reset_all clears those bindings
// first.
void scope_reset_file(ScopeState& s) {
  s.current = s.file;
  s.file->inner = nullptr;
  s.level = 0;
}

void scope_reset_all(ScopeState& s) {
  // Drops the local and tag bindings in both tables. global_sym stays, so file-scope names other
  // than tags remain visible.
  for (IdentTable* t : {s.ordinary, s.members})
    for (IdentRec* chain : t->chains)
      for (IdentRec* e = chain; e; e = e->hash_next) e->local_syms = e->tag_syms = nullptr;
  scope_reset_file(s);
}

namespace {

// A block-scope `extern` or function declaration names a file-scope
// entity: once its block ends, a copy at level 0 stands for it there
// unless the name already has a file-scope declaration.
bool leaves_for_file_scope(ScopeState& s, SymbolRec* sym) {
  // True tells scope_close to take sym off the block's list because a copy now stands at file
  // scope. Levels below 2 are the file and a function's parameters.
  if (sym->decl_level < 2 || !(sym->sclass == kScExtern || sym->sym_kind == kSymFunction)) return false;
  if (sym->sflags & kSymImplicit) return false;
  // Set even when no copy follows, as for a name that already has a file-scope symbol.
  sym->sflags |= kSymScopeEnded;
  if (!sym->ident || sym->ident->global_sym) return false;
  SymbolRec* copy = sym_copy(s, sym);
  copy->decl_level = 0;
  copy->scope_kind = kScopeFile;
  copy->shadow_next = nullptr;
  sym_declare_global(s, copy);
  return true;
}

void variables_node(ScopeState& s, SymbolRec* syms) {
  TreeState* ts = s.trees;
  // Outside a function body there is no statement list to receive the node.
  if (!ts || !ts->stmts.in_function) return;
  TreeNode* n = node_make1(*ts, kNodeVariables, nullptr, syms);
  const DiagState& d = s.diag->state();
  stmt_set_position(n, d.file ? d.file->c_str() : nullptr, d.line);
  stmt_append(*ts, n);
}

}  // namespace

// Returns the scope's first statement, or nullptr at file scope, which cannot be closed. The
// unused check comes first, then unbinding, then the variables node, and the record is recycled
// last.
void* scope_close(ScopeState& s) {
  ScopeRec* scope = s.current;
  if (scope == s.file) return nullptr;
  // The tag list is kept past the closing of the parameter scope, whose record is about to be
  // reused.
  if (scope->is_param) s.param_tags = scope->tags;
  if (s.function) {
    // A closing hook that returns true takes over, and the unused check is skipped.
    const bool taken = s.hooks.closing && s.hooks.closing(s.hooks.closing_context, scope);
    // A prototype's parameters are names only; a definition's parameter
    // scope, the one at level 1, holds the function's own parameters.
    const bool prototype = scope->is_param && scope->level != 1;
    if (!taken && s.unused_warnings && !prototype) unused_check(s, scope);
  }
  if (scope->level == s.level) {
    // Walking by the address of the link lets a symbol be removed in passing without tracking its
    // predecessor.
    for (SymbolRec** link = &scope->syms; *link;) {
      SymbolRec* sym = *link;
      unlink(sym);
      // A static used only through a block's extern declaration is not unused.
      if ((sym->sflags & kSymNamesFileEntity) && sym->ident && sym->ident->global_sym)
        sym->ident->global_sym->sflags |= sym->sflags & (kSymUsed | kSymSet | kSymOtherUse);
      if (leaves_for_file_scope(s, sym))
        *link = sym->scope_next;
      else
        link = &sym->scope_next;
    }
    // Just the name bindings go; the list through scope_next stays intact for param_tags.
    for (SymbolRec* sym = scope->tags; sym; sym = sym->scope_next) unlink(sym);
    // Comes after the loop above, so externs that moved to file scope are not among the block's
    // variables.
    if (!scope->is_param) variables_node(s, scope->syms);
    // The automatic objects of a closed inner block may share their
    // storage with those of a later one.
    if (s.overlap_variables && s.level > 2)
      for (SymbolRec* sym = scope->syms; sym; sym = sym->scope_next)
        if (sym->sym_kind == kSymObject && sym->scope_kind == kScopeBlock &&
            (sym->sclass == kScNone || sym->sclass == kScAuto || sym->sclass == kScRegister)) {
          // Chained through local_next because scope_next still holds the block's list together,
          // which the variables node uses.
          sym->local_next = s.reusable_vars;
          s.reusable_vars = sym;
        }
  } else {
    // The scope and the level counter disagree, so single unlinking is given up and the local
    // bindings are cleared everywhere.
    scope_reset_all(s);
  }
  void* first = scope->first_stmt;
  // The level may already be 0 after scope_reset_all and must not drop below it.
  if (s.level > 0) --s.level;
  s.current = scope->outer ? scope->outer : s.file;
  s.current->inner = nullptr;
  scope->inner = s.free_scopes;
  s.free_scopes = scope;
  return first;
}

namespace {

// Prefers a released record, then the permanent pool under debug_info, else the local pool. A
// reused record is cleared, so callers get a blank one either way.
SymbolRec* take_free_sym(ScopeState& s) {
  SymbolRec* sym = s.free_syms;
  // Under -g the code output describes file-scope declarations, tags and
  // members after the front end's pools are gone.
  if (!sym && s.debug_info) return static_cast<SymbolRec*>(perm_zalloc_host(*s.pools, sizeof(SymbolRec)));
  if (!sym) return zalloc_local<SymbolRec>(*s.pools);
  s.free_syms = sym->scope_next;
  *sym = SymbolRec{};
  return sym;
}

}  // namespace

SymbolRec* sym_new(ScopeState& s) {
  // Inside a function the record comes from the temporary pool unless debug_info is set, so a
  // symbol that must outlast that pool needs other storage. The new symbol is neither bound nor
  // listed yet.
  SymbolRec* sym = s.level == 0  ? take_free_sym(s)
                   : s.debug_info ? static_cast<SymbolRec*>(perm_zalloc_host(*s.pools, sizeof(SymbolRec)))
                                  : static_cast<SymbolRec*>(temp_zalloc_host(*s.pools, sizeof(SymbolRec)));
  sym->rec_tag = kTagSymbol;
  sym->decl_level = s.level;
  sym->scope_kind = static_cast<uint8_t>(current_scope_code(s));
  return sym;
}

SymbolRec* sym_copy(ScopeState& s, const SymbolRec* sym) {
  SymbolRec* copy = take_free_sym(s);
  *copy = *sym;
  // The mark lets sym_release take the record back. The copy is shallow and shares its type and
  // identifier with the original.
  copy->sflags |= kSymCopied;
  return copy;
}

void sym_release(ScopeState& s, SymbolRec* sym) {
  // Null and symbols not made by sym_copy are ignored. A copy must be off its scope and identifier
  // chains first, since scope_next becomes the free-list link.
  if (!sym || !(sym->sflags & kSymCopied)) return;
  *sym = SymbolRec{};
  sym->scope_next = s.free_syms;
  s.free_syms = sym;
}

// Puts the symbol at the front of its chain so that it hides earlier ones. A symbol at level 0
// goes to the file-scope chain even when local is true.
void sym_bind(SymbolRec* sym, bool local) {
  IdentRec* e = sym->ident;
  if (!e) return;
  if (sym->sym_kind == kSymTag) {
    sym->shadow_next = e->tag_syms;
    e->tag_syms = sym;
  } else if (local && sym->decl_level != 0) {
    sym->shadow_next = e->local_syms;
    e->local_syms = sym;
  } else {
    sym->shadow_next = e->global_sym;
    e->global_sym = sym;
    e->last_global = sym;
  }
}

namespace {
void add_to(ScopeRec* scope, SymbolRec* sym) {
  SymbolRec*& list = sym->sym_kind == kSymTag ? scope->tags : scope->syms;
  // New symbols go in front, so a scope's list runs from the last declaration to the first.
  sym->scope_next = list;
  list = sym;
}

// Under -g a declaration inside a function body is kept in the
// statement list for the debug information.
void declaration_node(ScopeState& s, SymbolRec* sym) {
  TreeState* ts = s.trees;
  if (!s.debug_info || !ts || !ts->stmts.in_function) return;
  if (sym->sym_kind == kSymEnumerator || sym->sym_kind == kSymMember) return;
  TreeNode* n = node_make1(*ts, kNodeDeclaration, nullptr, sym);
  stmt_set_position(n, sym->decl_file, sym->decl_line);
  stmt_append(*ts, n);
  sym->sflags |= kSymDeclNode;
}
}  // namespace

void sym_declare_here(ScopeState& s, SymbolRec* sym) {
  sym_bind(sym, true);
  add_to(s.current, sym);
  declaration_node(s, sym);
}

void sym_declare_global(ScopeState& s, SymbolRec* sym) {
  sym_bind(sym, false);
  // Listed in the file scope whatever scope is current, which lets scope_close move a block's
  // extern out while that block is still open.
  add_to(s.file, sym);
  declaration_node(s, sym);
}

// Same binding as sym_declare_here, but no declaration node goes into the statement list.
void sym_declare_local(ScopeState& s, SymbolRec* sym) {
  sym_bind(sym, true);
  add_to(s.current, sym);
}

void previous_declaration_note(ScopeState& s, const SymbolRec* old) {
  Diagnostics& d = *s.diag;
  // For a builtin the note gives its type instead of a position. Without a type hook that is just
  // the name of the type's kind, or empty when there is no type.
  if (old->sflags & kSymBuiltin) {
    const std::string type = s.hooks.type_text ? s.hooks.type_text(s.hooks.context, old->type)
                             : old->type                 ? type_kind_name(old->type->kind)
                                                         : "";
    d.info(m::kBuiltinSymbol, d.lookup(m::kBuiltinSymbol, catalogue_text(m::kBuiltinSymbol)), {sym_name(d, old), type});
  } else if (s.previous_note) {
    d.info(m::kPreviousDeclaration, d.lookup(m::kPreviousDeclaration, catalogue_text(m::kPreviousDeclaration)),
           {sym_name(d, old), old->decl_file ? old->decl_file : "", static_cast<int64_t>(old->decl_line)});
  }
}

// Warns and does nothing else: neither symbol is changed, and the caller binds the new one
// whatever was found.
void redeclaration_check(ScopeState& s, const SymbolRec* old, const SymbolRec* sym) {
  Diagnostics& d = *s.diag;
  const AtPosition at(d.state(), sym->decl_file, sym->decl_line);
  if (old->sym_kind == sym->sym_kind) {
    if (old->sclass == kScExtern && sym->sclass == kScStatic) {
      d.warning(m::kLinkageConflict, d.lookup(m::kLinkageConflict, catalogue_text(m::kLinkageConflict)),
                {sym_name(d, sym)});
      previous_declaration_note(s, old);
    }
    if (s.hooks.redeclared_types) s.hooks.redeclared_types(s.hooks.context, old, sym);
  } else {
    d.warning(m::kDifferentSymbolTypes, d.lookup(m::kDifferentSymbolTypes, catalogue_text(m::kDifferentSymbolTypes)),
              {sym_kind_name(d, old->sym_kind), sym_kind_name(d, sym->sym_kind)});
    previous_declaration_note(s, old);
  }
}

void sym_enter_global(ScopeState& s, SymbolRec* sym) {
  IdentRec* e = sym->ident;
  if (!e) return;
  // Checked before the new symbol is put in front, while global_sym still names the earlier one.
  // Unlike sym_declare_global, this does not add the symbol to the file scope's list.
  if (const SymbolRec* old = e->global_sym) redeclaration_check(s, old, sym);
  sym->shadow_next = e->global_sym;
  e->global_sym = sym;
  e->last_global = sym;
}

// A local binding hides the file-scope one. The result is null when the name has neither, and tags
// are not considered.
SymbolRec* ident_visible(const IdentRec* e) { return e->local_syms ? e->local_syms : e->global_sym; }

const char* sym_kind_name(const Diagnostics& diag, unsigned kind) {
  if (kind >= std::size(kSymKindTexts)) return "unknown";
  return diag.lookup(kSymKindTexts[kind].key, kSymKindTexts[kind].text);
}

std::string sym_name(const Diagnostics& diag, const SymbolRec* sym) {
  return ident_text(diag, sym ? sym->ident : nullptr);
}

std::string ident_text(const Diagnostics& diag, const IdentRec* entry) {
  // A symbol without an identifier, or no symbol at all, gets the catalogue's text for anonymous,
  // so messages can pass either.
  if (!entry || !entry->name) return diag.lookup(m::kAnonymous, catalogue_text(m::kAnonymous));
  return entry->name->text();
}

const char* scope_name(const Diagnostics& diag, unsigned code) {
  if (code >= std::size(kScopeNameKeys)) return "";
  return diag.lookup(kScopeNameKeys[code], catalogue_text(kScopeNameKeys[code]));
}

}  // namespace cc
