// Struct, union and enum tags: finding the visible tag of a name or
// declaring a new one, and finishing a struct or union body.
#include <unordered_set>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarator_shared.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

uint32_t spec_bits_of(unsigned kind) {
  switch (kind) {
    case kTyStruct: return kSpecStruct;
    case kTyUnion: return kSpecUnion;
    default: return 0x800;
  }
}

// A finished empty struct has no first member, and a body still being read may have none yet, so
// the flags are asked as well.
bool has_body(const SymbolRec* tag) {
  return (tag->sflags & (kSymDefined | kSymBodyOpen)) || tag->first_member;
}

DeclSpecRec* refer_to(FrontRun& run, SymbolRec* tag) {
  DeclSpecRec* spec = spec_new_type(run, spec_bits_of(tag->type->kind));
  spec->stype = tag->type;
  // Marks a mere mention of an existing tag; block_tag_declaration acts only on these. decl_level
  // is the tag's own level, not the current one, which is how an outer tag is told there.
  spec->tag_ref = 1;
  spec->has_decl = 1;
  spec->decl_level = tag->decl_level;
  return spec;
}

// A body is being read from here on: a second one nested inside it is a
// redefinition as much as one after it.
DeclSpecRec* open_body(FrontRun& run, SymbolRec* tag, DeclSpecRec* spec) {
  tag->sflags |= kSymBodyOpen;
  ++run.members.tags_declared;
  // The recorded place moves to the body, away from an earlier forward declaration.
  tag->decl_file = stable_file_name(run);
  tag->decl_line = run.diag.state().line;
  run.members.bodies.push_back({tag, nullptr, nullptr});
  return spec;
}

}  // namespace

DeclSpecRec* tag_new(FrontRun& run, unsigned scope_code, uint32_t spec_bits, unsigned kind, IdentRec* ident,
                     bool body) {
  ScopeState& s = run.scopes;
  SymbolRec made{};
  made.rec_tag = kTagSymbol;
  made.ident = ident;
  made.sym_kind = kSymTag;
  made.decl_level = s.level;
  made.scope_kind = static_cast<uint8_t>(scope_code);
  made.linkage = kLinkNone;
  made.decl_file = stable_file_name(run);
  made.decl_line = run.diag.state().line;
  // Tags outlive the statement that declares them: the copy comes from the
  // pool that is never rewound.
  SymbolRec* tag = sym_copy(s, &made);
  // type_make keys the type on the tag's address, so this needs the pool copy and not made. A new
  // tag thus gets a type of its own even when an outer tag has the same name.
  tag->type = type_make(run.types, kind, 0, tag);
  sym_declare_here(s, tag);
  type_name_node(run, tag);
  ++run.members.tags_declared;
  if (run.recorder) run.recorder->tag_declared(run, tag);
  DeclSpecRec* spec = spec_new_type(run, spec_bits);
  spec->stype = tag->type;
  spec->has_decl = 1;
  spec->decl_level = tag->decl_level;
  return body ? open_body(run, tag, spec) : spec;
}

// A tag of the same level must match in kind and can take one body. An outer tag serves only a
// mention of the same kind: with struct S at file scope, struct S *p in a block refers to it,
// while struct S {...} or union S there declares a new tag.
DeclSpecRec* tag_lookup(FrontRun& run, unsigned kind, IdentRec* ident, bool body) {
  ScopeState& s = run.scopes;
  const unsigned code = current_scope_code(s);
  if (!ident) return tag_new(run, code, spec_bits_of(kind), kind, nullptr, body);
  SymbolRec* old = ident->tag_syms;
  const std::string name = ident_text(run.diag, ident);
  if (old && old->decl_level == s.level) {
    if (old->type->kind != kind) {
      decl_error(run, m::kTagDifferentKind, {name});
      decl_error(run, m::kTagDeclaredAsPreviously, {int64_t{kind}, name, type_text(run, old->type)});
      previous_note(run, old);
      // Without a frame of its own, members after the error would meet the enclosing struct's
      // frame in body_open. The null tag is what body_close looks for when the specifier is an
      // error.
      if (body) run.members.bodies.push_back({nullptr, nullptr, nullptr});
      return spec_error_record(run);
    }
    if (body && has_body(old)) {
      decl_error(run, m::kRedefinition, {sym_kind_name(run.diag, kSymTag), name});
      previous_note(run, old);
      run.members.bodies.push_back({nullptr, nullptr, nullptr});
      return spec_error_record(run);
    }
    DeclSpecRec* spec = refer_to(run, old);
    return body ? open_body(run, old, spec) : spec;
  }
  if (old) {
    if (body || old->type->kind != kind) return tag_new(run, code, spec_bits_of(kind), kind, ident, body);
    return refer_to(run, old);
  }
  if (s.current != s.file && s.current->is_param) {
    decl_warning(run, m::kTagFirstInParameterList, {int64_t{kind}, name});
    if (body && s.level == 1) decl_warning(run, m::kTagInParameterDeclaration, {int64_t{kind}, name});
  }
  return tag_new(run, code, spec_bits_of(kind), kind, ident, body);
}

// Turns a mention of an outer struct or union into a new tag of the same name and kind in the
// current block. With S at level 1 and the block at level 2, 1 < 2 and the tag is made; a tag of
// the block itself, an enum or another language mode leaves the specifier as it was.
void block_tag_declaration(FrontRun& run, DeclSpecRec* spec) {
  ScopeState& s = run.scopes;
  if (spec_is_error(run, spec) || !spec->tag_ref || !spec->stype || s.level < 2 || spec->decl_level >= s.level) return;
  const TypeRec* type = spec->stype;
  if (type->kind != kTyStruct && type->kind != kTyUnion) return;
  if (!language_mode(run, 'A') && !language_mode(run, 'C')) return;
  const auto* outer = static_cast<const SymbolRec*>(type->upper);
  if (!outer || outer->rec_tag != kTagSymbol || !outer->ident) return;
  if (warning_level(run, 2)) decl_warning(run, m::kBlockTypeHides, {type_text(run, type)});
  const DeclSpecRec* made = tag_new(run, current_scope_code(s), spec_bits_of(type->kind), type->kind, outer->ident, false);
  spec->stype = made->stype;
  spec->tag_ref = 0;
  spec->decl_level = made->decl_level;
}

// The frame is an element of the vector, so the pointer must not be kept across the opening of
// another body.
BodyFrame* body_open(FrontRun& run) {
  auto& bodies = run.members.bodies;
  return bodies.empty() ? nullptr : &bodies.back();
}

// Searches from the innermost frame outwards and drops the match with those above it: with A and
// then B open, closing A removes both. Without a match the stack stays as it is and an empty frame
// comes back.
BodyFrame body_close(FrontRun& run, const DeclSpecRec* spec) {
  const SymbolRec* tag = nullptr;
  if (!spec_is_error(run, spec) && spec->stype) tag = static_cast<const SymbolRec*>(spec->stype->upper);
  auto& bodies = run.members.bodies;
  // A body that a syntax error left unfinished is dropped with it.
  for (size_t i = bodies.size(); i-- > 0;)
    if (bodies[i].tag == tag) {
      const BodyFrame frame = bodies[i];
      bodies.resize(i);
      return frame;
    }
  return {};
}

DeclSpecRec* struct_finish(FrontRun& run, DeclSpecRec* spec, bool failed) {
  // Done before the checks, so that an error specifier too takes its frame off the stack.
  const BodyFrame frame = body_close(run, spec);
  if (spec_is_error(run, spec) || !spec->stype) return spec_error_record(run);
  TypeRec* type = spec->stype;
  auto* tag = static_cast<SymbolRec*>(type->upper);
  if (!tag || tag->rec_tag != kTagSymbol || tag != frame.tag) return spec_error_record(run);
  SymbolRec* members = frame.first;
  tag->sflags = (tag->sflags & ~kSymBodyOpen) | kSymDefined;
  std::unordered_set<const IdentRec*> names;
  for (const SymbolRec* m = members; m; m = m->member_next) {
    if (!m->ident) continue;
    if (!names.insert(m->ident).second) {
      decl_error(run, m::kDuplicateMember, {ident_text(run.diag, m->ident), type_text(run, type)});
      // Dropping the list sends the struct down the path for an empty one, and no layout is tried.
      members = nullptr;
      break;
    }
  }
  if (!members) {
    if (!failed) decl_error(run, m::kZeroSizeStructure);
    // Complete all the same, with nothing in it, so that its uses do not
    // report it again as incomplete.
    tag->first_member = nullptr;
    tag->size = int_const(run.ir, run.types.t_uint->ir_kind, 0, 0);
    tag->type->align = 1;
    return spec;
  }
  // The layout functions are handed the tag and not the list, so the members have to hang on it
  // first.
  tag->first_member = members;
  const long size = type->kind == kTyUnion ? union_layout(run, tag) : struct_layout(run, tag);
  if (size == 0) decl_error(run, m::kStructSizeZero, {type_text(run, type)});
  return spec;
}

}  // namespace cc
