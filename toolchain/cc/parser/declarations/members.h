// Struct and union members: the checks of each member declarator and
// bit-field, and the layout that gives members their offsets and the
// tag its size and alignment.
//
// A complete struct or union's tag symbol (the type's `upper`) has its
// members from `first_member` through `member_next` in declaration order,
// the total size constant in `size` and the alignment in `tag->type->align`;
// each member has its byte offset constant in `offset`, its type's size in
// `size`, the padding behind it in `pad`, and a bit-field `kSymBitfield`,
// its width in `bf_width`, its bit position in `bf_offset` and its
// effective type in `bf_type`.
#pragma once

#include <cstdint>
#include <vector>

#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

struct FrontRun;
struct DeclSpecRec;

// A tag's flags: some member, at any depth, is const or volatile; the
// body is being read (a nested body of the same tag is a redefinition).
inline constexpr uint32_t kSymConstMember = 1u << 18, kSymVolatileMember = 1u << 19, kSymBodyOpen = 1u << 20;

// One struct, union or enum body being read: its tag (nullptr when the
// declaration failed) and, for a struct or union, the members that
// survived their checks so far.
struct BodyFrame {
  SymbolRec* tag;
  SymbolRec* first;
  SymbolRec* last;
};

struct MemberState {
  // Bodies nest through member declarations and through the constant
  // expressions of enumerators and bit-field widths.
  std::vector<BodyFrame> bodies;
  // The diagnostic switch of the assumed-signedness warning of plain
  // bit-fields; no option sets it.
  bool sign_warning = false;
  // Tags declared or given a body so far, and the count at the start of
  // each specifier-qualifier list being read: a type name whose list
  // declared one is told of it.
  uint32_t tags_declared = 0;
  std::vector<uint32_t> list_marks;
};

// nullptr when the member was dropped.
SymbolRec* member_enter(FrontRun& run, SymbolRec* sym);
// The member, or the error node's stand-in nullptr after a message.
SymbolRec* bitfield_check(FrontRun& run, TreeNode* width, SymbolRec* member, bool unnamed);
// The member symbol of one member declarator, or nullptr when none is made.
SymbolRec* declare_member(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator);
long struct_layout(FrontRun& run, SymbolRec* tag);
long union_layout(FrontRun& run, SymbolRec* tag);
TypeRec* strip_quals(FrontRun& run, TypeRec* type, uint32_t bits);

// The tag declarations behind the grammar's entries. kind: the type kind
// (struct, union, enum); ident nullptr for an anonymous tag.
DeclSpecRec* tag_lookup(FrontRun& run, unsigned kind, IdentRec* ident, bool body);
// `struct s;` alone in a block, s an outer tag: in modes A and C a new
// incomplete tag of the block hides the outer one (modes S and T keep
// referring to it).
void block_tag_declaration(FrontRun& run, DeclSpecRec* spec);
DeclSpecRec* tag_new(FrontRun& run, unsigned scope_code, uint32_t spec_bits, unsigned kind, IdentRec* ident, bool body);
// The innermost body being read, nullptr outside every body.
BodyFrame* body_open(FrontRun& run);
// Ends the body of the specifier's tag (or of the failed declaration).
BodyFrame body_close(FrontRun& run, const DeclSpecRec* spec);
// failed: the body ended in a syntax error, already reported.
DeclSpecRec* struct_finish(FrontRun& run, DeclSpecRec* spec, bool failed);

}  // namespace cc
