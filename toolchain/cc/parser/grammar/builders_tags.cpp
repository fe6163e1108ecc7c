// The grammar's entries for struct, union and enum specifiers, members,
// bit-fields and enumerators. The members of a body gather in its frame
// (members.h), whatever the grammar passes on as the list's value.
#include "toolchain/cc/parser/grammar/builders.h"

#include "toolchain/cc/parser/declarations/declarator_shared.h"
#include "toolchain/cc/parser/declarations/enumerators.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The enum rules have no keyword value to hand over and pass 0, so 0 means enum here. A value that
// is not listed counts as a struct.
unsigned tag_kind(intptr_t keyword) {
  switch (keyword) {
    case kSpecStruct: return kTyStruct;
    case kSpecUnion: return kTyUnion;
    case 0: return kTyEnum;
    default: return kTyStruct;
  }
}

}  // namespace

DeclSpecRec* tag_reference(FrontRun& run, intptr_t kind, IdentRec* tag, bool body) {
  if (tag_kind(kind) == kTyEnum) check_expr(run, {.site = ExprSite::kEnumSpecifier});
  return tag_lookup(run, tag_kind(kind), tag, body);
}

// The list's value carries one fact, whether it was in error; the members themselves come from the
// body's frame.
DeclSpecRec* struct_complete(FrontRun& run, DeclSpecRec* tag, TreeNode* members) {
  return struct_finish(run, tag, members == run.trees.error);
}

// The frame is closed before the error test, so that a tag in error does not leave its body open
// for the members that follow.
DeclSpecRec* enum_complete(FrontRun& run, DeclSpecRec* tag, TreeNode*) {
  const BodyFrame frame = body_close(run, tag);
  if (spec_is_error(run, tag) || !frame.tag) return spec_error_record(run);
  // One assignment ends the open state and marks the tag as defined, leaving its other flags as
  // they were.
  frame.tag->sflags = (frame.tag->sflags & ~kSymBodyOpen) | kSymDefined;
  // The recorder lists the enumerators too.
  if (run.scopes.debug_info || run.recorder) frame.tag->first_member = frame.first;
  if (run.recorder) run.recorder->enumerators_declared(run, frame.tag, frame.first);
  return tag;
}

// Either the error node or the neutral node goes on, which is what struct_complete compares.
TreeNode* member_list_finish(FrontRun& run, TreeNode* members) {
  return members == run.trees.error ? members : run.trees.nop;
}

TreeNode* member_list_append(FrontRun& run, TreeNode*, TreeNode*) { return run.trees.nop; }

// A member is linked at the end of the frame's chain, which keeps the order of declaration. With
// `int a; int b;`, a becomes first and last, then a's member_next is b and last moves to b. A
// failed declaration leaves the chain untouched.
TreeNode* member_declare(FrontRun& run, DeclSpecRec* spec, TreeNode* declarator) {
  SymbolRec* member = declare_member(run, spec, declarator);
  BodyFrame* frame = body_open(run);
  if (member && frame) {
    if (frame->last)
      frame->last->member_next = member;
    else
      frame->first = member;
    frame->last = member;
  }
  return run.trees.nop;
}

TreeNode* member_append(FrontRun& run, TreeNode*, TreeNode*) { return run.trees.nop; }

// The member gets a symbol without a name, so that the width has a place to be kept.
TreeNode* bitfield_unnamed(FrontRun& run, TreeNode* width) {
  TreeNode* declarator = declarator_ident(run, nullptr);
  static_cast<SymbolRec*>(declarator->first)->bf_expr = width ? width : run.trees.error;
  return declarator;
}

TreeNode* bitfield_declarator(FrontRun& run, TreeNode* declarator, TreeNode* width) {
  // A missing width is stored as the error node, so bf_expr is not left null. A declarator without
  // a symbol, such as one in error, passes on unchanged.
  if (SymbolRec* sym = declarator_symbol(run, declarator)) sym->bf_expr = width ? width : run.trees.error;
  return declarator;
}

TreeNode* enumerator_declare(FrontRun& run, IdentRec* name, TreeNode* value) {
  return enumerator_make(run, name, value);
}

TreeNode* enumerator_chain(FrontRun& run, TreeNode* list, TreeNode* enumerator) {
  return enumerator_next(run, list, enumerator);
}

}  // namespace cc
