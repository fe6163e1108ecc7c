/*
 * Allocates and copies tree nodes, collects a function's statements, and prints trees, types,
 * declarations and constants as text. TreeState holds what these share: the pools, the error and
 * nop nodes, the dump switches and the statement list, so trees_init has to run before a node is
 * allocated. stmt_function_begin opens the list, stmt_append links nodes through their next field,
 * and stmt_function_take hands the chain over. Printing follows kTreeKinds, whose letters tell
 * operand_dump how to read each operand; it and tree_dump call each other down the tree.
 */
#include "toolchain/cc/parser/expressions/trees.h"

#include <cstring>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/pools.h"

namespace cc {

namespace {

// Indexed by a constant's data_kind, so the order matters. const_dump tests against the same 24 as
// the assertion below.
constexpr const char* kConstKindNames[] = {"none", "i1", "i2", "i4", "i8", "u1", "u2", "u4", "u8", "r4", "r8", "r16",
                                           "c8", "c16", "c32", "l1", "l4", "char", "struct", "nchar", "binary",
                                           "octal", "hex", "union"};
static_assert(sizeof kConstKindNames / sizeof kConstKindNames[0] == 24);

// Every address in a dump but the jump label's goes through here, so one switch removes them and
// lets two dumps be compared.
void address(const TreeState& ts, std::FILE* out, const void* p) {
  if (!ts.no_addresses) std::fprintf(out, ":$%p:", p);
}

void indent(std::FILE* out, int depth) {
  for (int i = 0; i < depth; ++i) std::fputs("   ", out);
}

// The letter comes from the kind's row in kTreeKinds and decides what the untyped value is cast
// to. A wrong letter there would make this read one record as another.
void operand_dump(const TreeState& ts, std::FILE* out, char letter, int depth, const void* value) {
  std::fputc('\n', out);
  // An empty operand reads "nil" whatever its letter, a word not printed
  // included: the letter only says how a present one looks.
  if (!value) {
    indent(out, depth);
    std::fputs("nil", out);
    return;
  }
  switch (letter) {
    // A present operand under these letters adds nothing but the newline already written.
    case '#':
    case '0': break;
    case '-': std::fputs("nil", out); break;
    case '$': indent(out, depth); std::fputs("destination", out); address(ts, out, value); break;
    case 'C': indent(out, depth); std::fprintf(out, "0x%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(value))); break;
    case 'x':
      // The label node a jump goes to: an address like any other, left
      // out under the letter c so that two dumps of one source agree.
      indent(out, depth);
      if (!ts.no_addresses) std::fprintf(out, "0x%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(value)));
      break;
    case 'S':
      // A literal's constant object: its bytes and a terminating zero.
      indent(out, depth);
      std::fputs("string:", out);
      address(ts, out, value);
      {
        const auto* c = static_cast<const CntRec*>(value);
        const auto* text = reinterpret_cast<const char*>(c->chars());
        // The length word bounds the scan, and printing stops at the first zero byte: the bytes a,
        // b, 0, c show as ab.
        std::fprintf(out, ":(\"%.*s\"", static_cast<int>(strnlen(text, c->w[0])), text);
      }
      break;
    case 'i': indent(out, depth); init_dump(ts, out, static_cast<const InitItem*>(value)); break;
    case 'b': std::fputs("basicblock", out); break;
    case 'c': indent(out, depth); const_dump(ts, out, static_cast<const CntRec*>(value)); break;
    case 'd': indent(out, depth); decl_dump(ts, out, static_cast<const SymbolRec*>(value), false); break;
    case 'e': tree_dump(ts, out, static_cast<const TreeNode*>(value), depth); break;
    case 'n':
      indent(out, depth);
      std::fprintf(out, "ident:(\"%s\"", static_cast<const IdentRec*>(value)->name->text());
      break;
    // A loop node as built by loop_make: the start is in the first slot, the condition in the
    // third and the increment in the second. The print order is that of the source, not of the
    // slots.
    case 'f': {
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
    // A new operand letter in the kind table needs a case above, or dumping such a node ends here.
    default: ir_internal_error(*ts.ir, 1144118);
  }
}

}  // namespace

void trees_init(TreeState& ts, Pools& pools, const IrState& ir) {
  ts.pools = &pools;
  ts.ir = &ir;
  // One error node and one nop node serve the whole TreeState. Code recognises the error node by
  // its address, so it must not be copied or changed. The kind is set by hand because
  // node_alloc_perm fills in only the tag.
  ts.error = node_alloc_perm(ts, kNodeError);
  ts.error->node_kind = kNodeError;
  ts.nop = node_alloc_perm(ts, kNodeNop);
  ts.nop->node_kind = kNodeNop;
}

// Copies the switches into plain flags, so that the dump and statement code need not look at the
// switch table again.
void trees_apply_switches(TreeState& ts, const FeSwitches& sw) {
  ts.no_addresses = sw.letter('c') != 0;
  ts.dump_statements = sw.letter('d') != 0;
  ts.dump_lowering = sw.letter('4') != 0;
  ts.restrict_option = sw[Named::kRestrict] != 0;
  ts.keep_unused_loads = sw.optimisation[static_cast<size_t>('v' - kFirstLetter)] != 0;
}

// The extra words lie directly behind the fixed head and their number depends on the kind. The
// kind is used as an index unchecked and must be below kTreeKindCount.
size_t node_size(unsigned kind) { return sizeof(TreeNode) + sizeof(uintptr_t) * kTreeKinds[kind].extra; }

// Sets the record tag but not node_kind: the kind given here only determines the size. node_make
// fills in the rest.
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

// A shallow copy: operands are shared with the original, and the next link is copied too, so a
// copy of a listed statement still points at its successor. The size follows the node's kind, so
// changing the kind to one with more extra words leaves too little room.
TreeNode* node_copy(TreeState& ts, const TreeNode* node) {
  const size_t size = node_size(node->node_kind);
  auto* n = static_cast<TreeNode*>(cur_zalloc_host(*ts.pools, size));
  std::memcpy(static_cast<void*>(n), node, size);
  n->rec_tag = kTagTree;
  return n;
}

TreeNode* node_copy_perm(TreeState& ts, const TreeNode* node) {
  const size_t size = node_size(node->node_kind);
  auto* n = static_cast<TreeNode*>(perm_zalloc_host(*ts.pools, size));
  std::memcpy(static_cast<void*>(n), node, size);
  n->rec_tag = kTagTree;
  return n;
}

// Operands are stored as they are, without a check or a copy. The first slot is untyped because,
// depending on the kind, it holds a tree, a symbol, a constant or an identifier.
TreeNode* node_make(TreeState& ts, unsigned kind, TypeRec* type, void* first, TreeNode* second) {
  TreeNode* n = node_alloc(ts, kind);
  n->node_kind = static_cast<uint8_t>(kind);
  n->type = type;
  n->first = first;
  n->second = second;
  return n;
}

// Only for kinds with at least two extra words; on others this writes past the node. The file name
// is kept as a pointer and must outlive the node.
void stmt_set_position(TreeNode* n, const char* file, long line) {
  n->extra()[0] = reinterpret_cast<uintptr_t>(file);
  n->extra()[1] = static_cast<uintptr_t>(line);
}

TreeNode* loop_make(TreeState& ts, TreeNode* init, TreeNode* condition, TreeNode* increment) {
  // Ten words: the head and the three extra words of kind 0.
  TreeNode* loop = node_alloc(ts, kNodeNone);
  // node_kind is left unset, so the node keeps the zero kind of its allocation, whose row provides
  // the third slot.
  loop->first = init;
  loop->second = increment;
  // The condition is wrapped even when it is absent, as in for (;;), so the third slot is never
  // empty and the inner operand tells whether there is a test.
  loop->set_third(node_make1(ts, kNodeCond, condition ? condition->type : nullptr, condition));
  return loop;
}

namespace {

// A block (a structure, a union, an array) is no value a register can be
// loaded with: such an access stays as it is.
bool loadable(const TypeRec* t) {
  return !t || (t->kind != kTyStruct && t->kind != kTyUnion && t->kind != kTyClass && t->kind != kTyArray);
}

}  // namespace

// A statement such as *p; whose value goes unused gets a forced load around it, unless
// keep_unused_loads is set. A null expression gives an empty statement, and the error node is
// wrapped like any other without being inspected.
TreeNode* expr_stmt_make(TreeState& ts, TreeNode* expression) {
  if (expression && expression != ts.error && expression->node_kind == kNodeUnaryStar && !ts.keep_unused_loads &&
      loadable(expression->type))
    expression = node_make1(ts, kNodeForceLoad, expression->type, expression);
  return node_make1(ts, kNodeStmt, nullptr, expression);
}

void stmt_function_begin(TreeState& ts) { ts.stmts = StmtList{nullptr, nullptr, true, true}; }

// Outside a function the node goes to the file-level callback, or nowhere if none is set. Inside
// one it must be non-null and not yet in the list: its next link is cleared, which would cut a
// chain passed in whole.
void stmt_append(TreeState& ts, TreeNode* node) {
  if (!ts.stmts.in_function) {
    if (ts.file_level) ts.file_level(ts.file_level_context, node);
    return;
  }
  // The reachability check runs here on the node's kind once the
  // statement checks exist; until then every statement counts as reached.
  node->next = nullptr;
  if (ts.stmts.last)
    ts.stmts.last->next = node;
  else
    ts.stmts.first = node;
  // Keeping the last node makes each append constant in time and keeps the statements in source
  // order.
  ts.stmts.last = node;
}

TreeNode* stmt_first(const TreeState& ts) { return ts.stmts.first; }

// The list is taken before it is dumped, so the printing works on the detached chain and the state
// is already reset.
TreeNode* stmt_function_end(TreeState& ts, std::FILE* out, bool had_errors) {
  TreeNode* first = stmt_function_take(ts);
  stmt_function_dump(ts, out, first, had_errors);
  return first;
}

// The head is read before the reset, after which the list no longer refers to the chain: the
// caller has to keep the returned pointer.
TreeNode* stmt_function_take(TreeState& ts) {
  TreeNode* first = ts.stmts.first;
  ts.stmts = StmtList{};
  return first;
}

void stmt_function_dump(const TreeState& ts, std::FILE* out, const TreeNode* first, bool had_errors) {
  if (ts.dump_statements && !had_errors) stmt_list_dump(ts, out, first);
}

void stmt_before_lowering(const TreeState& ts, std::FILE* out, const TreeNode* node) {
  if (!ts.dump_lowering) return;
  tree_dump(ts, out, node, 0);
  std::fputc('\n', out);
}

void init_dump(const TreeState& ts, std::FILE* out, const InitItem* list) {
  std::fputs("init = {", out);
  for (const InitItem* item = list; item; item = item->next) {
    // The value's tag byte stands where an IR record keeps its kind.
    const auto* value = static_cast<const IrRecord*>(item->value);
    // Only a value whose kind byte marks it as a constant is read as one; for anything else just
    // that byte is printed in hex. A missing count shows as 0.
    if (value && value->kind == kKindCnt) {
      std::fputs("value=", out);
      const_dump(ts, out, reinterpret_cast<const CntRec*>(value));
    } else {
      std::fprintf(out, "unknown=%x", value ? value->kind : 0u);
    }
    std::fprintf(out, "count=%ld\n", item->count ? static_cast<long>(const_int_value(item->count)) : 0L);
  }
  std::fputs("}\n", out);
}

void stmt_list_dump(const TreeState& ts, std::FILE* out, const TreeNode* first) {
  std::fputc('\n', out);
  for (const TreeNode* n = first; n; n = n->next) {
    // The cast is harmless for other kinds, as sym is looked at only in the declaration and
    // variable-list branches, where the first slot holds a symbol.
    const auto* sym = static_cast<const SymbolRec*>(n->first);
    if (n->node_kind == kNodeDeclaration) {
      std::fputs("declaration:", out);
      decl_dump(ts, out, sym, true);
      if (sym && sym->sym_kind == kSymTag)
        for (const SymbolRec* s = sym->first_member; s; s = s->member_next) {
          std::fputc('\n', out);
          decl_dump(ts, out, s, true);
        }
      // The init field is printed only if its tag says it is an initialiser list; the check comes
      // before the cast is relied on.
      if (sym && sym->sym_kind == kSymObject && sym->init &&
          static_cast<const InitItem*>(sym->init)->rec_tag == kTagInitItem)
        init_dump(ts, out, static_cast<const InitItem*>(sym->init));
      std::fputc('\n', out);
    } else if (n->node_kind == kNodeVariables) {
      std::fputs("\nremoved-variable-list:(exit block)\n", out);
      if (!sym) std::fputs("no variable\n", out);
      // Here the variables hang on scope_next, while a tag's members above hang on member_next.
      for (const SymbolRec* s = sym; s; s = s->scope_next) {
        decl_dump(ts, out, s, true);
        std::fputc('\n', out);
      }
    } else {
      // Only statement kinds carry a position; a stray expression node
      // shows none rather than reading words it does not have.
      const bool placed = kTreeKinds[n->node_kind < kTreeKindCount ? n->node_kind : 0].extra >= 2;
      const char* file = placed ? stmt_file(n) : nullptr;
      std::fprintf(out, "#%s:%ld:\n", file ? file : "", placed ? stmt_line(n) : 0L);
      tree_dump(ts, out, n, 0);
    }
    std::fputc('\n', out);
  }
}

void const_dump(const TreeState& ts, std::FILE* out, const CntRec* c) {
  std::fputs(" cnst", out);
  address(ts, out, c);
  const unsigned k = c->h.data_kind;
  std::fprintf(out, "(%s ", k < 24 ? kConstKindNames[k] : "unknown");
  uint32_t high = 0, low = c->w[0];
  // A 64-bit constant stores its high word first. With w[0] = 1 and w[1] = 2 it prints as
  // 100000002 in hex; with a zero high word it prints in decimal like the narrower kinds.
  if (k == kDkI8 || k == kDkU8) {
    high = c->w[0];
    low = c->w[1];
  }
  if (high)
    std::fprintf(out, "%lx%08lx", static_cast<unsigned long>(high), static_cast<unsigned long>(low));
  else
    std::fprintf(out, "%ld", static_cast<long>(const_int_value(c)));
  std::fputc(')', out);
}

namespace {

void function_attributes(std::FILE* out, const TypeRec* t) {
  if (!t) return;
  if (t->quals & kQualInterrupt) std::fputs("__interrupt ", out);
  if (t->quals & kQualSubinterrupt) std::fputs("__subinterrupt ", out);
  if (t->quals & kQualNosavereg) std::fputs("__nosavereg ", out);
}

// A node's tag sits after its first word; a symbol's is its first byte.
uint8_t node_tag(const void* p) { return static_cast<const TreeNode*>(p)->rec_tag; }

void dimension_dump(const TreeState& ts, std::FILE* out, const void* dim) {
  if (!dim) {
    std::fputs("nil", out);
  } else if (dim == ts.error) {
    std::fputs("error", out);
  } else if (node_tag(dim) != kTagTree) {
    std::fputc('?', out);
  } else {
    const auto* n = static_cast<const TreeNode*>(dim);
    if (n->node_kind == kNodeIntConst && n->first)
      std::fprintf(out, "%ld", static_cast<long>(const_int_value(static_cast<const CntRec*>(n->first))));
    else
      std::fputs("variant", out);
  }
}

// The parameter list is a chain of ident, parameter and ellipsis nodes.
void parameters_dump(const TreeState& ts, std::FILE* out, const void* list) {
  // A typed parameter writes a comma only if another node follows, so the list has no trailing
  // one. A record that is not a tree ends the walk, since its next field cannot be trusted to be
  // one.
  for (const auto* p = static_cast<const TreeNode*>(list); p; p = p->next) {
    if (p == ts.error) {
      std::fputs("error,", out);
    } else if (node_tag(p) != kTagTree) {
      break;
    } else if (p->node_kind == kNodeIdent) {
      const auto* id = static_cast<const IdentRec*>(p->first);
      std::fprintf(out, "ident:(%s)", id && id->name ? id->name->text() : "");
    } else if (p->node_kind == kNodeEllipsis) {
      std::fputs("...", out);
    } else {
      type_dump(ts, out, p->type);
      if (p->next) std::fputc(',', out);
    }
  }
}

}  // namespace

// Prints from the outermost type inwards along base, so an array of three reads as [3] followed by
// its element. Function types recurse through their parameters.
void type_dump(const TreeState& ts, std::FILE* out, const TypeRec* type) {
  if (!type) {
    std::fputs("{nil}", out);
    return;
  }
  // The error node may stand in a type's place, so it is compared by address besides the error
  // kind.
  if (type->kind == kTyError || static_cast<const void*>(type) == static_cast<const void*>(ts.error)) {
    std::fputs("{error}", out);
    return;
  }
  address(ts, out, type);
  // A type with no base prints its function attributes here; for a function they are taken from
  // the return type in the loop below, which is where its quals are kept.
  if (!type->base) function_attributes(out, type);
  for (const TypeRec* t = type; t; t = t->base) {
    if (t->quals & kQualConst) std::fputs("const ", out);
    if (t->quals & kQualVolatile) std::fputs("volatile ", out);
    if (t->quals & kQualIo) std::fputs("__io ", out);
    if (t->quals & kQualFar) std::fputs("__far ", out);
    if (t->quals & kQualNear) std::fputs("__near ", out);
    if (t->quals & kQualDirect) std::fputs("__direct ", out);
    // On an array restrict belongs inside the brackets, so it is held back here and printed in the
    // array case.
    if (ts.restrict_option && t->kind != kTyArray && (t->quals & kQualRestrict)) std::fputs("restrict ", out);
    switch (t->kind) {
      case kTyFunction:
        function_attributes(out, t->base);
        std::fputs("( ", out);
        parameters_dump(ts, out, t->upper);
        std::fputc(')', out);
        break;
      case kTyArray:
        std::fputc('[', out);
        if (ts.restrict_option && (t->quals & kQualRestrict)) std::fputs("restrict ", out);
        dimension_dump(ts, out, t->upper);
        std::fputc(']', out);
        break;
      case kTyStruct:
      case kTyUnion: {
        std::fputs(t->kind == kTyStruct ? "struct" : "union", out);
        // The tag is its symbol.
        const auto* tag = static_cast<const SymbolRec*>(t->upper);
        if (tag && tag->rec_tag == kTagSymbol && tag->ident && tag->ident->name)
          std::fprintf(out, " %s", tag->ident->name->text());
        break;
      }
      case kTyClass: std::fputs("class::", out); break;
      default: std::fputs(type_kind_name(t->kind), out); break;
    }
  }
}

// Accepts a null symbol: with addresses off it prints decl("";0 {{nil}} ). The full form adds the
// use flags and the linked back symbol, as the statement list wants them.
void decl_dump(const TreeState& ts, std::FILE* out, const SymbolRec* sym, bool full) {
  std::fputs("decl", out);
  address(ts, out, sym);
  const char* name = sym && sym->ident ? sym->ident->name->text() : "";
  const int length = sym && sym->ident ? static_cast<int>(sym->ident->name->length) : 0;
  std::fprintf(out, "(\"%s\";%d {", name, length);
  type_dump(ts, out, sym ? sym->type : nullptr);
  std::fputs("} ", out);
  if (sym) {
    std::fprintf(out, "ob:%d;st:%d;sc:%d;ln:%d;lv:%ld;", sym->sym_kind, sym->sclass, sym->scope_kind, sym->linkage,
                 static_cast<long>(sym->decl_level));
    if (sym->sflags & kSymImplicit) std::fputs("im;", out);
    if (sym->sflags & kSymDefined) std::fputs("de;", out);
    if (sym->sym_kind == kSymMember) {
      // A missing offset is shown as unknown, so that it cannot be mistaken for a member at offset
      // 0.
      if (sym->offset)
        std::fprintf(out, "ofs:%ld;", static_cast<long>(const_int_value(sym->offset)));
      else
        std::fputs("ofs:unknown;", out);
      std::fprintf(out, "pad:%d", sym->pad);
      if (sym->sflags & kSymBitfield) std::fprintf(out, "bit(%d %d);", sym->bf_offset, sym->bf_width);
    }
    if (!sym->type) std::fputs("typeinfo-nil", out);
    if (sym->size) std::fprintf(out, "sz:%ld;", static_cast<long>(const_int_value(sym->size)));
    if (full) {
      const auto bit = [&](uint32_t b) { return sym->sflags & b ? 't' : 'f'; };
      std::fprintf(out, "adr:%c;set:%c;ref:%c;sym:%c;", bit(kSymOtherUse), bit(kSymSet), bit(kSymUsed),
                   sym->back_sym ? 't' : 'f');
      if (sym->back_sym) address(ts, out, sym->back_sym);
    }
  }
  std::fputc(')', out);
}

void tree_dump(const TreeState& ts, std::FILE* out, const TreeNode* node, int depth) {
  if (!node) return;
  // The tag is tested before the kind is used, because operand slots may hold other records cast
  // to trees.
  if (node->rec_tag != kTagTree) {
    std::fputs("not expr\n", out);
    return;
  }
  if (node == ts.error) return;
  indent(out, depth);
  // A tree thousands of levels deep would overflow the stack and print
  // gigabytes of indentation: below this depth only a mark is shown.
  constexpr int kDumpDepthMax = 1000;
  // Depth 1000 is still printed in full; the mark appears from 1001 on.
  if (depth > kDumpDepthMax) {
    std::fputs("( ... )", out);
    return;
  }
  // A kind beyond the table falls back to row 0, which keeps the lookup within bounds.
  const TreeKindRow& row = kTreeKinds[node->node_kind < kTreeKindCount ? node->node_kind : 0];
  std::fprintf(out, "( %s ", row.name);
  address(ts, out, node);
  // The flags sit in two bytes but print as one run of letters, in the order of this table rather
  // than of the bits.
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
  // The third slot is read only when the kind has three extra words; on a smaller node it would
  // lie past the allocation.
  const void* operands[3] = {node->first, node->second, row.extra >= 3 ? node->third() : nullptr};
  // The row's letters end with a zero, so a kind with one operand stops after the first.
  // Statements linked through next are not followed; stmt_list_dump walks those.
  for (size_t p = 0; p < 3 && row.operands[p]; ++p) {
    indent(out, depth + 1);
    operand_dump(ts, out, row.operands[p], depth + 1, operands[p]);
  }
  std::fputc(')', out);
}

}  // namespace cc
