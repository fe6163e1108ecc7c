// The entry of an initializer, its working state and the scalar element.
#include "toolchain/cc/parser/initializers/initializers.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/assignments.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/initializers/initializer_context.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

// Carries one initializer from init_symbol, which sets up the shared state, through init_object,
// which recurses by type into arrays, structs and scalars, to the item list kept in the symbol.
// The array and struct walks take elements from the front of a chain and get back what was not
// used, so nested aggregates can share one chain. A scalar ends as an item, or as bits in the
// accumulator if it fills a bit-field. The diagnostic position follows the elements during the
// walk, and init_symbol puts it back at the end.
Initializing::Initializing(FrontRun& r, SymbolRec* s)
    : run(r), sym(s), pack(r.sw[Named::kPackMember] != 0), big(!pack && r.sw[Named::kBigEndian] != 0) {}

void Initializing::error(uint16_t number, DiagArgs args) {
  // The context goes in front as the first argument of the message, so callers pass only the ones
  // after it.
  args.insert(args.begin(), DiagArg(int{kCtxInitialization}));
  run.diag.error_of(number, args);
}

void Initializing::warning(uint16_t number, DiagArgs args) {
  args.insert(args.begin(), DiagArg(int{kCtxInitialization}));
  run.diag.warning_of(number, args);
}

std::string Initializing::name() const { return sym_name(run.diag, sym); }
std::string Initializing::type_text(const TypeRec* type) const { return cc::type_text(run, type); }

// Items lie in the order of these calls, and that is the order of the data: values, padding and
// flushed bit-fields must be appended as the walk reaches them.
void Initializing::item_append(void* value, CntRec* count) {
  auto* item = static_cast<InitItem*>(perm_zalloc_host(run.pools, sizeof(InitItem)));
  item->rec_tag = kTagInitItem;
  item->count = count;
  item->value = value;
  if (tail)
    tail->next = item;
  else
    head = item;
  tail = item;
}

void Initializing::item_append(void* value, long count) {
  item_append(value, int_const(run.ir, kDkI4, 0, static_cast<uint32_t>(count)));
}

void Initializing::zero_fill(long bytes) {
  // Negative counts are dropped as well, so callers may pass a plain difference of sizes or
  // offsets.
  if (bytes <= 0) return;
  item_append(zero_const(run.ir, run.types.integer[kTyChar]->ir_kind), bytes);
}

// A type whose size cannot be told gives 0, which init_array's multiplication turns into no zero
// fill at all.
long type_size(FrontRun& run, const TypeRec* type) {
  const CntRec* size = size_of(run, type, nullptr, 0, 0);
  return size ? static_cast<long>(const_int_value(size)) : 0;
}

bool is_aggregate_type(const TypeRec* type) {
  return type && (type->kind == kTyArray || type->kind == kTyStruct || type->kind == kTyUnion);
}

bool is_char_kind(const TypeRec* type) {
  return type && (type->kind == kTyChar || type->kind == kTySChar || type->kind == kTyUChar);
}

bool is_bitfield_member(const SymbolRec* member) { return member && (member->sflags & kSymBitfield); }

long member_offset(const SymbolRec* member) {
  return member && member->offset ? static_cast<long>(const_int_value(member->offset)) : 0;
}

bool string_matches(FrontRun& run, const TypeRec* element, const TreeNode* string) {
  if (!element || !string || string->node_kind != kNodeStringConst || !string->type || !string->type->base) return false;
  const TypeRec* unit = string->type->base;
  if (unit->bits <= 8) return is_char_kind(element);
  // A wide literal fills an array of an integral type of its own width.
  return element->tclass == kTcIntegral && !is_char_kind(element) && element->bits == unit->bits &&
         element != run.types.t_error;
}

// The position stays moved after the return, so that messages about the value name its own line.
// An element without a file keeps the current one.
TreeNode* element_value(Initializing& in, TreeNode* elems) {
  DiagState& d = in.run.diag.state();
  if (const char* file = stmt_file(elems)) d.file = file;
  d.line = static_cast<int32_t>(stmt_line(elems));
  return static_cast<TreeNode*>(elems->first);
}

ElementChain open_elements(Initializing& in, TreeNode* elems) {
  ElementChain e;
  e.chain = elems;
  if (elems->node_kind == kNodeInitialBrace) {
    e.opened = e.braced = true;
    e.chain = static_cast<TreeNode*>(elems->first);
  } else if (elems->node_kind == kNodeInitializer) {
    e.opened = true;
    auto* value = static_cast<TreeNode*>(elems->first);
    if (value && value->node_kind == kNodeInitialBrace) {
      element_value(in, elems);
      e.chain = static_cast<TreeNode*>(value->first);
      e.after = elems->second;
      e.braced = true;
    } else {
      // No brace of its own, so the aggregate eats from the caller's chain. For int a[2][2] = {1,
      // 2, 3, 4} the first row takes 1 and 2 and returns the node of 3, where the second row
      // begins.
      e.inner = true;
    }
  }
  return e;
}

namespace {

bool is_error_node(const FrontRun& run, const TreeNode* n) {
  return !n || n == run.trees.error || !n->type || n->type->kind == kTyError;
}

bool is_automatic(const SymbolRec* sym) {
  return sym->scope_kind == kScopeBlock && (sym->sclass == kScNone || sym->sclass == kScAuto || sym->sclass == kScRegister);
}

// The tag symbol is compared, not the type record, so differently qualified copies of one struct
// type still match.
bool same_tag(const TypeRec* a, const TypeRec* b) {
  return a && b && (a->kind == kTyStruct || a->kind == kTyUnion) && a->kind == b->kind && a->upper == b->upper;
}

// One scalar element: its value checked, converted and stored as an
// item, or ORed into the bit-field accumulator.
TreeNode* init_scalar(Initializing& in, SymbolRec* prev, SymbolRec* member, TypeRec* type, TreeNode* elems) {
  FrontRun& run = in.run;
  if (member && is_bitfield_member(member) && !member->ident && member->bf_width == 0) return elems;
  TreeNode* value = elems;
  TreeNode* rest = nullptr;
  if (elems->node_kind == kNodeInitializer) {
    value = element_value(in, elems);
    rest = elems->second;
  }
  // A scalar may stand in one pair of braces: {5} gives 5, {1, 2} has too many elements and {{5}}
  // is nested too deeply. Empty braces leave no value, and the element is passed over without an
  // item.
  if (value && value->node_kind == kNodeInitialBrace) {
    TreeNode* content = static_cast<TreeNode*>(value->first);
    if (content && content->second) {
      in.error(m::kInitTooManyForElement, {in.name()});
      in.failed = true;
      return nullptr;
    }
    value = content ? element_value(in, content) : nullptr;
    if (value && value->node_kind == kNodeInitialBrace) {
      in.error(m::kInitNestedTooDeeply, {in.name()});
      in.failed = true;
      return nullptr;
    }
  }
  // A value in error adds no item and does not set failed; the walk goes on with the next element.
  if (is_error_node(run, value)) return rest;
  // A literal that fills a character array is taken by init_array before it gets here, so this one
  // initializes something else and stands for its address.
  if (value->node_kind == kNodeStringConst) {
    value = string_address(in, value);
  } else {
    // The expression builders folded what they built, and gave its
    // messages: folding is for what the preparation adds.
    TreeNode* prepared = as_value(run, prepare_operand(run, value));
    if (is_error_node(run, prepared)) return rest;
    value = prepared == value ? value : fold_tree(run, prepared);
    if (is_error_node(run, value)) return rest;
  }
  TreeNode* target = node_make1(run.trees, kNodeSymbol, in.sym->type, in.sym);
  if (!check_assignment(run, kStoreInitialization, 0, target, value, type, value->type)) {
    in.failed = true;
    return rest;
  }
  // The range has to be checked before implicit_conversion, which may change the value. A
  // bit-field member goes along because its width can be smaller than its type.
  if (value->node_kind == kNodeIntConst && type->tclass == kTcIntegral)
    check_constant_range(run, kNodeInitializer, type, is_bitfield_member(member) ? member : nullptr, value);
  value = implicit_conversion(run, type, value);
  if (is_error_node(run, value)) return rest;
  // Folding again is for the conversion of a constant alone: the value
  // under it has been folded, and its messages given, once.
  if (is_conversion_kind(value->node_kind) && value->first) {
    const auto* inner = static_cast<const TreeNode*>(value->first);
    if (inner->node_kind == kNodeIntConst || inner->node_kind == kNodeFloatConst) value = fold_tree(run, value);
  }
  if (is_bitfield_member(member)) {
    bitfield_store(in, prev, member, value);
    return rest;
  }
  // Depth 1 is the declared object itself, so int x = f() or a struct copied whole may keep a
  // run-time value in an automatic. Anything deeper is an element of an aggregate and must be an
  // address or a constant.
  const bool automatic = is_automatic(in.sym);
  // The elements of an automatic aggregate are stored from static data.
  if (!automatic || (in.depth > 1 && is_aggregate_type(in.sym->type))) {
    if (!automatic) value = static_value_fold(in, value);
    value = address_constant(in, value);
    if (!value) return rest;
  }
  in.item_append(value, 1);
  return rest;
}

}  // namespace

TreeNode* init_object(Initializing& in, SymbolRec* prev, SymbolRec* member, TypeRec* type, TreeNode* elems) {
  FrontRun& run = in.run;
  if (!elems || !type || type->kind == kTyError) return nullptr;
  // The message is given only if nothing has failed before, so that one initializer does not
  // repeat it.
  if (in.depth >= kInitNestingMost) {
    if (!in.failed) in.error(m::kInitNestedTooDeeply, {in.name()});
    in.failed = true;
    return nullptr;
  }
  // The destructor lowers the depth again on every return out of the switch below.
  struct Level {
    int& depth;
    explicit Level(int& d) : depth(d) { ++depth; }
    ~Level() { --depth; }
  } level(in.depth);
  switch (type->kind) {
    case kTyClass:
    // The chain goes back untouched, which an enclosing array walk takes as its sign to stop.
    case kTyFunction: in.error(m::kInitInvalid, {in.name()}); return elems;
    case kTyArray: return init_array(in, type, elems);
    case kTyVoid:
      in.error(m::kVoidTypeSpecified, {in.name()});
      in.failed = true;
      return nullptr;
    case kTyStruct:
    case kTyUnion: {
      TreeNode* value = elems->node_kind == kNodeInitializer ? static_cast<TreeNode*>(elems->first) : elems;
      if (value && value->node_kind != kNodeInitialBrace && !is_error_node(run, value)) {
        // A value of the same struct or union type fills the whole object at once and goes the way
        // of a scalar, not through the members. It must be the last element of its chain.
        if (same_tag(type, value->type)) {
          if (elems->node_kind == kNodeInitializer && elems->second) {
            in.error(m::kInitInvalidFor, {in.type_text(type), in.name()});
            in.failed = true;
            return nullptr;
          }
          return init_scalar(in, prev, member, type, elems);
        }
        if (elems->node_kind != kNodeInitializer) {
          in.error(m::kInitInvalidStructValue);
          in.failed = true;
          return nullptr;
        }
      }
      return init_struct_union(in, type, elems);
    }
    default: return init_scalar(in, prev, member, type, elems);
  }
}

bool init_symbol(FrontRun& run, SymbolRec* sym, TreeNode* init) {
  if (!sym || !init || init == run.trees.error || !sym->type) return false;
  sym->sflags |= kSymSet;
  DiagState& d = run.diag.state();
  const std::optional<std::string> file = d.file;
  const int32_t line = d.line;
  Initializing in(run, sym);
  if (sym->type->quals & kQualIo) {
    run.diag.warning_of(m::kInitIoObject);
    return false;
  }
  // set_dimension writes the element count into the type, so an unbounded array needs its own
  // copy. With typedef int T[], T a = {1, 2} and T b = {1, 2, 3} get 2 and 3 elements while T
  // stays open.
  if (sym->type->kind == kTyArray && !sym->type->upper) {
    sym->type = type_copy(run.types, sym->type);
    sym->type->typedef_sym = nullptr;
  }
  TypeRec* type = sym->type;
  in.braced = init->node_kind == kNodeInitialBrace;
  // A string for a character array and a struct value of the same type are taken without braces.
  // Any other aggregate gets a warning and is read as if braced: int a[3] = 5 becomes {5}, with
  // zero fill for the last two elements.
  if (!in.braced) {
    const bool string_into_array = type->kind == kTyArray && string_matches(run, type->base, init);
    if (!string_into_array && !same_tag(type, init->type) && is_aggregate_type(type)) {
      in.warning(m::kInitBracesExpected);
      // Wrapped as it stands: the value was folded, and its messages
      // given, when it was read.
      TreeNode* element = node_make1(run.trees, kNodeInitializer, init->type, init);
      stmt_set_position(element, stable_file_name(run), d.line);
      init = node_make1(run.trees, kNodeInitialBrace, nullptr, element);
    }
  }
  init_object(in, nullptr, nullptr, type, init);
  // The items gathered so far are kept even after a failure; only the result tells the caller of
  // it.
  sym->init = in.head;
  // Restored before the last warning, which concerns the whole object and not the element the walk
  // ended on.
  d.file = file;
  d.line = line;
  if (in.uninitialized && warning_level(run, 5)) in.warning(m::kInitDataWithoutValue, {in.name()});
  return !in.failed;
}

}  // namespace cc
