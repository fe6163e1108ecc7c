// Arrays: the element walk, the string literal that fills a character
// array, and the dimension an unbounded array takes from its initializer.
#include <algorithm>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/initializers/initializer_context.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Objects are at most 64 KiB, as the declarators check.
constexpr long kLargestObject = 0xffff;

TreeNode* dimension_node(FrontRun& run, long count) {
  TypeRec* type = count < 0x8000 ? run.types.t_int : run.types.integer[kTyLong];
  TreeNode* n = node_alloc_perm(run.trees, kNodeIntConst);
  n->node_kind = kNodeIntConst;
  n->type = type;
  n->first = int_const(run.ir, type->ir_kind, 0, static_cast<uint32_t>(count));
  return n;
}

// The literal cut to its first n characters.
TreeNode* cut_string(FrontRun& run, const TreeNode* string, long n) {
  const TypeRec* unit = string->type->base;
  const long unit_bytes = unit->bits > 8 ? unit->bits / 8 : 1;
  const auto* data = static_cast<const CntRec*>(string->first);
  CntRec* cut = char_const_new(run.ir, data->chars(), static_cast<uint32_t>(n * unit_bytes));
  TypeRec* type = type_make(run.types, kTyArray, 0, dimension_node(run, n));
  type->base = string->type->base;
  TreeNode* node = node_copy(run.trees, string);
  node->first = cut;
  node->type = type;
  return node;
}

long string_length(const TreeNode* string) {
  const CntRec* dim = array_dimension(string->type);
  return dim ? static_cast<long>(const_int_value(dim)) : 0;
}

// The string item; the count of elements it stands for.
long init_string(Initializing& in, TreeNode* string, bool bounded, long n) {
  const long length = string_length(string);
  bool cut = false;
  if (bounded && length == n + 1) {
    cut = true;
  } else if (bounded && length > n + 1) {
    const bool wide = string->type->base->bits > 8;
    if (!check_expr(in.run, {.site = ExprSite::kStringTooLong, .written = static_cast<unsigned>(length), .symbol = in.sym}))
      in.warning(m::kInitStringTooLong, {in.run.diag.text(wide ? m::kWordWideString : m::kWordString),
                                         static_cast<int64_t>(length), in.name()});
    cut = true;
  }
  in.item_append(cut ? cut_string(in.run, string, n) : string, 1);
  return cut ? n : length;
}

// The array without a dimension takes the number of its elements.
void set_dimension(Initializing& in, TypeRec* type, long element_size, long& count) {
  FrontRun& run = in.run;
  if (const long most = run.profile.open_array_elements; most > 0) {
    count = std::min(count, most);
  } else if (element_size > 0 && count > kLargestObject / element_size && !run.profile.array_sizes_unchecked) {
    const AtPosition at(run.diag.state(), in.sym->decl_file, in.sym->decl_line);
    run.diag.error_of(m::kArrayTooLarge);
    count = kLargestObject / element_size;
  }
  TreeNode* bound = dimension_node(run, count);
  if (CntRec* checked = array_bound(run, bound)) bound->first = checked;
  type->upper = bound;
}

}  // namespace

TreeNode* init_array(Initializing& in, TypeRec* type, TreeNode* elems) {
  FrontRun& run = in.run;
  const ElementChain e = open_elements(in, elems);
  TreeNode* chain = e.chain;
  TreeNode* const after = e.after;
  const bool braced = e.braced;
  const bool inner_chain = e.inner;  // the walk consumes the caller's chain
  if (!e.opened) {
    if (elems->node_kind != kNodeStringConst) {
      in.error(m::kInitInvalidForArray, {in.name()});
      in.failed = true;
      return nullptr;
    }
    chain = node_make1(run.trees, kNodeInitializer, elems->type, elems);
    const DiagState& d = run.diag.state();
    stmt_set_position(chain, stable_file_name(run), d.line);
  }
  TypeRec* element = type->base;
  if (!element || element->kind == kTyError) return nullptr;
  if (element->kind == kTyArray) {
    if (!element->upper) {
      in.error(m::kInitNullDimension, {in.name()});
      in.failed = true;
      return nullptr;
    }
    if (!array_dimension(element)) {
      in.error(m::kInitVariableDimension, {in.name()});
      in.failed = true;
      return nullptr;
    }
  }
  const bool bounded = type->upper != nullptr;
  // Only the declared object's own array (a copy) may take its dimension
  // from the list; a member's type is shared by every object of the tag.
  if (!bounded && type != in.sym->type) {
    in.error(m::kInitNullDimension, {in.name()});
    in.failed = true;
    return nullptr;
  }
  long n = 0;
  if (bounded) {
    const CntRec* dim = array_dimension(type);
    if (!dim) {
      in.warning(m::kInitDimensionVariable);
      in.failed = true;
      return nullptr;
    }
    n = static_cast<long>(static_cast<uint32_t>(const_int_value(dim)));
  }
  // Asked only where an element count falls short or sets the dimension:
  // every level of a deeply nested array asking it would walk all the
  // levels below it again.
  const auto element_size = [&] { return type_size(run, element); };
  long count = 0;
  const long most = run.profile.open_array_elements;
  TreeNode* first = chain ? static_cast<TreeNode*>(chain->first) : nullptr;
  TreeNode* string_item = nullptr;
  if (first && string_matches(run, element, first)) {
    element_value(in, chain);
    count = init_string(in, first, bounded, n);
    string_item = first;
    chain = chain->second;
  } else {
    while (chain && (bounded ? count < n : most <= 0 || count < most)) {
      TreeNode* rest = init_object(in, nullptr, nullptr, element, chain);
      // An element that takes nothing (one of no size) would take nothing
      // for ever: what is left is more than the array can hold.
      if (rest == chain) break;
      chain = rest;
      ++count;
    }
  }
  if (braced && chain && !in.failed) {
    in.error(m::kInitTooManyForArray, {in.name()});
    in.failed = true;
    // Full at its limit, the array is no incomplete one besides.
    if (!bounded && most > 0) set_dimension(in, type, element_size(), count);
    return nullptr;
  }
  if (bounded) {
    const long rest = count < n ? (n - count) * element_size() : 0;
    if (rest > 0) {
      in.zero_fill(rest);
      in.uninitialized = true;
    }
  } else {
    const long taken = count;
    set_dimension(in, type, element_size(), count);
    // A literal longer than any object keeps what the array can hold.
    if (count < taken && string_item && in.tail) in.tail->value = cut_string(run, string_item, count);
  }
  return inner_chain ? chain : after;
}

}  // namespace cc
