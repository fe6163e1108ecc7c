// The type descriptors of C types under the alignment policies, and the
// list of typedef names and tags the code generator writes debug types
// for.
#include <cstring>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

TedRec* ir_type(FrontRun& run, const TypeRec* type, unsigned policy) {
  // Arrays and functions stand for their element and return types; the
  // chain is as long as the declarator, so it is walked, not recursed.
  while (type && (type->kind == kTyArray || type->kind == kTyFunction)) type = type->base;
  unsigned kind = type ? type->ir_kind : unsigned{kDkI2};
  if (!type || type->kind == kTyEnum || type->kind == kTyVoid || type->kind == kTyVoid2 || type->kind == kTyError ||
      kind == kDkNone)
    kind = run.types.t_int->ir_kind;
  if (type && (type->kind == kTyStruct || type->kind == kTyUnion || type->kind == kTyClass)) {
    const auto* tag = static_cast<const SymbolRec*>(type->upper);
    CntRec* size = tag ? tag->size : nullptr;
    const uint8_t align = tag && tag->type ? tag->type->align : 1;
    return ted_by_policy(run.ir, policy, kind, size, align);
  }
  return ted_by_policy(run.ir, policy, kind, nullptr, 0);
}

namespace {

TypeName* new_type_name(FrontRun& run, const SymbolRec* sym) {
  auto* node = static_cast<TypeName*>(perm_zalloc_host(run.pools, sizeof(TypeName)));
  node->kind = kKindTypeName;
  node->tag = sym->sym_kind == kSymTag;
  if (sym->ident && sym->ident->name) {
    // The code generator reads the list after the front end's pools are
    // gone: the name is kept with the node.
    const uint32_t length = sym->ident->name->length;
    auto* name = static_cast<char*>(perm_alloc_host(run.pools, length + 1u));
    std::memcpy(name, sym->ident->name->text(), length);
    name[length] = '\0';
    node->name = name;
  }
  node->type = sym->type;
  return node;
}

}  // namespace

void type_name_node(FrontRun& run, const SymbolRec* sym) {
  if (!sym || (sym->decl_level != 0 && (sym->scope_kind != kScopeParam || !run.profile.parameter_type_names))) return;
  IrRecordState& r = run.records;
  TypeName* node = new_type_name(run, sym);
  if (r.type_names_tail)
    r.type_names_tail->next = node;
  else
    r.type_names = node;
  r.type_names_tail = node;
}

TypeName* typedef_tag_list(const FrontRun& run) { return run.records.type_names; }

IrRecord* type_name_record(FrontRun& run, const SymbolRec* sym) {
  if (!sym || (sym->sym_kind != kSymTag && sym->sym_kind != kSymTypeName)) return nullptr;
  return reinterpret_cast<IrRecord*>(new_type_name(run, sym));
}

}  // namespace cc
