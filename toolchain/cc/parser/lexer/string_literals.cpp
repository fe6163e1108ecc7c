// String literals: the array node of one literal, equal literals shared
// under Fmergestring, and adjacent literals concatenated.
#include <algorithm>
#include <cstring>
#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/call_messages.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/lexer/lexer_input.h"
#include "toolchain/cc/parser/lexer/tokens.h"

namespace cc {

namespace {

// The dimension outlives the temporary pool with the type that holds it.
TypeRec* literal_type(FrontRun& run, size_t count, TypeRec* element) {
  TypeRec* dimension_type = count <= 0x7fff ? run.types.t_int : run.types.integer[kTyLong];
  TreeNode* dimension = node_alloc_perm(run.trees, kNodeIntConst);
  dimension->node_kind = kNodeIntConst;
  dimension->type = dimension_type;
  dimension->first = int_const(run.ir, dimension_type->ir_kind, 0, static_cast<uint32_t>(count));
  TypeRec* array = type_make(run.types, kTyArray, 0, dimension);
  array->base = element;
  return array;
}

unsigned bucket_of(const CntRec* c) {
  return static_cast<unsigned>(reinterpret_cast<uintptr_t>(c) / alignof(CntRec) % CallState::kMergeBuckets);
}

size_t element_size(const TypeRec* element) { return std::max<size_t>(1, element->bits / 8); }

const CntRec* literal_data(const TreeNode* n) { return static_cast<const CntRec*>(n->first); }

// Whether another literal may follow the one just joined: the parser's
// lookahead when it holds one, else the next characters. An `L' may start
// a wide literal or a name; it counts as a literal, which at worst leaves
// one concatenation unshared.
bool more_pieces_may_follow(FrontRun& run) {
  if (run.lex.held_token >= 0) return run.lex.held_token == kTokString;
  for (int c = lex_peek(run);; c = lex_peek(run)) {
    if (c != '\n' && !is_blank(c)) return c == '"' || c == 'L';
    lex_take(run);
  }
}

}  // namespace

TreeNode* string_literal(FrontRun& run, const char* bytes, size_t length, size_t count, TypeRec* element) {
  const auto stored = static_cast<uint32_t>(length);
  if (!call_msg::merge_strings(run)) {
    // Each literal is its own object.
    CntRec* data = char_const_new(run.ir, bytes, stored);
    return node_make1(run.trees, kNodeStringConst, literal_type(run, count, element), data);
  }
  CntRec* data = char_const(run.ir, bytes, stored);
  TreeNode*& chain = run.calls.merged[bucket_of(data)];
  for (TreeNode* n = chain; n; n = n->next) {
    if (n->first == data && n->type->base == element) {
      TreeNode* copy = node_copy_perm(run.trees, n);
      copy->next = nullptr;
      return copy;
    }
  }
  TreeNode* n = node_alloc_perm(run.trees, kNodeStringConst);
  n->node_kind = kNodeStringConst;
  n->type = literal_type(run, count, element);
  n->first = data;
  n->next = chain;
  chain = n;
  // The data variable of a merged literal is made with it once the
  // lowering that places string data is written.
  TreeNode* copy = node_copy_perm(run.trees, n);
  copy->next = nullptr;
  return copy;
}

TreeNode* concatenate_strings(FrontRun& run, TreeNode* first, TreeNode* second) {
  TreeNode* error = run.trees.error;
  if (!first || !second || first == error || second == error) return error;
  TypeRec* element = first->type->base;
  if (element != second->type->base) {
    run.diag.error_of(m::kConcatenateWide);
    return error;
  }
  const size_t unit = element_size(element);
  const CntRec* a = literal_data(first);
  const CntRec* b = literal_data(second);
  const size_t kept = a->w[0] >= unit ? a->w[0] - unit : 0;
  const size_t total = kept + b->w[0];
  CallState::Growing& g = run.calls.growing;
  // A run of adjacent literals grows the previous result in place, so
  // that many short pieces cost their total length and not its square;
  // equal literals are merged once the run is whole.
  const bool last_piece = call_msg::merge_strings(run) && !more_pieces_may_follow(run);
  if (!last_piece && first == g.node && total <= g.capacity) {
    auto* data = static_cast<CntRec*>(first->first);
    std::memcpy(data->chars() + kept, b->chars(), b->w[0]);
    data->w[0] = static_cast<uint32_t>(total);
    first->type = literal_type(run, total / unit, element);
    return first;
  }
  std::string bytes(reinterpret_cast<const char*>(a->chars()), kept);
  bytes.append(reinterpret_cast<const char*>(b->chars()), b->w[0]);
  if (last_piece) return string_literal(run, bytes.data(), bytes.size(), total / unit, element);
  const size_t capacity = std::max<size_t>(2 * total, 64);
  bytes.resize(capacity, '\0');
  CntRec* data = char_const_new(run.ir, bytes.data(), static_cast<uint32_t>(capacity));
  data->w[0] = static_cast<uint32_t>(total);
  g.node = node_make1(run.trees, kNodeStringConst, literal_type(run, total / unit, element), data);
  g.capacity = capacity;
  return g.node;
}

}  // namespace cc
