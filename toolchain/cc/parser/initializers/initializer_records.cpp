// Finishing an item list: the IR constants and address records that the
// later phases emit as data, and the initialiser entries (icd) made of
// them.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/initializers/initializer_context.h"
#include "toolchain/cc/parser/initializers/initializers.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Turns the tree nodes left in an item list into constants and address records, and chains one icd
// per item from the finished list. finish_items rewrites the items in place and passes over values
// that are no longer nodes, so finish_initializer and initializer_list_records may both run on the
// same list.
constexpr uint32_t kErrItemValue = 1169001;

// A node keeps its tag where an IR record keeps its kind.
bool is_node(const void* value) { return static_cast<const TreeNode*>(value)->rec_tag == kTagTree; }

// The characters go into a variable of their own, and the address record then points at that
// variable as it would at a declared one.
IrRecord* string_object(FrontRun& run, TreeNode* string) {
  IcdRec* data = make_icd(run.ir, 1, static_cast<IrRecord*>(string->first));
  IrRecord* var = reinterpret_cast<IrRecord*>(literal_var(run, data, string->type, run.sw[Named::kWritableString] != 0));
  return var;
}

IrRecord* address_record(FrontRun& run, SymbolRec* sym, TreeNode* address) {
  auto* base = static_cast<TreeNode*>(address->first);
  IrRecord* target = nullptr;
  // The warnings below are given at the symbol's declaration, not at the line the parser has
  // reached by now.
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  if (base->node_kind == kNodeStringConst) {
    if (warning_level(run, 6))
      run.diag.warning_of(m::kInitStringAddress, {int{kCtxInitialization}, sym_name(run.diag, sym)});
    target = string_object(run, base);
  } else if (SymbolRec* s = node_symbol(base)) {
    if (s->sclass == kScStatic && sym->sclass != kScStatic && warning_level(run, 3))
      run.diag.warning_of(m::kInitStaticAddress,
                          {int{kCtxInitialization}, sym_name(run.diag, s), sym_name(run.diag, sym)});
    target = symbol_operand(run, s);
  } else {
    ir_internal_error(run.ir, kErrItemValue);
  }
  const TreeNode* offset = address->second;
  // An address without an offset node, or with an empty one, is the start of its target.
  const int64_t bytes = offset && offset->first ? const_int_value(static_cast<const CntRec*>(offset->first)) : 0;
  const unsigned kind = address->type ? address->type->ir_kind : unsigned{kDkU2};
  return reinterpret_cast<IrRecord*>(make_adc(run.ir, kind, target, static_cast<int32_t>(bytes)));
}

InitItem* items_of(SymbolRec* sym) {
  if (!sym || sym->sym_kind != kSymObject || !sym->init) return nullptr;
  auto* list = static_cast<InitItem*>(sym->init);
  // The tag of the first record decides whether init holds an item list; with another tag there is
  // nothing to finish.
  return list->rec_tag == kTagInitItem ? list : nullptr;
}

}  // namespace

void finish_items(FrontRun& run, SymbolRec* sym, InitItem* list) {
  for (InitItem* item = list; item; item = item->next) {
    // Zero fill is appended as an IR constant from the start and needs no change here.
    if (!item->value || !is_node(item->value)) continue;
    auto* n = static_cast<TreeNode*>(item->value);
    switch (n->node_kind) {
      case kNodeIntConst:
      case kNodeFloatConst:
      case kNodeStringConst:
        if (!n->first) ir_internal_error(run.ir, kErrItemValue);
        item->value = n->first;
        break;
      case kNodeAddressConst: item->value = address_record(run, sym, n); break;
      default: ir_internal_error(run.ir, kErrItemValue);
    }
  }
}

IcdRec* initializer_list_records(FrontRun& run, SymbolRec* sym, InitItem* list) {
  finish_items(run, sym, list);
  IcdRec* head = nullptr;
  IcdRec* tail = nullptr;
  for (InitItem* item = list; item; item = item->next) {
    // The count repeats the value: zero_fill(6) left one zero char with count 6, which becomes a
    // single icd of count 6. A string has count 1, because its one constant holds all the
    // characters.
    const auto count = static_cast<uint32_t>(item->count ? const_int_value(item->count) : 1);
    IcdRec* icd = make_icd(run.ir, count, static_cast<IrRecord*>(item->value));
    if (tail)
      tail->h.link = &icd->h;
    else
      head = icd;
    tail = icd;
  }
  return head;
}

void finish_initializer(FrontRun& run, SymbolRec* sym) {
  if (InitItem* list = items_of(sym)) finish_items(run, sym, list);
}

IcdRec* initializer_records(FrontRun& run, SymbolRec* sym) {
  InitItem* list = items_of(sym);
  return list ? initializer_list_records(run, sym, list) : nullptr;
}

}  // namespace cc
