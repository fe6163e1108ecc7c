// Fixup expressions: the evaluated copy of an expression, which holds what
// the back end could not fold, written as the object format's postfix
// terms and operators for the linker.
#include <vector>

#include "common/omf/omf.h"
#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/obj/obj_state.h"

namespace qasm::obj {
namespace {

using fe::PostfixItem;

// The postfix items as a tree, so that an operator can look at its
// operands before anything is written ($ folding, SIZEOF, the no-op ".").
struct Node {
  const PostfixItem* item = nullptr;
  int left = -1;
  int right = -1;
};

int arity(uint32_t op) {
  switch (op) {
    case fe::kOpNot: case fe::kOpCompl: case fe::kOpPlus: case fe::kOpMinus:
    case fe::kOpSizeofW: case fe::kOpBitadrW: case fe::kOpBitposW: case fe::kOpPageW:
    case fe::kOpBnksecW: case fe::kOpBnksymW:
      return 1;
    case fe::kOpMul: case fe::kOpDiv: case fe::kOpMod: case fe::kOpAdd: case fe::kOpSub:
    case fe::kOpDot: case fe::kOpShl: case fe::kOpShr: case fe::kOpLt: case fe::kOpLe:
    case fe::kOpGt: case fe::kOpGe: case fe::kOpEq: case fe::kOpNe: case fe::kOpAnd:
    case fe::kOpXor: case fe::kOpOr: case fe::kOpLogAnd: case fe::kOpLogOr:
    case fe::kOpBitOffset: case fe::kOpBitNumber:
      return 2;
    default:
      return -1;
  }
}

// The object format's code of an operator that maps one to one; 0 for none.
uint8_t operator_code(uint32_t op) {
  switch (op) {
    case fe::kOpNot: return omf::kOpNot;
    case fe::kOpCompl: return omf::kOpCompl;
    case fe::kOpMinus: return omf::kOpNeg;
    case fe::kOpBitadrW: return omf::kOpBitadr;
    case fe::kOpBitposW: return omf::kOpBitpos;
    case fe::kOpPageW: return omf::kOpPage;
    case fe::kOpBnksecW: return omf::kOpBnksec;
    case fe::kOpBnksymW: return omf::kOpBnksym;
    case fe::kOpMul: return omf::kOpMul;
    case fe::kOpDiv: return omf::kOpDiv;
    case fe::kOpMod: return omf::kOpMod;
    case fe::kOpAdd: return omf::kOpAdd;
    case fe::kOpSub: return omf::kOpSub;
    case fe::kOpShl: return omf::kOpShl;
    case fe::kOpShr: return omf::kOpShr;
    case fe::kOpLt: return omf::kOpLt;
    case fe::kOpLe: return omf::kOpLe;
    case fe::kOpGt: return omf::kOpGt;
    case fe::kOpGe: return omf::kOpGe;
    case fe::kOpEq: return omf::kOpEq;
    case fe::kOpNe: return omf::kOpNe;
    case fe::kOpAnd: return omf::kOpAnd;
    case fe::kOpXor: return omf::kOpXor;
    case fe::kOpOr: return omf::kOpOr;
    case fe::kOpLogAnd: return omf::kOpLogAnd;
    case fe::kOpLogOr: return omf::kOpLogOr;
    default: return 0;
  }
}

class Encoder {
 public:
  Encoder(const ExprSite& site, size_t limit) : site_(site), limit_(limit) {}

  std::vector<uint8_t> out;
  bool too_long = false;
  bool malformed = false;

  void node(const std::vector<Node>& nodes, int at) {
    if (too_long || malformed) return;
    if (at < 0) {
      malformed = true;
      return;
    }
    const Node& n = nodes[at];
    const PostfixItem& item = *n.item;
    switch (item.type) {
      case fe::kItemConstant: constant(item.value, item.bit_offset, item.is_signed); break;
      case fe::kItemLocation: location(site_.offset, false); break;
      case fe::kItemSymbol: symbol(item); break;
      case fe::kItemOperator: operation(nodes, n); break;
      default: malformed = true; break;
    }
  }

  // The keep-low-byte mask and the outer operator, written after the
  // terms (also after a replacement).
  static std::vector<uint8_t> suffix(const fe::Expression& expr) {
    std::vector<uint8_t> s;
    const bool low_byte = expr.flags & fe::kExprLowByte;
    const int outer = outer_operator(expr);
    if (low_byte && outer != omf::kOpBitpos) s = {omf::kTermConstant, 0, 1, 0xFF, omf::kOpAnd};
    if (outer) s.push_back(static_cast<uint8_t>(outer));
    return s;
  }

 private:
  static int outer_operator(const fe::Expression& expr) {
    switch (expr.outer) {
      case fe::kOpBitadrW: case omf::kOpBitadr: return omf::kOpBitadr;
      case fe::kOpBitposW: case omf::kOpBitpos: return omf::kOpBitpos;
      default: return 0;
    }
  }

  // Each term and operator ends with the length test.
  void put(std::initializer_list<uint8_t> bytes) { out.insert(out.end(), bytes); }
  void sized(uint32_t v, bool signed_rule) {
    const int width = omf::sized_width(v, signed_rule);
    out.push_back(static_cast<uint8_t>(width));
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
  }
  void word(uint32_t v) { put({static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}); }
  void done() {
    if (out.size() > limit_) too_long = true;
  }

  void constant(uint32_t value, uint32_t bit_offset, bool is_signed) {
    if (bit_offset != 0) {
      bit_address(value + bit_offset / 8, bit_offset % 8);
      return;
    }
    out.push_back(omf::kTermConstant);
    out.push_back(is_signed ? 1 : 0);
    sized(value, is_signed);
    done();
  }
  void bit_address(uint32_t byte, uint32_t bit) {
    out.push_back(omf::kTermBitAddress);
    sized(byte, false);
    sized(bit, false);
    done();
  }
  void section_term(uint8_t code, uint16_t section) {
    out.push_back(code);
    word(section);
    done();
  }
  void add() {
    out.push_back(omf::kOpAdd);
    done();
  }

  // $: the current section's start plus the statement's offset, with the
  // sign flag of what was folded into the offset.
  void location(uint32_t offset, bool is_signed) {
    section_term(omf::kTermSection, site_.section);
    if (too_long) return;
    constant(offset, 0, is_signed);
    if (too_long) return;
    add();
  }

  void symbol(const PostfixItem& item) {
    const fe::SymbolEntry* s = item.symbol;
    if (!s) {
      malformed = true;
      return;
    }
    switch (s->kind) {
      case fe::kSymRelLabel: {
        const uint32_t bits = item.bit_offset;
        const uint32_t offset = fe::relative_value(*s) + bits / 8;
        section_term(omf::kTermSection, s->section ? s->section->number : 0);
        if (too_long) return;
        if (bits != 0 || (s->flags & fe::kSymFlagBit)) bit_address(offset, bits % 8);
        else constant(offset, 0, false);
        if (too_long) return;
        add();
        break;
      }
      case fe::kSymUndefined:
      case fe::kSymImported:
        section_term(omf::kTermExternal, static_cast<uint16_t>(s->value));
        if (too_long || item.bit_offset == 0) return;
        bit_address(item.bit_offset / 8, item.bit_offset % 8);
        if (too_long) return;
        add();
        break;
      case fe::kSymSection:
        section_term(omf::kTermSectionName, s->section ? s->section->number : 0);
        break;
      case fe::kSymGroup: {
        const fe::SectionRecord* section = fe::section_of(*s);
        if (!section) malformed = true;
        else section_term(omf::kTermSectionName, section->number);
        break;
      }
      default: {
        // Symbols the evaluator turns into constants, should one remain.
        uint32_t bits = item.bit_offset;
        if (s->flags & fe::kSymFlagBit) bits += s->bit_value;
        constant(s->value, bits, s->kind == fe::kSymAbsolute && s->group != 0);
        break;
      }
    }
  }

  const PostfixItem* leaf(const std::vector<Node>& nodes, int at, uint8_t type) const {
    if (at < 0 || nodes[at].item->type != type) return nullptr;
    return nodes[at].item;
  }

  // $ plus or minus a constant keeps one offset.
  bool fold_location(const std::vector<Node>& nodes, const Node& n, uint32_t op) {
    const PostfixItem* loc = leaf(nodes, n.left, fe::kItemLocation);
    const PostfixItem* c = leaf(nodes, n.right, fe::kItemConstant);
    if (!loc && op == fe::kOpAdd) {
      loc = leaf(nodes, n.right, fe::kItemLocation);
      c = leaf(nodes, n.left, fe::kItemConstant);
    }
    if (!loc || !c || c->bit_offset != 0) return false;
    if (op == fe::kOpAdd) location(site_.offset + c->value, c->is_signed);
    else location(site_.offset - c->value, true);
    return true;
  }

  void operation(const std::vector<Node>& nodes, const Node& n) {
    const uint32_t op = n.item->value;
    switch (op) {
      case fe::kOpPlus: node(nodes, n.left); return;
      case fe::kOpDot: node(nodes, n.left); return;
      case fe::kOpSizeofW: {
        const PostfixItem* s = leaf(nodes, n.left, fe::kItemSymbol);
        const fe::SectionRecord* section = s && s->symbol ? fe::section_of(*s->symbol) : nullptr;
        if (!section || (s->symbol->kind != fe::kSymSection && s->symbol->kind != fe::kSymGroup)) {
          malformed = true;
          return;
        }
        section_term(omf::kTermSizeof, section->number);
        return;
      }
      case fe::kOpBitOffset:
      case fe::kOpBitNumber: {
        // A bit position added to an address the linker completes.
        const PostfixItem* c = leaf(nodes, n.right, fe::kItemConstant);
        if (!c) {
          malformed = true;
          return;
        }
        node(nodes, n.left);
        if (too_long || malformed) return;
        bit_address(c->value / 8, c->value % 8);
        if (too_long) return;
        add();
        return;
      }
      case fe::kOpAdd:
      case fe::kOpSub:
        if (fold_location(nodes, n, op)) return;
        break;
      default: break;
    }
    const uint8_t code = operator_code(op);
    if (!code) {
      malformed = true;
      return;
    }
    node(nodes, n.left);
    if (n.right >= 0) node(nodes, n.right);
    if (too_long || malformed) return;
    out.push_back(code);
    done();
  }

  ExprSite site_;
  size_t limit_;
};

// The items to write: the evaluated copy, up to its last item.
std::vector<const PostfixItem*> items_of(const fe::Expression& expr) {
  const std::vector<PostfixItem>& from = expr.evaluated.empty() ? expr.items : expr.evaluated;
  std::vector<const PostfixItem*> v;
  for (const PostfixItem& item : from) {
    v.push_back(&item);
    if (item.last) break;
  }
  return v;
}

// The root of the tree, or -1 when the items do not form one expression.
int build_tree(const std::vector<const PostfixItem*>& items, std::vector<Node>& nodes) {
  std::vector<int> stack;
  for (const PostfixItem* item : items) {
    Node n{item, -1, -1};
    if (item->type == fe::kItemOperator) {
      const int k = arity(item->value);
      if (k < 0 || stack.size() < static_cast<size_t>(k)) return -1;
      if (k == 2) {
        n.right = stack.back();
        stack.pop_back();
      }
      n.left = stack.back();
      stack.pop_back();
    }
    nodes.push_back(n);
    stack.push_back(static_cast<int>(nodes.size() - 1));
  }
  return stack.size() == 1 ? stack.back() : -1;
}

}  // namespace

EncodedExpression encode_fixup_expression(const fe::Expression& expr, const ExprSite& site) {
  EncodedExpression result;
  const std::vector<uint8_t> suffix = Encoder::suffix(expr);
  // The length byte counts the end byte too, so at most 254 bytes come
  // before it, the mask and the outer operator included.
  const size_t limit = omf::kMaxExpression - suffix.size();
  Encoder enc(site, limit);
  std::vector<Node> nodes;
  const int root = build_tree(items_of(expr), nodes);
  enc.node(nodes, root);
  result.malformed = enc.malformed;
  result.too_long = enc.too_long;
  if (enc.too_long || enc.malformed) enc.out = {omf::kTermConstant, 0, 1, 0};
  result.bytes = std::move(enc.out);
  result.bytes.insert(result.bytes.end(), suffix.begin(), suffix.end());
  result.bytes.push_back(omf::kExprEnd);
  return result;
}

}  // namespace qasm::obj
