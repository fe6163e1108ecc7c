// Fixup expressions: the evaluated copy of an expression, which holds what
// the back end could not fold, written as the object format's postfix
// terms and operators for the linker.
#include <deque>
#include <vector>

#include "common/omf/omf.h"
#include "common/omf/fixup.h"
#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/obj/obj_state.h"

namespace qasm::obj {
namespace {

using fe::PostfixItem;

// The postfix items as a tree, so that an operator can look at its
// operands before anything is written (sums, SIZEOF, shift counts).
struct Node {
  const PostfixItem* item = nullptr;
  int left = -1;
  int right = -1;
};

int arity(uint32_t op) {
  switch (op) {
    case fe::kOpNot: case fe::kOpCompl: case fe::kOpPlus: case fe::kOpMinus:
    case fe::kOpSizeofW: case fe::kOpBitadrW: case fe::kOpBitposW: case fe::kOpPageW:
    case fe::kOpBnksecW: case fe::kOpBnksymW: case fe::kOpBitNumber:
      return 1;
    case fe::kOpMul: case fe::kOpDiv: case fe::kOpMod: case fe::kOpAdd: case fe::kOpSub:
    case fe::kOpDot: case fe::kOpShl: case fe::kOpShr: case fe::kOpLt: case fe::kOpLe:
    case fe::kOpGt: case fe::kOpGe: case fe::kOpEq: case fe::kOpNe: case fe::kOpAnd:
    case fe::kOpXor: case fe::kOpOr: case fe::kOpLogAnd: case fe::kOpLogOr:
    case fe::kOpBitOffset:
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

// The outer operator in the object format's code; the field may hold the
// front end's operator code or the object format's.
int outer_operator(const fe::Expression& expr) {
  switch (expr.outer) {
    case fe::kOpBitadrW: case omf::kOpBitadr: return omf::kOpBitadr;
    case fe::kOpBitposW: case omf::kOpBitpos: return omf::kOpBitpos;
    default: return 0;
  }
}

// The elements written so far and their bytes.
struct Written {
  omf::FixupExpression elements;
  size_t size = 0;
  void add(const omf::ExprElement& e) {
    elements.push_back(e);
    size += omf::encoded_size(e);
  }
};

// The keep-low-byte mask and the outer operator, written after the terms
// (also after a replacement).
void put_suffix(Written& out, const fe::Expression& expr) {
  const int outer = outer_operator(expr);
  if ((expr.flags & fe::kExprLowByte) && outer != omf::kOpBitpos) {
    out.add(omf::ExprElement::constant(0xFF, false));
    out.add(omf::ExprElement::op(omf::kOpAnd));
  }
  if (outer) out.add(omf::ExprElement::op(static_cast<uint8_t>(outer)));
}

// The summands of a chain of + and - (a unary minus inside it turns its
// operand's sign), in order.
struct Summand {
  int at;
  bool negative;
};

}  // namespace

// The encoder's lists, kept from one expression to the next: a large
// program has a fixup for most lines, and each took a dozen small
// allocations (fresh lists cost the heavy benchmark mix 1.3% of its
// instructions). The summand lists go by depth, one for each sum being
// written (a deque, so that a deeper one leaves the others in place).
struct FixupScratch {
  std::vector<const PostfixItem*> items;
  std::vector<int> stack;
  std::vector<Node> nodes;
  Written suffix;
  Written out;
  std::deque<std::vector<Summand>> summands;
};

void FixupScratchDeleter::operator()(FixupScratch* room) const { delete room; }
FixupScratch* make_fixup_scratch() { return new FixupScratch; }

namespace {

// The linker shifts right logically only by less than 16 bits (a larger
// count gives 0), so a longer constant shift is written as several.
constexpr uint32_t kLongestShift = 15;

class Encoder {
 public:
  Encoder(const std::vector<Node>& nodes, const ExprSite& site, size_t limit, Written& written,
          std::deque<std::vector<Summand>>& summand_lists)
      : out(written), nodes_(nodes), site_(site), limit_(limit), summand_lists_(summand_lists) {
    out.elements.clear();
    out.size = 0;
  }

  Written& out;
  ExprFault fault = ExprFault::None;

  void node(int at) {
    if (fault != ExprFault::None) return;
    if (at < 0) {
      fault = ExprFault::Malformed;
      return;
    }
    const Node& n = nodes_[at];
    const PostfixItem& item = *n.item;
    switch (item.type) {
      case fe::kItemConstant: constant(item.value, item.bit_offset, item.is_signed); break;
      case fe::kItemLocation: location(site_.offset, false); break;
      case fe::kItemSymbol: symbol(item); break;
      case fe::kItemOperator: operation(at); break;
      default: fault = ExprFault::Malformed; break;
    }
  }

 private:
  // Every term and operator ends with the length test.
  bool add(const omf::ExprElement& e) {
    out.add(e);
    if (fault == ExprFault::None && out.size > limit_) fault = ExprFault::TooLong;
    return fault == ExprFault::None;
  }
  bool op(uint8_t code) { return add(omf::ExprElement::op(code)); }

  bool constant(uint32_t value, uint32_t bit_offset, bool is_signed) {
    if (bit_offset != 0) return bit_address(value + bit_offset / 8, bit_offset % 8);
    return add(omf::ExprElement::constant(value, is_signed));
  }
  bool bit_address(uint32_t byte, uint32_t bit) { return add(omf::ExprElement::bit_address(byte, bit)); }
  bool section_term(uint8_t code, uint32_t number) {
    omf::ExprElement e;
    e.code = code;
    e.number = static_cast<uint16_t>(number);
    return add(e);
  }

  // $: the current section's start plus the statement's offset, with the
  // sign flag of what was folded into the offset.
  void location(uint32_t offset, bool is_signed) {
    if (section_term(omf::kTermSection, site_.section) && constant(offset, 0, is_signed)) op(omf::kOpAdd);
  }

  void symbol(const PostfixItem& item) {
    const fe::SymbolEntry* s = item.symbol;
    if (!s) {
      fault = ExprFault::Malformed;
      return;
    }
    switch (s->kind) {
      case fe::kSymRelLabel: {
        const uint32_t bits = item.bit_offset;
        const uint32_t offset = fe::relative_value(*s) + bits / 8;
        if (!section_term(omf::kTermSection, s->section ? s->section->number : 0)) return;
        const bool placed = (bits != 0 || (s->flags & fe::kSymFlagBit)) ? bit_address(offset, bits % 8)
                                                                         : constant(offset, 0, false);
        if (placed) op(omf::kOpAdd);
        break;
      }
      case fe::kSymUndefined:
      case fe::kSymImported:
        if (section_term(omf::kTermExternal, s->value) && item.bit_offset != 0 &&
            bit_address(item.bit_offset / 8, item.bit_offset % 8))
          op(omf::kOpAdd);
        break;
      case fe::kSymSection:
        section_term(omf::kTermSectionName, s->section ? s->section->number : 0);
        break;
      case fe::kSymGroup: {
        const fe::SectionRecord* section = fe::section_of(*s);
        if (!section) fault = ExprFault::Malformed;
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

  const PostfixItem* leaf(int at, uint8_t type) const {
    if (at < 0 || nodes_[at].item->type != type) return nullptr;
    return nodes_[at].item;
  }

  void summands(int at, bool negative, std::vector<Summand>& out) const {
    const PostfixItem* item = at >= 0 ? nodes_[at].item : nullptr;
    if (item && item->type == fe::kItemOperator) {
      const Node& n = nodes_[at];
      switch (item->value) {
        case fe::kOpAdd:
        case fe::kOpSub:
          summands(n.left, negative, out);
          summands(n.right, item->value == fe::kOpSub ? !negative : negative, out);
          return;
        case fe::kOpMinus: summands(n.left, !negative, out); return;
        case fe::kOpPlus: summands(n.left, negative, out); return;
        default: break;
      }
    }
    out.push_back({at, negative});
  }

  // A sum starts with a term that is added: the evaluated copy writes
  // "c - x" as "-x + c", and the linker takes a negated value as signed
  // (its right shifts, divisions and range checks would change). $ takes a
  // constant of the sum into its offset.
  void sum(int at) {
    if (summand_lists_.size() <= depth_) summand_lists_.emplace_back();
    std::vector<Summand>& terms = summand_lists_[depth_];
    terms.clear();
    struct Deeper {
      size_t& depth;
      explicit Deeper(size_t& d) : depth(d) { ++depth; }
      ~Deeper() { --depth; }
    } deeper(depth_);
    summands(at, false, terms);
    int lead = -1;
    int location_at = -1;
    int folded = -1;
    for (size_t i = 0; i < terms.size(); ++i) {
      if (terms[i].negative) continue;
      if (lead < 0) lead = static_cast<int>(i);
      if (location_at < 0 && leaf(terms[i].at, fe::kItemLocation)) location_at = static_cast<int>(i);
    }
    if (location_at >= 0) {
      lead = location_at;
      for (size_t i = 0; i < terms.size() && folded < 0; ++i) {
        const PostfixItem* c = leaf(terms[i].at, fe::kItemConstant);
        if (c && c->bit_offset == 0) folded = static_cast<int>(i);
      }
    }
    if (lead < 0) lead = 0;
    if (folded >= 0) {
      const PostfixItem& c = *nodes_[terms[folded].at].item;
      if (terms[folded].negative) location(site_.offset - c.value, true);
      else location(site_.offset + c.value, c.is_signed);
    } else {
      node(terms[lead].at);
      if (terms[lead].negative) op(omf::kOpNeg);
    }
    for (size_t i = 0; i < terms.size(); ++i) {
      if (static_cast<int>(i) == lead || static_cast<int>(i) == folded) continue;
      node(terms[i].at);
      if (fault != ExprFault::None || !op(terms[i].negative ? omf::kOpSub : omf::kOpAdd)) return;
    }
  }

  // A shift by a constant count: by 32 or more (or a negative count) the
  // assembler's value is 0; a right shift past the linker's longest goes
  // in steps.
  bool constant_shift(const Node& n, uint32_t code) {
    const PostfixItem* c = leaf(n.right, fe::kItemConstant);
    if (!c || c->bit_offset != 0) return false;
    uint32_t count = c->value;
    if (count >= 32) {
      constant(0, 0, false);
      return true;
    }
    if (code != fe::kOpShr || count <= kLongestShift) return false;
    node(n.left);
    for (; count > kLongestShift; count -= kLongestShift)
      if (!constant(kLongestShift, 0, false) || !op(omf::kOpShr)) return true;
    if (constant(count, 0, false)) op(omf::kOpShr);
    return true;
  }

  void operation(int at) {
    const Node& n = nodes_[at];
    const uint32_t code = n.item->value;
    switch (code) {
      case fe::kOpPlus: node(n.left); return;
      case fe::kOpDot: node(n.left); return;
      case fe::kOpSizeofW: {
        const PostfixItem* s = leaf(n.left, fe::kItemSymbol);
        const fe::SectionRecord* section = s && s->symbol ? fe::section_of(*s->symbol) : nullptr;
        if (!section || (s->symbol->kind != fe::kSymSection && s->symbol->kind != fe::kSymGroup)) {
          fault = ExprFault::Malformed;
          return;
        }
        section_term(omf::kTermSizeof, section->number);
        return;
      }
      case fe::kOpBitNumber:
        // A bit number the linker completes has no form in the format:
        // no operator makes a bit position of a value.
        fault = ExprFault::Inexpressible;
        return;
      case fe::kOpBitOffset: {
        // A bit position added to an address the linker completes.
        const PostfixItem* c = leaf(n.right, fe::kItemConstant);
        if (!c) {
          fault = ExprFault::Malformed;
          return;
        }
        node(n.left);
        if (fault == ExprFault::None && bit_address(c->value / 8, c->value % 8)) op(omf::kOpAdd);
        return;
      }
      case fe::kOpAdd:
      case fe::kOpSub:
      case fe::kOpMinus:
        sum(at);
        return;
      case fe::kOpShl:
      case fe::kOpShr:
        if (constant_shift(n, code)) return;
        break;
      default: break;
    }
    const uint8_t object_code = operator_code(code);
    if (!object_code) {
      fault = ExprFault::Malformed;
      return;
    }
    node(n.left);
    if (n.right >= 0) node(n.right);
    if (fault != ExprFault::None || !op(object_code)) return;
    // The linker's complement also sets the value's bit position to 7,
    // which a following addition would carry into the address: BITADR
    // clears it and keeps the value.
    if (object_code == omf::kOpCompl) op(omf::kOpBitadr);
  }

  const std::vector<Node>& nodes_;
  ExprSite site_;
  size_t limit_;
  std::deque<std::vector<Summand>>& summand_lists_;
  size_t depth_ = 0;   // sums being written
};

// The items to write: the evaluated copy, up to its last item.
void items_of(const fe::Expression& expr, std::vector<const PostfixItem*>& v) {
  const fe::ItemList& from = expr.evaluated.empty() ? expr.items : expr.evaluated;
  v.clear();
  for (const PostfixItem& item : from) {
    v.push_back(&item);
    if (item.last) break;
  }
}

// The root of the tree, or -1 when the items do not form one expression.
int build_tree(const std::vector<const PostfixItem*>& items, std::vector<Node>& nodes, std::vector<int>& stack) {
  nodes.clear();
  stack.clear();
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

// The terms and operators the encoder writes for a label and a number,
// as bytes laid out as omf::put_element lays them out (widths by rule).
class TermBytes {
 public:
  void section(uint32_t number) {
    put(omf::kTermSection);
    put(number >> 8);
    put(number);
  }
  void constant(uint32_t value, bool is_signed) {
    const int width = omf::sized_width(value, is_signed);
    put(omf::kTermConstant);
    put(is_signed ? 1 : 0);
    put(static_cast<uint32_t>(width));
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) put(value >> shift);
  }
  void op(uint8_t code) { put(code); }
  const uint8_t* begin() const { return bytes_; }
  const uint8_t* end() const { return bytes_ + size_; }

 private:
  void put(uint32_t v) { bytes_[size_++] = static_cast<uint8_t>(v); }
  // A section term, three constants and three operators.
  uint8_t bytes_[3 + 3 * 7 + 3];   // read only up to size_
  size_t size_ = 0;
};

// The code the encoder writes for a binary operator whose right operand is
// a number: its left operand's terms, the number, then this code. 0 for an
// operator it writes otherwise: a sum (Encoder::sum), an operator of no
// code of its own, a shift constant_shift writes as 0 or in steps.
uint8_t applied_code(uint32_t op, uint32_t count) {
  if (arity(op) != 2 || op == fe::kOpAdd || op == fe::kOpSub) return 0;
  if ((op == fe::kOpShl || op == fe::kOpShr) && count >= 32) return 0;
  if (op == fe::kOpShr && count > kLongestShift) return 0;
  return operator_code(op);
}

bool plain_number(const PostfixItem& item) { return item.type == fe::kItemConstant && item.bit_offset == 0; }

// A label of a relocatable section, alone or with a number added or taken
// away after it, the two perhaps under an operator with a number: the
// commonest values the linker completes (a call, a jump, an address in
// data, a member of a table, `(L+6)>>1`). The terms the encoder writes for
// them, without the tree and the elements: for the label its section
// term, its offset and an addition (Encoder::symbol); for the sum the
// label as its first added term, then the number and its operator
// (Encoder::sum finds no $ to fold into and no negated lead); for the
// operator its left operand, the number and its code
// (Encoder::operation). False for anything else.
bool label_sum(const fe::Expression& expr, TermBytes& out) {
  const fe::ItemList& from = expr.evaluated.empty() ? expr.items : expr.evaluated;
  // The items the encoder reads: up to the first last one.
  size_t count = 0;
  while (count < from.size() && count < 6)
    if (from[count++].last) break;
  if (count != 1 && count != 3 && count != 5) return false;
  const PostfixItem& item = from[0];
  const fe::SymbolEntry* s = item.symbol;
  if (item.type != fe::kItemSymbol || !s || s->kind != fe::kSymRelLabel || item.bit_offset != 0 ||
      (s->flags & fe::kSymFlagBit))
    return false;
  // What follows is checked after the label's terms: false leaves them
  // unread.
  out.section(s->section ? s->section->number : 0);
  out.constant(fe::relative_value(*s), false);
  out.op(omf::kOpAdd);
  if (count == 1) return true;
  size_t at = 1;
  const bool sum = from[2].type == fe::kItemOperator && (from[2].value == fe::kOpAdd || from[2].value == fe::kOpSub);
  if (sum) {
    if (!plain_number(from[1])) return false;
    out.constant(from[1].value, from[1].is_signed != 0);
    out.op(from[2].value == fe::kOpAdd ? omf::kOpAdd : omf::kOpSub);
    at = 3;
  }
  if (at == count) return true;
  if (at + 2 != count || !plain_number(from[at]) || from[at + 1].type != fe::kItemOperator) return false;
  const uint8_t applied = applied_code(from[at + 1].value, from[at].value);
  if (!applied) return false;
  out.constant(from[at].value, from[at].is_signed != 0);
  out.op(applied);
  return true;
}

}  // namespace

ExprFault encode_fixup_expression(const fe::Expression& expr, const ExprSite& site, std::vector<uint8_t>& bytes,
                                  FixupScratch& room, bool quick) {
  Written& suffix = room.suffix;
  suffix.elements.clear();
  suffix.size = 0;
  put_suffix(suffix, expr);
  // Seven terms and the suffix stay far below the length limit.
  TermBytes terms;
  if (quick && label_sum(expr, terms)) {
    bytes.assign(terms.begin(), terms.end());
    for (const omf::ExprElement& e : suffix.elements) omf::put_element(bytes, e);
    bytes.push_back(omf::kExprEnd);
    return ExprFault::None;
  }
  items_of(expr, room.items);
  const int root = build_tree(room.items, room.nodes, room.stack);
  // The length byte counts the end byte too, so at most 254 bytes come
  // before it, the mask and the outer operator included.
  Encoder enc(room.nodes, site, omf::kMaxExpression - suffix.size, room.out, room.summands);
  enc.node(root);

  omf::FixupExpression& elements = enc.out.elements;
  if (enc.fault != ExprFault::None) elements.assign(1, omf::ExprElement::constant(0, false));
  elements.insert(elements.end(), suffix.elements.begin(), suffix.elements.end());
  omf::encode_expression(elements, bytes);
  return enc.fault;
}

ExprFault encode_fixup_expression(const fe::Expression& expr, const ExprSite& site, std::vector<uint8_t>& bytes,
                                  bool quick) {
  FixupScratch room;
  return encode_fixup_expression(expr, site, bytes, room, quick);
}

EncodedExpression encode_fixup_expression(const fe::Expression& expr, const ExprSite& site) {
  EncodedExpression result;
  result.fault = encode_fixup_expression(expr, site, result.bytes);
  return result;
}

}  // namespace qasm::obj
