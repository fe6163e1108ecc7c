/*
 * Allocates the parser's tree nodes and prints trees, types, declarations and constants as text.
 * Initialisation must run first, since allocation draws on the pools it stores and the dumps
 * compare nodes with the shared error node it makes. The kTreeKinds table drives both halves: its
 * extra count fixes a node's size, and its operand letters tell the dump how to read each untyped
 * operand. Dumping recurses from a node through its operands and back, one indent deeper per
 * level.
 */
#include "toolchain/cc/parser/trees.h"

#include <cstring>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/pools.h"

namespace cc {

namespace {

// Indexed by a constant's data kind, so the order must follow that numbering. The count is
// repeated as the bound 24 in const_dump, and the two must change together.
constexpr const char* kConstKindNames[] = {"none", "i1", "i2", "i4", "i8", "u1", "u2", "u4", "u8", "r4", "r8", "r16",
                                           "c8", "c16", "c32", "l1", "l4", "char", "struct", "nchar", "binary",
                                           "octal", "hex", "union"};
static_assert(sizeof kConstKindNames / sizeof kConstKindNames[0] == 24);

void address(const TreeState& ts, std::FILE* out, const void* p) {
  // Addresses differ from run to run; with them switched off, dumps of the same input can be
  // compared.
  if (!ts.no_addresses) std::fprintf(out, ":$%p:", p);
}

void indent(std::FILE* out, int depth) {
  for (int i = 0; i < depth; ++i) std::fputs("   ", out);
}

// The letter alone decides what `value` is cast to, so a wrong letter in the kind table reads the
// operand as the wrong record. A null operand prints "nil" before any cast, except under the three
// letters that never look at the value.
void operand_dump(const TreeState& ts, std::FILE* out, char letter, int depth, const void* value) {
  std::fputc('\n', out);
  if (!value && letter != '#' && letter != '0' && letter != '-') {
    indent(out, depth);
    std::fputs("nil", out);
    return;
  }
  switch (letter) {
    case '#':
    case '0': break;
    case '-': std::fputs("nil", out); break;
    case '$': indent(out, depth); std::fputs("destination", out); address(ts, out, value); break;
    case 'C':
    // The pointer field itself holds the number here; it is printed and not followed.
    case 'x': indent(out, depth); std::fprintf(out, "0x%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(value))); break;
    case 'b': std::fputs("basicblock", out); break;
    case 'c': indent(out, depth); const_dump(ts, out, static_cast<const CntRec*>(value)); break;
    case 'd': indent(out, depth); decl_dump(ts, out, static_cast<const SymbolRec*>(value), false); break;
    case 'e': tree_dump(ts, out, static_cast<const TreeNode*>(value), depth); break;
    case 'n':
      indent(out, depth);
      std::fprintf(out, "ident:(\"%s\"", static_cast<const IdentRec*>(value)->name->text());
      break;
    case 'f': {
      // The operand is itself a node carrying the three loop clauses, with the condition in its
      // third slot and the increment in its second. An absent clause leaves just its heading.
      const auto* loop = static_cast<const TreeNode*>(value);
      std::fputc('\n', out);
      indent(out, depth);
      std::fputs("forinit:\n", out);
      if (loop->first) tree_dump(ts, out, static_cast<const TreeNode*>(loop->first), depth);
      std::fputc('\n', out);
      indent(out, depth);
      std::fputs("forcondition:\n", out);
      if (loop->third()) tree_dump(ts, out, static_cast<const TreeNode*>(loop->third()), depth);
      std::fputc('\n', out);
      indent(out, depth);
      std::fputs("forincrement:\n", out);
      if (loop->second) tree_dump(ts, out, loop->second, depth);
      break;
    }
    case 'l': indent(out, depth); std::fputs(static_cast<const char*>(value), out); break;
    default: ir_internal_error(*ts.ir, 1144118);
  }
}

}  // namespace

void trees_init(TreeState& ts, Pools& pools, const IrState& ir) {
  ts.pools = &pools;
  ts.ir = &ir;
  // One node stands for every error and is recognised by its address, so it comes from the
  // permanent pool. The kind is set by hand because the allocators use it only for the size.
  ts.error = node_alloc_perm(ts, kNodeError);
  ts.error->node_kind = kNodeError;
}

// The extra words lie directly behind the node. With 8-byte words, a kind with three of them takes
// 24 bytes more than a bare TreeNode. The kind is not checked against the table's length.
size_t node_size(unsigned kind) { return sizeof(TreeNode) + sizeof(uintptr_t) * kTreeKinds[kind].extra; }

// Sets the record tag but not node_kind; until the caller stores the same kind, node_copy and the
// dump would go by the wrong table row.
TreeNode* node_alloc(TreeState& ts, unsigned kind) {
  auto* n = static_cast<TreeNode*>(cur_zalloc_host(*ts.pools, node_size(kind)));
  n->rec_tag = kTagTree;
  return n;
}

TreeNode* node_alloc_perm(TreeState& ts, unsigned kind) {
  const size_t size = node_size(kind);
  auto* n = static_cast<TreeNode*>(perm_zalloc_host(*ts.pools, size));
  n->rec_tag = kTagTree;
  return n;
}

TreeNode* node_copy(TreeState& ts, const TreeNode* node) {
  // The size comes from the node's present kind, so the extra words are copied too. A node
  // relabelled to a kind with more extra words than it was allocated with would be read past its
  // end. The copy is shallow: both nodes share their operands.
  const size_t size = node_size(node->node_kind);
  auto* n = static_cast<TreeNode*>(cur_zalloc_host(*ts.pools, size));
  std::memcpy(static_cast<void*>(n), node, size);
  n->rec_tag = kTagTree;
  return n;
}

// Fills the common fields only; whatever a kind keeps in its extra words is for the caller to
// store afterwards.
TreeNode* node_make(TreeState& ts, unsigned kind, TypeRec* type, void* first, TreeNode* second) {
  TreeNode* n = node_alloc(ts, kind);
  n->node_kind = static_cast<uint8_t>(kind);
  n->type = type;
  n->first = first;
  n->second = second;
  return n;
}

void const_dump(const TreeState& ts, std::FILE* out, const CntRec* c) {
  std::fputs(" cnst", out);
  address(ts, out, c);
  const unsigned k = c->h.data_kind;
  std::fprintf(out, "(%s ", k < 24 ? kConstKindNames[k] : "unknown");
  uint32_t high = 0, low = c->w[0];
  // The 8-byte kinds keep their high word in w[0] and the low word in w[1]; for the others high
  // stays 0, which selects the decimal form below.
  if (k == kDkI8 || k == kDkU8) {
    high = c->w[0];
    low = c->w[1];
  }
  // Hex is used only when the high word is non-zero: words 1 and 2 print as 100000002, while 0 and
  // 2 print as 2.
  if (high)
    std::fprintf(out, "%lx%08lx", static_cast<unsigned long>(high), static_cast<unsigned long>(low));
  else
    std::fprintf(out, "%ld", static_cast<long>(const_int_value(c)));
  std::fputc(')', out);
}

void type_dump(const TreeState& ts, std::FILE* out, const TypeRec* type) {
  if (!type) {
    std::fputs("{nil}", out);
    return;
  }
  if (type->kind == kTyError) {
    std::fputs("{error}", out);
    return;
  }
  address(ts, out, type);
  // Walks from the outermost type down the base chain, printing each level's qualifiers before its
  // kind. The three interrupt-related qualifiers are printed only from the innermost type, the one
  // without a base.
  for (const TypeRec* t = type; t; t = t->base) {
    if (!t->base) {
      if (t->quals & kQualInterrupt) std::fputs("__interrupt ", out);
      if (t->quals & kQualSubinterrupt) std::fputs("__subinterrupt ", out);
      if (t->quals & kQualNosavereg) std::fputs("__nosavereg ", out);
    }
    if (t->quals & kQualConst) std::fputs("const ", out);
    if (t->quals & kQualVolatile) std::fputs("volatile ", out);
    if (t->quals & kQualIo) std::fputs("__io ", out);
    if (t->quals & kQualFar) std::fputs("__far ", out);
    if (t->quals & kQualNear) std::fputs("__near ", out);
    if (t->quals & kQualDirect) std::fputs("__direct ", out);
    if (t->quals & kQualRestrict) std::fputs("restrict ", out);
    std::fputs(type_kind_name(t->kind), out);
    if (t->base) std::fputc(' ', out);
  }
}

// A null symbol still prints a complete entry, with an empty name, length 0 and the type {nil}.
void decl_dump(const TreeState& ts, std::FILE* out, const SymbolRec* sym, bool) {
  std::fputs("decl", out);
  address(ts, out, sym);
  const char* name = sym && sym->ident ? sym->ident->name->text() : "";
  const int length = sym && sym->ident ? static_cast<int>(sym->ident->name->length) : 0;
  std::fprintf(out, "(\"%s\";%d {", name, length);
  type_dump(ts, out, sym ? sym->type : nullptr);
  std::fputs("} ", out);
  if (sym)
    std::fprintf(out, "ob:%d;st:%d;sc:%d;lv:%ld;", sym->sym_kind, sym->sclass, sym->scope_kind,
                 static_cast<long>(sym->decl_level));
  std::fputc(')', out);
}

void tree_dump(const TreeState& ts, std::FILE* out, const TreeNode* node, int depth) {
  if (!node) return;
  // Operands arrive as untyped pointers, so the tag is tested before any other field is trusted.
  // Null and the error node print nothing.
  if (node->rec_tag != kTagTree) {
    std::fputs("not expr\n", out);
    return;
  }
  if (node == ts.error) return;
  indent(out, depth);
  // A kind beyond the table falls back to row 0 rather than indexing past the end.
  const TreeKindRow& row = kTreeKinds[node->node_kind < kTreeKindCount ? node->node_kind : 0];
  std::fprintf(out, "( %s ", row.name);
  address(ts, out, node);
  const struct {
    bool second_byte;
    uint8_t bit;
    char letter;
  } letters[] = {{false, kFlagX, 'x'}, {false, kFlagA, 'a'}, {false, kFlagS, 's'}, {false, kFlagU, 'u'},
                 {false, kFlagC, 'c'}, {true, kFlag2I, 'i'},  {true, kFlag2G, 'g'},  {true, kFlag2R, 'r'},
                 {false, kFlagF, 'f'}};
  for (const auto& l : letters)
    if ((l.second_byte ? node->nflags2 : node->nflags) & l.bit) std::fputc(l.letter, out);
  std::fputs(" {", out);
  type_dump(ts, out, node->type);
  std::fputc('}', out);
  // The third slot is one of the extra words, so it is read only for kinds that have at least
  // three; for smaller nodes it would lie outside the allocation.
  const void* operands[3] = {node->first, node->second, row.extra >= 3 ? node->third() : nullptr};
  for (size_t p = 0; p < 3 && row.operands[p]; ++p) {
    indent(out, depth + 1);
    operand_dump(ts, out, row.operands[p], depth + 1, operands[p]);
  }
  std::fputc(')', out);
}

}  // namespace cc
