/*
 * Turns the parser's callbacks into database entities, their items, references and package
 * entries. A callback about a symbol typically rejects a null one, finds its entity through
 * entity_of, rewrites the item where a declaration may have added knowledge, and records a
 * reference at the symbol's own or the parser's current position. The entity map is the state they
 * share: redeclarations of a linked name reach one entity, so a later item replaces the earlier
 * one. unit_start has to run before the others, since it begins the database and opens the package
 * text.
 */
#include "analyzer/front/recorder/recorder.h"

#include "analyzer/front/recorder/package_text.h"
#include "analyzer/front/recorder/recording_fault.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/lexer/pragmas.h"

namespace ana {

namespace {

using cc::SymbolRec;
using cc::TypeRec;

std::string_view name_of(const SymbolRec* sym) {
  if (!sym || !sym->ident || !sym->ident->name) return "(anonymous)";
  return {sym->ident->name->text(), sym->ident->name->length};
}

const char* file_or_empty(const char* f) { return f ? f : ""; }

// The type looked through its array levels, for the qualifier tests.
const TypeRec* element_type(const TypeRec* t) {
  while (t && t->kind == cc::kTyArray && t->base) t = t->base;
  return t;
}

// Walks the whole derivation, so a plain pointer to a typedef'd type counts too.
bool typedef_in_derivation(const TypeRec* t) {
  for (; t; t = t->base)
    if (t->typedef_sym) return true;
  return false;
}

bool is_struct(const TypeRec* t) { return t && (t->kind == cc::kTyStruct || t->kind == cc::kTyUnion); }

// The flag sits on the struct's or union's tag, not on its type, so a type without a tag record
// gives 0.
uint32_t member_flags(const TypeRec* t, uint32_t flag) {
  if (!is_struct(t) || !t->upper) return 0;
  return static_cast<const SymbolRec*>(t->upper)->sflags & flag;
}

}  // namespace

void AnalysisRecorder::unit_start(cc::FrontRun& run) {
  db_.begin(current_directory());
  write_basic_type_entries(db_.package(), run.types);
}

AnalysisRecorder::EntityInfo& AnalysisRecorder::entity_of(const SymbolRec* sym) {
  // A name with linkage, or any at file level, is one entity however
  // often it is declared.
  // A block's extern declaration names the file's object even before its
  // linkage is settled.
  const bool shared = sym->ident && (sym->decl_level == 0 || sym->linkage == cc::kLinkExternal ||
                                     sym->linkage == cc::kLinkInternal || sym->sym_kind == cc::kSymFunction ||
                                     sym->sclass == cc::kScExtern);
  // Shared names are keyed by identifier, others by symbol record: two block-level locals named i
  // stay two entities, while a prototype and its definition meet in one.
  EntityInfo& info = entities_[shared ? static_cast<const void*>(sym->ident) : sym];
  if (!info.entity) info.entity = &db_.new_entity();
  // Pointers to elements of an unordered_map survive a rehash, so objects_ may keep the address
  // while entities_ grows.
  if (sym->back_sym) objects_[sym->back_sym] = &info;
  return info;
}

// Numbers count up from 1 in the order functions are first asked for; 0 is left to mean no
// function.
int32_t AnalysisRecorder::context_of(const SymbolRec* function) {
  if (!function) return 0;
  EntityInfo& info = entity_of(function);
  if (!info.context) info.context = ++contexts_;
  return info.context;
}

// Rebuilds the item from its start at each call, so the entity shows what was known at the latest
// one. The flag bytes and the extension depend on the symbol's state at that moment.
void AnalysisRecorder::symbol_item(cc::FrontRun& run, const SymbolRec* sym) {
  Entity& e = *entity_of(sym).entity;
  const TypeRec* t = sym->type;
  const bool function = t && t->kind == cc::kTyFunction;
  // Level 1 is tested first, so a symbol at that level is a parameter whatever its type.
  const uint16_t kind = sym->decl_level == 1 ? kItemParameter : function ? kItemFunction : kItemObject;
  // Qualifiers are read from the element: in const int v[3] the const belongs to the int, not to
  // the array.
  const TypeRec* el = element_type(t);
  const uint16_t q = el ? el->quals : 0;
  uint8_t a = 0, b = 0;
  if (sym->sclass == cc::kScExtern) a |= 0x01;
  if (sym->sclass == cc::kScStatic) a |= 0x02;
  if (q & cc::kQualDirect) a |= 0x04;
  if (t && t->kind == cc::kTyArray) a |= 0x08;
  if (is_struct(t)) a |= 0x10;
  if (q & cc::kQualIo) a |= 0x20;
  if ((q & cc::kQualConst) || member_flags(el, cc::kSymConstMember)) a |= 0x40;
  if (sym->init) a |= 0x80;
  if (q & cc::kQualFar) b |= 0x20;
  if (q & cc::kQualNear) b |= 0x40;
  // Only here is t known to be a function type, and so not null, which makes reading its upper
  // field valid.
  if (kind == kItemFunction) {
    if (sym->sflags & cc::kSymDefined) b |= 0x01;
    if (t->upper) b |= 0x02;
    if (sym->sflags & cc::kSymImplicit) b |= 0x04;
  }
  if (kind == kItemObject) b |= 0x80;
  const std::string_view name = name_of(sym);
  const std::string type = cc::type_text(run, t);
  e.header.rewind();
  e.header.u32(0);  // the record's length, at the end
  e.header.u16(kind);
  e.header.append(&a, 1);
  e.header.append(&b, 1);
  // Both padded lengths precede both strings, so they must be taken from the same name and type
  // that are written below.
  e.header.u32(DbBuffer::padded_length(name.size()));
  e.header.u32(DbBuffer::padded_length(type.size()));
  e.header.string(name);
  e.header.string(type);
  // -1 marks a symbol with no recorded size, which keeps it apart from a size of 0.
  e.value = kind == kItemFunction ? 0 : sym->size ? static_cast<int32_t>(cc::const_int_value(sym->size)) : -1;
  if (kind == kItemObject) {
    const std::string text = cc::decl_text(run, sym);
    uint16_t flags = 0;
    if ((q & cc::kQualVolatile) || member_flags(el, cc::kSymVolatileMember)) flags |= 1;
    if (typedef_in_derivation(t)) flags |= 2;
    e.ext.rewind();
    e.ext.append("E1", 2);
    e.ext.u16(0);
    e.ext.u16(flags);
    e.ext.u16(0);
    e.ext.u32(0);
    e.ext.u32(DbBuffer::padded_length(text.size()));
    e.ext.string(text);
  }
}

void AnalysisRecorder::declared_at_own_position(cc::FrontRun& run, const SymbolRec* sym) {
  symbol_item(run, sym);
  // The position is the symbol's own, since the parser may already stand some lines further on.
  db_.reference(*entity_of(sym).entity, kRefDeclared, file_or_empty(sym->decl_file), sym->decl_line,
                context_of(run.scopes.function));
}

void AnalysisRecorder::declaration(cc::FrontRun& run, SymbolRec* sym) {
  if (!sym || !sym->type) return;
  declared_at_own_position(run, sym);
}

void AnalysisRecorder::object_allocated(cc::FrontRun& run, SymbolRec* sym) {
  // Parameters have theirs with the definition that declares them (the
  // hidden one of an ellipsis none).
  if (sym && sym->type && sym->decl_level != 1) symbol_item(run, sym);
}

void AnalysisRecorder::function_declared(cc::FrontRun& run, SymbolRec* sym) {
  if (!sym || !sym->type || sym->type->kind != cc::kTyFunction) return;
  symbol_item(run, sym);
  std::string text;
  package_files_.reference(cc::stable_file_name(run), db_.cwd(), text);
  put(text, ":", run.diag.state().line, ":*:");
  text += name_of(sym);
  text += ":Fp";
  // Parameters go before the return type, and the order counts: a type is spelled out only where
  // it is first described.
  types_.parameters(run, static_cast<const cc::TreeNode*>(sym->type->upper), text);
  types_.describe(run, sym->type->base, text);
  text += "$";
  append_text(db_.package(), text);
}

void AnalysisRecorder::tag_declared(cc::FrontRun& run, SymbolRec* tag) {
  if (!tag || !tag->type) return;
  ItemKind kind;
  switch (tag->type->kind) {
    case cc::kTyStruct: kind = kItemStructTag; break;
    case cc::kTyUnion: kind = kItemUnionTag; break;
    case cc::kTyEnum: kind = kItemEnumTag; break;
    // recording_fault does not return, so kind is set whenever the entry below is written.
    default: recording_fault();
  }
  db_.type_entry(kind, name_of(tag), cc::stable_file_name(run), run.diag.state().line, cc::type_text(run, tag->type));
}

void AnalysisRecorder::typedef_declared(cc::FrontRun& run, SymbolRec* sym) {
  if (!sym || !sym->type) return;
  // The type the name stands for, every typedef name in it spelled out:
  // the printer's raw-type switch, for this text only.
  uint8_t& raw = run.sw[cc::Named::kRawType];
  // The old value is put back rather than 0, so a run that already prints raw types goes on doing
  // so.
  const uint8_t kept = raw;
  raw = 1;
  const std::string text = cc::type_text(run, sym->type);
  raw = kept;
  db_.type_entry(kItemTypedef, name_of(sym), cc::stable_file_name(run), run.diag.state().line, text);
}

void AnalysisRecorder::enumerators_declared(cc::FrontRun& run, SymbolRec* tag, SymbolRec* first) {
  if (!tag || !tag->type) return;
  // An enumerator's item holds the size of its enum type, not its constant: 32 bits give 4 for
  // each one.
  const int32_t bytes = static_cast<int32_t>(tag->type->bits / 8);
  const std::string type = cc::type_text(run, tag->type);
  for (SymbolRec* e = first; e; e = e->member_next) {
    EntityInfo& info = entity_of(e);
    Entity& ent = *info.entity;
    const std::string_view name = name_of(e);
    ent.header.rewind();
    ent.header.u32(0);
    ent.header.u16(kItemEnumerator);
    // Takes the place of the two flag bytes of symbol_item, so both headers have one layout.
    ent.header.u16(0);
    ent.header.u32(DbBuffer::padded_length(name.size()));
    ent.header.u32(DbBuffer::padded_length(type.size()));
    ent.header.string(name);
    ent.header.string(type);
    ent.value = bytes;
    db_.reference(ent, kRefDeclared, file_or_empty(e->decl_file), e->decl_line, context_of(run.scopes.function));
  }
}

void AnalysisRecorder::address_used(cc::FrontRun& run, const SymbolRec* sym) {
  if (!sym || !sym->ident) return;
  db_.reference(*entity_of(sym).entity, kRefRead, cc::stable_file_name(run), run.diag.state().line,
                context_of(run.scopes.function));
}

// Records a write at the parser's current line, which can differ from the line of the declaration
// when the initializer stands further down.
void AnalysisRecorder::initialized(cc::FrontRun& run, SymbolRec* sym) {
  if (!sym || !sym->type || sym->sym_kind != cc::kSymObject) return;
  db_.reference(*entity_of(sym).entity, kRefWritten, cc::stable_file_name(run), run.diag.state().line,
                context_of(run.scopes.function));
}

void AnalysisRecorder::extern_undefined(cc::FrontRun& run, SymbolRec* sym) {
  // Only the item is refreshed; no reference is recorded for it.
  if (sym && sym->type) symbol_item(run, sym);
}

void AnalysisRecorder::enumerator_used(cc::FrontRun& run, SymbolRec* sym) {
  if (!sym) return;
  db_.reference(*entity_of(sym).entity, kRefRead, cc::stable_file_name(run), run.diag.state().line,
                context_of(run.scopes.function));
}

}  // namespace ana
