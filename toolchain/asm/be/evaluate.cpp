// Pass-2 evaluation of expressions: symbols get the values the walk has
// given them so far, operators fold where their operands are known, and
// what the linker has to finish stays as postfix items in the evaluated
// copy. The copy and its flags are all that the classification reads, so
// the object writer can classify the same expression again after the last
// pass.
#include <algorithm>
#include <array>
#include <new>
#include <type_traits>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/fold.h"
#include "toolchain/asm/fe/scanner.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::be {

namespace {

using fe::Constant;
using fe::Expression;
using fe::PostfixItem;
using fe::SectionRecord;
using fe::SymbolEntry;

// Inserts of the evaluator's messages are cut to 30 characters.
std::string shown_text(BeRun& run, const std::string& text) {
  constexpr size_t kWhole = 30;
  constexpr size_t kKept = 28;
  if (text.size() <= kWhole) return text;
  return text.substr(0, whole_characters(text, kKept, fe::kanji_code(run))) + "..";
}

PostfixItem constant_item(const Constant& c) {
  PostfixItem item;
  item.type = fe::kItemConstant;
  item.value = c.value;
  item.is_signed = c.is_signed ? 1 : 0;
  item.bit_offset = c.bit_offset;
  item.is_bit = c.is_bit ? 1 : 0;
  return item;
}

PostfixItem operator_item(int op) {
  PostfixItem item;
  item.type = fe::kItemOperator;
  item.value = static_cast<uint32_t>(op);
  return item;
}

Constant normalised(Constant c) {
  c.value += c.bit_offset / 8;
  c.bit_offset %= 8;
  return c;
}

bool final_pass(const BeRun& run) { return run.be.pass == Pass::Final; }

// The fold stays out of line, so that the byte sums below, several to an
// operand, are made in place.
[[gnu::noinline]] Constant folded(int op, const Constant& l, const Constant& r) { return fe::fold_binary(op, l, r).result; }

// + or - of two constants, as fold_binary gives it. Most sums the
// evaluation makes are of whole bytes, which cannot fail and carry no
// bits; those are added here without the fold's message text, and the
// others folded.
[[gnu::always_inline]] inline Constant added(int op, const Constant& l, const Constant& r) {
  if (l.bit_offset != 0 || r.bit_offset != 0 || l.is_bit || r.is_bit) return folded(op, l, r);
  return Constant{op == fe::kOpSub ? l.value - r.value : l.value + r.value, l.is_signed || r.is_signed, 0};
}

// The statement whose values are evaluated: the one the back end handles,
// else the one the walk stands at.
fe::StatementRecord* handled_statement(BeRun& run) {
  return run.be.statement ? run.be.statement : run.fe.walk.current;
}

bool is_unary(int op) { return (op >= fe::kOpNot && op <= fe::kOpBnksymW) || op == fe::kOpBitNumber; }
bool is_binary(int op) { return (op >= fe::kOpMul && op <= fe::kOpLogOr) || op == fe::kOpBitOffset; }
bool is_word(int op) { return op >= fe::kOpSizeofW && op <= fe::kOpBnksymW; }
// Operators whose operands may carry a bit offset.
bool takes_bits(int op) {
  return op == fe::kOpAdd || op == fe::kOpSub || op == fe::kOpDot || op == fe::kOpBitOffset ||
         op == fe::kOpBitNumber || is_word(op);
}

// An .EQU whose value names symbols keeps this mark until its statement
// binds it; one whose value was a forward reference is bound only in the
// final pass, so until then it is as unknown as the later symbols it
// names.
bool unbound_equ(const SymbolEntry& s) {
  return s.kind == fe::kSymAbsLabel && (s.flags & fe::kSymFlagDirective) && !s.section;
}

// A symbol whose value the walk has not reached yet: labels get theirs,
// and absolute sections their addresses, when the walk passes the
// definition. Undefined symbols count as such until the final pass, where
// they are plain unknowns.
bool forward_symbol(BeRun& run, const SymbolEntry& s) {
  if (final_pass(run) || run.be.binding_deferred) return false;
  switch (s.kind) {
    case fe::kSymUndefined: return true;
    case fe::kSymAbsLabel:
      if (unbound_equ(s)) return true;
      [[fallthrough]];
    case fe::kSymAbsolute:
    case fe::kSymRelLabel:
    case fe::kSymSection: return s.position > fe::statement_position(run);
    default: return false;
  }
}

// A label in the sense of BITADR and BITPOS: an address, also one in a
// dummy section, or a bit symbol; not a plain number.
bool label_like(const SymbolEntry& s) {
  switch (s.kind) {
    case fe::kSymAbsLabel:
    case fe::kSymRelLabel: return true;
    case fe::kSymAbsolute: return !(s.flags & fe::kSymFlagDirective) || (s.flags & fe::kSymFlagBit);
    default: return false;
  }
}

uint32_t symbol_bits(const SymbolEntry& s) { return (s.flags & fe::kSymFlagBit) ? s.bit_value : 0; }
bool bit_symbol(const SymbolEntry& s) { return (s.flags & fe::kSymFlagBit) != 0; }

// One address term the linker completes: a relocatable label, an imported
// or undefined symbol, a forward reference, a relocatable section name or
// the location counter of a relocatable section.
struct Atom {
  PostfixItem item;
  int sign = 1;
  bool forward = false;
};

// The address terms of one sum. Every operand of an evaluation becomes a
// term, and nearly every sum has one or two address terms, so they are
// kept inline: an evaluation then needs no heap block per operand. A
// longer sum moves its terms to the heap.
class AtomList {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Atom* begin() { return data(); }
  Atom* end() { return data() + size_; }
  const Atom* begin() const { return data(); }
  const Atom* end() const { return data() + size_; }
  Atom& operator[](size_t i) { return data()[i]; }
  const Atom& operator[](size_t i) const { return data()[i]; }
  void push_back(const Atom& a) {
    if (heap_.empty() && size_ < kInline) {
      ::new (static_cast<void*>(inline_ + size_ * sizeof(Atom))) Atom(a);
      ++size_;
      return;
    }
    if (heap_.empty()) heap_.assign(data(), data() + size_);
    heap_.push_back(a);
    ++size_;
  }
  void erase(Atom* at) {
    std::move(at + 1, end(), at);
    --size_;
    if (!heap_.empty()) heap_.pop_back();
  }

 private:
  static constexpr size_t kInline = 2;
  static_assert(std::is_trivially_copyable_v<Atom> && std::is_trivially_destructible_v<Atom>);
  // The heap holds the terms exactly when it is not empty. The inline
  // room is raw bytes: a term is made for every operand, and filling
  // unused atoms there would cost more than the evaluation itself. The
  // atoms are trivially copyable, so copying the bytes copies them.
  Atom* data() { return heap_.empty() ? std::launder(reinterpret_cast<Atom*>(inline_)) : heap_.data(); }
  const Atom* data() const {
    return heap_.empty() ? std::launder(reinterpret_cast<const Atom*>(inline_)) : heap_.data();
  }
  alignas(Atom) unsigned char inline_[kInline * sizeof(Atom)];
  std::vector<Atom> heap_;
  size_t size_ = 0;
};

enum class TermKind { Constant, Linear, Opaque };

// An operand on the evaluation stack: a constant; a sum of address terms
// and one constant; or postfix items that can only be kept as they are.
struct Term {
  TermKind kind = TermKind::Constant;
  Constant c;                       // the constant, or the constant part of a sum
  AtomList atoms;                   // Linear
  std::vector<PostfixItem> items;   // Opaque
  const SymbolEntry* symbol = nullptr;   // made from one symbol item
  bool bit_result = false;               // made by a ":" operator
};

Term constant_term(const Constant& c) {
  Term t;
  t.c = c;
  return t;
}

Term atom_term(const PostfixItem& item, bool forward) {
  Term t;
  t.kind = TermKind::Linear;
  t.atoms.push_back({item, 1, forward});
  return t;
}

bool has_bits(const Term& t) {
  if (t.kind == TermKind::Opaque) return false;
  if (t.c.bit_offset != 0) return true;
  return std::any_of(t.atoms.begin(), t.atoms.end(), [](const Atom& a) { return a.item.bit_offset != 0; });
}

void append_items(std::vector<PostfixItem>& out, const Term& t) {
  switch (t.kind) {
    case TermKind::Constant: out.push_back(constant_item(t.c)); return;
    case TermKind::Opaque: out.insert(out.end(), t.items.begin(), t.items.end()); return;
    case TermKind::Linear: break;
  }
  // A positive term leads, so a difference keeps the source's shape.
  size_t lead = 0;
  for (size_t i = 0; i < t.atoms.size(); ++i)
    if (t.atoms[i].sign > 0) {
      lead = i;
      break;
    }
  out.push_back(t.atoms[lead].item);
  if (t.atoms[lead].sign < 0) out.push_back(operator_item(fe::kOpMinus));
  for (size_t i = 0; i < t.atoms.size(); ++i) {
    if (i == lead) continue;
    out.push_back(t.atoms[i].item);
    out.push_back(operator_item(t.atoms[i].sign > 0 ? fe::kOpAdd : fe::kOpSub));
  }
  if (t.c.value == 0 && t.c.bit_offset == 0) return;
  if (static_cast<int32_t>(t.c.value) < 0 && t.c.bit_offset == 0) {
    out.push_back(constant_item(Constant{0u - t.c.value, false, 0}));
    out.push_back(operator_item(fe::kOpSub));
  } else {
    out.push_back(constant_item(t.c));
    out.push_back(operator_item(fe::kOpAdd));
  }
}

Term opaque(std::vector<PostfixItem> items) {
  Term t;
  t.kind = TermKind::Opaque;
  t.items = std::move(items);
  return t;
}

Term opaque_unary(const Term& operand, int op) {
  std::vector<PostfixItem> items;
  append_items(items, operand);
  items.push_back(operator_item(op));
  return opaque(std::move(items));
}

Term opaque_binary(const Term& left, const Term& right, int op) {
  std::vector<PostfixItem> items;
  append_items(items, left);
  append_items(items, right);
  items.push_back(operator_item(op));
  return opaque(std::move(items));
}

// PAGE, BNKSEC and BNKSYM: the high bits of a number; of an address the
// linker places, they are the linker's to take.
Term high_bits(const Term& t, int op, int shift) {
  if (t.kind == TermKind::Constant) return constant_term(Constant{t.c.value >> shift, false, 0});
  return opaque_unary(t, op);
}

// A sum whose address terms all cancelled is a constant again.
Term settled(Term t) {
  if (t.kind == TermKind::Linear && t.atoms.empty()) t.kind = TermKind::Constant;
  return t;
}

}  // namespace

struct EvaluationStacks {
  std::vector<std::vector<Term>> spare;
};

void EvaluationStacksDeleter::operator()(EvaluationStacks* stacks) const { delete stacks; }

namespace {

std::vector<std::vector<Term>>& spare_stacks(BeRun& run) {
  std::unique_ptr<EvaluationStacks, EvaluationStacksDeleter>& stacks = run.be.evaluation_stacks;
  if (!stacks) stacks.reset(new EvaluationStacks);
  return stacks->spare;
}

class Evaluation {
 public:
  // The stack comes from the run's pool, so that its block outlives the
  // evaluation: most evaluations then allocate nothing at all.
  Evaluation(BeRun& run, Expression& expr) : run_(run), expr_(expr) {
    std::vector<std::vector<Term>>& pool = spare_stacks(run_);
    if (!pool.empty()) {
      stack_ = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~Evaluation() {
    stack_.clear();
    try {
      spare_stacks(run_).push_back(std::move(stack_));
    } catch (const std::bad_alloc&) {
      // The block is simply freed.
    }
  }
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;
  int run();

 private:
  int fail(int code, const std::string& text) {
    code_ = code;
    text_ = text;
    return code;
  }
  int push(Term t) {
    stack_.push_back(std::move(t));
    return fe::kExprOk;
  }
  Term pop() {
    Term t = std::move(stack_.back());
    stack_.pop_back();
    return t;
  }
  int step(const PostfixItem& item);
  int operand(const PostfixItem& item);
  int symbol(const PostfixItem& item);
  int unary(int op, Term t);
  int word(int op, const Term& t);
  int binary(int op, Term l, Term r);
  int take(const fe::FoldResult& f, Term& out);
  const SectionRecord* home(const Atom& a) const;
  bool cancels(const Atom& a, const Atom& b) const;
  Constant atom_value(const Atom& a) const;
  Term combine(int op, const Term& l, const Term& r);
  void mark_flags(std::span<const PostfixItem> items);

  BeRun& run_;
  Expression& expr_;
  std::vector<Term> stack_;
  int code_ = fe::kExprOk;
  std::string text_;
  bool divided_by_zero_ = false;
  std::string zero_text_;
  bool open_ = false;   // a SIZEOF whose size is known only after the last pass
};

// Folding's own codes: a division by zero still gives its result.
int Evaluation::take(const fe::FoldResult& f, Term& out) {
  if (f.code == fe::kExprDivZero) {
    divided_by_zero_ = true;
    zero_text_ = f.text;
  } else if (f.code != fe::kExprOk) {
    return fail(f.code, f.text);
  }
  out = constant_term(f.result);
  return fe::kExprOk;
}

int Evaluation::symbol(const PostfixItem& item) {
  if (!item.symbol) return fail(fe::kExprSyntax, "");
  const SymbolEntry& s = *item.symbol;
  switch (s.kind) {
    case fe::kSymRegList: return fail(fe::kExprCode10, s.name);
    case fe::kSymGroup: return fail(fe::kExprSyntax, s.name);
    case fe::kSymRegister: return fail(fe::kExprRegister, s.name);
    default: break;
  }
  if (s.kind > fe::kSymLastUserKind) return fail(fe::kExprSyntax, s.name);
  if (s.kind == fe::kSymUndefined && !(expr_.flags & fe::kExprUndefinedOk))
    be_warning(run_, Msg::kUndefinedSymbol, 1, -1, shown_text(run_, s.name));

  PostfixItem symbol_item = item;
  symbol_item.bit_offset = 0;
  Term t;
  if (forward_symbol(run_, s)) {
    t = atom_term(symbol_item, true);
  } else {
    switch (s.kind) {
      case fe::kSymAbsolute:
        t = constant_term(normalised(Constant{s.value, (s.group & 1) != 0, symbol_bits(s), bit_symbol(s)}));
        break;
      case fe::kSymAbsLabel:
        t = constant_term(normalised(Constant{s.value, false, symbol_bits(s), bit_symbol(s)}));
        break;
      case fe::kSymRelLabel:
        symbol_item.bit_offset = symbol_bits(s);
        symbol_item.is_bit = bit_symbol(s) ? 1 : 0;
        t = atom_term(symbol_item, false);
        break;
      case fe::kSymSection:
        if (s.section && !s.section->relocatable) t = constant_term(Constant{s.section->base, false, 0});
        else t = atom_term(symbol_item, false);
        break;
      default:   // undefined in the final pass, imported
        t = atom_term(symbol_item, false);
        break;
    }
  }
  t.symbol = &s;
  return push(std::move(t));
}

int Evaluation::operand(const PostfixItem& item) {
  switch (item.type) {
    case fe::kItemConstant:
      return push(constant_term(Constant{item.value, item.is_signed != 0, item.bit_offset, item.is_bit != 0}));
    case fe::kItemSymbol: return symbol(item);
    case fe::kItemLocation: {
      const SectionRecord* section = run_.fe.sections.current;
      if (!section || !section->relocatable)
        return push(constant_term(Constant{section ? section->location : 0, false, 0}));
      // The statement's offset and section travel with the item, so the
      // copy can be read without the walk.
      PostfixItem location = item;
      location.value = section->location;
      location.symbol = section->name;
      location.bit_offset = 0;
      return push(atom_term(location, false));
    }
    default: return fail(fe::kExprSyntax, "");
  }
}

Constant Evaluation::atom_value(const Atom& a) const {
  uint32_t value = a.item.type == fe::kItemLocation ? a.item.value : a.item.symbol->value;
  return Constant{value, false, a.item.bit_offset};
}

// The section of a term that is an offset in one of this module's
// relocatable sections: a label there, or $; nullptr for the others.
const SectionRecord* Evaluation::home(const Atom& a) const {
  if (a.forward) return nullptr;
  if (a.item.type == fe::kItemLocation) return a.item.symbol ? a.item.symbol->section : run_.fe.sections.current;
  if (a.item.type == fe::kItemSymbol && a.item.symbol && a.item.symbol->kind == fe::kSymRelLabel)
    return a.item.symbol->section;
  return nullptr;
}

// Two address terms whose difference the assembler knows: labels of one
// section, or a label and $ of the current section.
bool Evaluation::cancels(const Atom& a, const Atom& b) const {
  const SectionRecord* section = home(a);
  return section && section == home(b);
}

// + or - of two sums: the constants gather in one place and address terms
// of opposite sign that lie in one section become a number.
Term Evaluation::combine(int op, const Term& l, const Term& r) {
  // A number beside one bit label counts bits, as it does beside a bit
  // value the assembler knows. The label's bit offset takes them (it may
  // pass 7; the byte part is carried where the address is written), so
  // the linker finds the bit address in one term.
  if (l.kind == TermKind::Linear && l.atoms.size() == 1 && l.atoms[0].sign > 0 &&
      (l.atoms[0].item.bit_offset != 0 || l.atoms[0].item.is_bit) && l.c.value == 0 && l.c.bit_offset == 0 &&
      r.kind == TermKind::Constant && r.c.bit_offset == 0) {
    const int64_t count = r.c.is_signed ? int64_t{static_cast<int32_t>(r.c.value)} : int64_t{r.c.value};
    const int64_t bits = int64_t{l.atoms[0].item.bit_offset} + (op == fe::kOpSub ? -count : count);
    if (bits >= 0 && bits <= INT32_MAX) {
      Term out = l;
      out.atoms[0].item.bit_offset = static_cast<uint32_t>(bits);
      return settled(std::move(out));
    }
  }
  Term out;
  out.kind = TermKind::Linear;
  out.c = added(op, l.c, r.c);
  out.atoms = l.atoms;
  for (Atom a : r.atoms) {
    if (op == fe::kOpSub) a.sign = -a.sign;
    auto match = std::find_if(out.atoms.begin(), out.atoms.end(),
                              [&](const Atom& e) { return e.sign == -a.sign && cancels(e, a); });
    if (match == out.atoms.end()) {
      out.atoms.push_back(a);
      continue;
    }
    const Constant delta = added(fe::kOpSub, atom_value(a), atom_value(*match));
    out.atoms.erase(match);
    out.c = added(a.sign > 0 ? fe::kOpAdd : fe::kOpSub, out.c, delta);
  }
  return settled(std::move(out));
}

// Statements whose values are byte values: instructions and data of
// byte-sized elements.
bool needs_byte_values(const fe::StatementRecord& record) {
  if (record.kind == fe::kStmtInstruction) return true;
  if (record.kind != fe::kStmtDirective || !record.directive) return false;
  const fe::DirectiveRecord& d = *record.directive;
  return (d.kind == fe::kDirKData || d.kind == fe::kDirKDatab) && d.number[0] != fe::kSizeBit;
}

int Evaluation::word(int op, const Term& t) {
  const SymbolEntry* s = t.symbol;
  const char* name = fe::operator_name(op);
  const bool forward = t.kind == TermKind::Linear && t.atoms.size() == 1 && t.atoms[0].forward;
  const bool unknown = s && (forward || s->kind == fe::kSymUndefined || s->kind == fe::kSymImported);
  Term out;
  switch (op) {
    case fe::kOpSizeofW: {
      if (!s) return fail(fe::kExprSizeofOperand, t.kind == TermKind::Constant ? "absolute value" : name);
      if (s->kind != fe::kSymSection) return fail(fe::kExprCode8, s->name);
      // A dummy section (a structure body too) never reaches the object,
      // so its size is this module's own: a number once the sizes are
      // settled. Any other size that counts is that of the section the
      // linker merges from every module's part, so the item stays for the
      // linker. Until the last pass either is open here.
      const bool dummy = s->section && s->section->type == fe::kSecDummy;
      if (dummy && final_pass(run_)) {
        out = constant_term(Constant{s->section->size, false, 0});
        break;
      }
      PostfixItem item;
      item.type = fe::kItemSymbol;
      item.symbol = const_cast<SymbolEntry*>(s);
      out = opaque({item, operator_item(op)});
      if (!final_pass(run_)) open_ = true;
      break;
    }
    case fe::kOpBitadrW:
    case fe::kOpBitposW: {
      if (s && !label_like(*s) && !unknown) return fail(fe::kExprCode12, s->name);
      if (!s && !t.bit_result) return fail(fe::kExprSyntax, name);
      if (t.kind == TermKind::Constant) {
        out = constant_term(op == fe::kOpBitadrW ? Constant{t.c.value, t.c.is_signed, 0}
                                                 : Constant{t.c.bit_offset, false, 0});
      } else if (t.kind == TermKind::Linear && t.atoms.size() == 1 && t.atoms[0].sign > 0 &&
                 home(t.atoms[0])) {
        // The bits of a relocatable address do not depend on where the
        // section lands: BITPOS is a number, BITADR a byte address.
        const uint32_t bits = t.atoms[0].item.bit_offset + t.c.bit_offset;
        if (op == fe::kOpBitposW) {
          out = constant_term(Constant{bits % 8, false, 0});
        } else {
          out = t;
          out.atoms[0].item.bit_offset = 0;
          out.c = Constant{t.c.value + bits / 8, t.c.is_signed, 0};
        }
      } else {
        out = opaque_unary(t, op);
      }
      break;
    }
    case fe::kOpPageW:
      if (s && s->kind == fe::kSymSection && s->section && s->section->relocatable)
        return fail(fe::kExprCode13, s->name);
      if (!s && !t.bit_result) return fail(fe::kExprSyntax, name);
      out = high_bits(t, op, 8);
      break;
    case fe::kOpBnksecW:
      if (!s || s->kind != fe::kSymSection) return fail(fe::kExprCode14, s ? s->name : std::string(name));
      out = high_bits(t, op, 16);
      break;
    default:   // BNKSYM
      if (!s && !t.bit_result) return fail(fe::kExprSyntax, name);
      out = high_bits(t, op, 16);
      break;
  }
  return push(std::move(out));
}

int Evaluation::unary(int op, Term t) {
  if (is_word(op)) return word(op, t);
  if (t.kind == TermKind::Constant) {
    Term out;
    if (int rc = take(fe::fold_unary(op, t.c), out); rc != fe::kExprOk) return rc;
    out.bit_result = op == fe::kOpBitNumber;
    return push(std::move(out));
  }
  if (op == fe::kOpPlus) {
    t.symbol = nullptr;
    return push(std::move(t));
  }
  if (!takes_bits(op) && has_bits(t)) return fail(fe::kExprSyntax, fe::operator_name(op));
  if (op == fe::kOpMinus && t.kind == TermKind::Linear) {
    Term out = t;
    out.symbol = nullptr;
    for (Atom& a : out.atoms) a.sign = -a.sign;
    if (t.c.value != 0) out.c = fe::fold_unary(fe::kOpMinus, t.c).result;
    return push(std::move(out));
  }
  Term out = opaque_unary(t, op);
  out.bit_result = op == fe::kOpBitNumber;
  return push(std::move(out));
}

int Evaluation::binary(int op, Term l, Term r) {
  if (op == fe::kOpDot) {
    l.symbol = nullptr;
    return push(std::move(l));
  }
  if (l.kind == TermKind::Constant && r.kind == TermKind::Constant) {
    Term out;
    if (int rc = take(fe::fold_binary(op, l.c, r.c), out); rc != fe::kExprOk) return rc;
    out.bit_result = op == fe::kOpBitOffset;
    return push(std::move(out));
  }
  if (op == fe::kOpBitOffset) {
    if (r.kind != TermKind::Constant) return fail(fe::kExprSyntax, fe::operator_name(op));
    if (r.c.is_signed && static_cast<int32_t>(r.c.value) < 0) return fail(fe::kExprSyntax, "bit position value");
    Term out;
    if (l.kind == TermKind::Linear) {
      out = l;
      out.symbol = nullptr;
      out.c = fe::fold_binary(op, l.c, r.c).result;
    } else {
      out = opaque_binary(l, r, op);
    }
    out.bit_result = true;
    return push(std::move(out));
  }
  if ((op == fe::kOpAdd || op == fe::kOpSub) && l.kind != TermKind::Opaque && r.kind != TermKind::Opaque)
    return push(combine(op, l, r));
  if (!takes_bits(op) && (has_bits(l) || has_bits(r))) return fail(fe::kExprSyntax, fe::operator_name(op));
  return push(opaque_binary(l, r, op));
}

void Evaluation::mark_flags(std::span<const PostfixItem> items) {
  uint16_t f = 0;
  if (open_) f |= fe::kExprForward | fe::kExprRelocatable;
  for (const PostfixItem& item : items) {
    if (item.type == fe::kItemLocation) {
      f |= fe::kExprRelocatable;
    } else if (item.type == fe::kItemSymbol && item.symbol) {
      const SymbolEntry& s = *item.symbol;
      if (forward_symbol(run_, s)) f |= fe::kExprForward | fe::kExprRelocatable;
      switch (s.kind) {
        case fe::kSymUndefined:
        case fe::kSymImported: f |= fe::kExprImported; break;
        case fe::kSymRelLabel: f |= fe::kExprSectionRel | fe::kExprRelocatable; break;
        case fe::kSymSection:
        case fe::kSymGroup: f |= fe::kExprSectionRef | fe::kExprRelocatable; break;
        default: break;
      }
    }
  }
  expr_.flags |= f;
}

// Signs first, on the postfix form: a unary plus is nothing, two minus
// signs cancel, and a minus taken by + or - turns that operator round.
void simplify_signs(std::vector<PostfixItem>& items) {
  std::vector<PostfixItem> out;
  out.reserve(items.size());
  auto last_is_minus = [&out] {
    return !out.empty() && out.back().type == fe::kItemOperator && out.back().value == fe::kOpMinus;
  };
  for (const PostfixItem& item : items) {
    if (item.type == fe::kItemOperator) {
      const uint32_t op = item.value;
      if (op == fe::kOpPlus) continue;
      if (op == fe::kOpMinus && last_is_minus()) {
        out.pop_back();
        continue;
      }
      if ((op == fe::kOpAdd || op == fe::kOpSub) && last_is_minus()) {
        out.pop_back();
        out.push_back(operator_item(op == fe::kOpAdd ? fe::kOpSub : fe::kOpAdd));
        continue;
      }
    }
    out.push_back(item);
  }
  items = std::move(out);
}

void store(BeRun& run, Expression& expr, std::vector<PostfixItem> items) {
  guarded(run, "BEXevaluate", [&] {
    for (PostfixItem& item : items) item.last = 0;
    if (!items.empty()) items.back().last = 1;
    expr.evaluated.assign_or_share(items, expr.items);
  });
  expr.evaluated_count = static_cast<uint8_t>(std::min<size_t>(expr.evaluated.size(), 255));
}

// One postfix item: an operand is pushed, an operator takes its operands
// off the stack and pushes its result.
int Evaluation::step(const PostfixItem& item) {
  if (item.type != fe::kItemOperator) return operand(item);
  const int op = static_cast<int>(item.value);
  if (is_unary(op)) {
    if (stack_.empty()) return fail(fe::kExprSyntax, fe::operator_name(op));
    return unary(op, pop());
  }
  if (is_binary(op)) {
    if (stack_.size() < 2) return fail(fe::kExprSyntax, fe::operator_name(op));
    Term r = pop();
    Term l = pop();
    return binary(op, std::move(l), std::move(r));
  }
  return fail(fe::kExprSyntax, fe::operator_name(op));
}

int Evaluation::run() {
  expr_.flags &= static_cast<uint16_t>(~fe::kExprResultFlags);
  // The items up to the one marked last, as copy_items takes them. Only
  // a unary sign gives simplify_signs work; the others are read in place
  // rather than copied.
  const fe::ItemList& source = expr_.items;
  size_t count = 0;
  bool signs = false;
  while (count < source.size()) {
    const PostfixItem& item = source[count++];
    if (item.type == fe::kItemOperator && (item.value == fe::kOpPlus || item.value == fe::kOpMinus)) signs = true;
    if (item.last) break;
  }
  std::vector<PostfixItem> simplified;
  const PostfixItem* items = source.data();
  if (signs) {
    copy_items(run_, expr_.items, simplified);
    simplify_signs(simplified);
    items = simplified.data();
    count = simplified.size();
  }

  for (size_t i = 0; i < count; ++i)
    if (step(items[i]) != fe::kExprOk) break;
  if (code_ == fe::kExprOk && stack_.size() != 1) fail(fe::kExprSyntax, "");

  // A value with a bit offset where a byte value is needed: an
  // instruction's operand or an element of byte data. .EQU keeps bit
  // values. A statement encoded dry in the first pass meets the check
  // again in the final one.
  const fe::StatementRecord* record = handled_statement(run_);
  if (code_ == fe::kExprOk && !run_.be.bit_operand && run_.be.pass != Pass::PostDecision && record &&
      needs_byte_values(*record) && has_bits(stack_.back()))
    fail(fe::kExprSyntax, "");

  if (code_ != fe::kExprOk) {
    store(run_, expr_, {constant_item(Constant{})});
    expr_.flags |= fe::kExprEvalError;
    run_.be.error_text = shown_text(run_, text_);
    return code_;
  }

  Term& result = stack_.back();
  if (result.kind == TermKind::Constant) result.c = normalised(result.c);
  // Made in a buffer of the run and copied at its size: the copy's room
  // in the pool, left big enough by the previous pass, is reused.
  guarded(run_, "BEXevaluate", [&] {
    std::vector<PostfixItem>& made = run_.be.evaluation_items;
    made.clear();
    append_items(made, result);
    for (PostfixItem& item : made) item.last = 0;
    if (!made.empty()) made.back().last = 1;
    expr_.evaluated.assign_or_share(made, expr_.items);
  });
  expr_.evaluated_count = static_cast<uint8_t>(std::min<size_t>(expr_.evaluated.size(), 255));
  mark_flags(std::as_const(expr_.evaluated));
  if (divided_by_zero_) {
    run_.be.error_text = shown_text(run_, zero_text_);
    return fe::kExprDivZero;
  }
  run_.be.error_text.clear();
  return fe::kExprOk;
}

const fe::ItemList& result_items(const Expression& expr) {
  return expr.evaluated.empty() ? expr.items : expr.evaluated;
}

const PostfixItem* single_constant(const Expression& expr) { return evaluated_constant(expr); }

// The dry state of the statement: a marked statement is encoded again in
// a later pass; the final pass always speaks.
void take_dry_state(BeRun& run) { run.be.dry = encoded_dry(run.be, handled_statement(run)); }

bool is_simple_operand(const PostfixItem& item) {
  if (item.type == fe::kItemLocation) return true;
  if (item.type != fe::kItemSymbol || !item.symbol) return false;
  const uint32_t kind = item.symbol->kind;
  return kind != fe::kSymUndefined && kind != fe::kSymImported && kind != fe::kSymGroup &&
         !(item.symbol->flags & fe::kSymFlagImported);
}

// One address term followed by constants added or subtracted.
bool simple_relocatable(const Expression& expr) {
  if (expr.flags & fe::kExprImported) return false;
  const fe::ItemList& items = result_items(expr);
  if (items.empty() || items.size() % 2 == 0 || !is_simple_operand(items[0])) return false;
  for (size_t i = 1; i < items.size(); i += 2) {
    const PostfixItem& c = items[i];
    const PostfixItem& op = items[i + 1];
    if (c.type != fe::kItemConstant || op.type != fe::kItemOperator) return false;
    if (op.value != fe::kOpAdd && op.value != fe::kOpSub) return false;
  }
  return true;
}

// The source items of `expr` become "expr operand -".
void append_subtraction(BeRun& run, Expression& expr, const PostfixItem& operand) {
  guarded(run, "FEXendsch_postfix", [&] {
    for (PostfixItem& item : expr.items) item.last = 0;
    // Exactly the room needed: the items stay for the rest of the run.
    expr.items.reserve(expr.items.size() + 2);
    expr.items.push_back(operand);
    expr.items.push_back(operator_item(fe::kOpSub));
    expr.items.back().last = 1;
  });
  expr.item_count = static_cast<uint8_t>(std::min<size_t>(expr.items.size(), 255));
}

// The items up to the one marked last.
size_t used_items(const fe::ItemList& items) {
  size_t count = 0;
  while (count < items.size())
    if (items[count++].last) break;
  return count;
}

// The two shapes most operands have, a lone symbol and a branch target
// `label $ - n -` in the label's own section, give the general
// evaluation's result without its terms: `out` is the one result item,
// `flags` the marks it adds. False, and nothing touched, for anything
// else, which the general evaluation takes.
bool quick_result(BeRun& run, const Expression& expr, size_t count, PostfixItem& out, uint16_t& flags) {
  const fe::ItemList& items = expr.items;
  if ((count != 1 && count != 5) || items[0].type != fe::kItemSymbol || !items[0].symbol) return false;
  const SymbolEntry& s = *items[0].symbol;
  if ((s.flags & fe::kSymFlagBit) || forward_symbol(run, s)) return false;
  if (count == 1) {
    flags = 0;
    switch (s.kind) {
      case fe::kSymAbsolute: out = constant_item(Constant{s.value, (s.group & 1) != 0, 0}); return true;
      case fe::kSymAbsLabel: out = constant_item(Constant{s.value, false, 0}); return true;
      case fe::kSymRelLabel:
        out = items[0];
        out.bit_offset = 0;
        flags = fe::kExprSectionRel | fe::kExprRelocatable;
        return true;
      default: return false;
    }
  }
  const SectionRecord* section = run.fe.sections.current;
  if (s.kind != fe::kSymRelLabel || !section || !section->relocatable || s.section != section) return false;
  if (!section->name || section->name->section != section) return false;
  if (!fe::has_distance_tail(items)) return false;
  // The folds of the general evaluation, one by one: the label less $,
  // then less n.
  const Constant zero{};
  const Constant delta = added(fe::kOpSub, Constant{section->location, false, 0}, Constant{s.value, false, 0});
  const Constant sum = added(fe::kOpSub, added(fe::kOpSub, zero, zero), delta);
  const Constant result = added(fe::kOpSub, sum, Constant{items[3].value, items[3].is_signed != 0, 0});
  out = constant_item(normalised(result));
  flags = 0;
  return true;
}

// The few result items of a short way, made in place: the general
// evaluation's buffer would cost a vector's growth checks on every item.
class ShortResult {
 public:
  void push_back(const PostfixItem& item) { items_[count_++] = item; }
  // The items with the last one marked, as the evaluated copy keeps them.
  std::span<const PostfixItem> finished() {
    for (size_t i = 0; i < count_; ++i) items_[i].last = i + 1 == count_ ? 1 : 0;
    return {items_.data(), count_};
  }

 private:
  std::array<PostfixItem, 5> items_{};
  size_t count_ = 0;
};

// The constant of a sum after its address terms, a number of whole bytes,
// as append_items writes it: nothing for 0, a negative one subtracted.
[[gnu::always_inline]] inline void push_sum_constant(ShortResult& made, const Constant& c) {
  if (c.value == 0) return;
  if (static_cast<int32_t>(c.value) < 0) {
    made.push_back(constant_item(Constant{0u - c.value, false, 0}));
    made.push_back(operator_item(fe::kOpSub));
  } else {
    made.push_back(constant_item(c));
    made.push_back(operator_item(fe::kOpAdd));
  }
}

// A branch target `label $ - n -` whose label the walk has not reached
// yet, the shape every forward branch has in the passes before the final
// one: in a relocatable section the general evaluation keeps the label
// and $ as two address terms (a forward label cancels with nothing) and
// gathers -n, so its result is `label $ - m -` or `label $ - m +`, made
// here with the same folds. False, and nothing touched, for anything else.
bool forward_target(BeRun& run, const Expression& expr, size_t count) {
  const fe::ItemList& items = expr.items;
  if (count != 5 || items[0].type != fe::kItemSymbol || !items[0].symbol) return false;
  const SymbolEntry& s = *items[0].symbol;
  if (s.kind != fe::kSymRelLabel || (s.flags & fe::kSymFlagBit) || !forward_symbol(run, s)) return false;
  const SectionRecord* section = run.fe.sections.current;
  if (!section || !section->relocatable) return false;
  return fe::has_distance_tail(items);
}

// The result items of a `forward_target`, as append_items writes the sum.
void make_forward_target(BeRun& run, const Expression& expr, ShortResult& made) {
  const fe::ItemList& items = expr.items;
  const SectionRecord& section = *run.fe.sections.current;
  PostfixItem label = items[0];
  label.bit_offset = 0;
  PostfixItem location = items[1];
  location.value = section.location;
  location.symbol = section.name;
  location.bit_offset = 0;
  const Constant zero{};
  const Constant n{items[3].value, items[3].is_signed != 0, 0};
  const Constant c = added(fe::kOpSub, added(fe::kOpSub, zero, zero), n);
  made.push_back(label);
  made.push_back(location);
  made.push_back(operator_item(fe::kOpSub));
  // A sum of whole bytes has no bits.
  push_sum_constant(made, c);
}

// A label of a relocatable section, without bits: a plain address term
// of the general evaluation.
const SymbolEntry* plain_label(const PostfixItem& item) {
  if (item.type != fe::kItemSymbol || !item.symbol) return nullptr;
  const SymbolEntry* s = item.symbol;
  return s->kind == fe::kSymRelLabel && !(s->flags & fe::kSymFlagBit) ? s : nullptr;
}

// Three-item sums of labels, as the general evaluation leaves them:
//   A B -  both known and in one section: the number A - B;
//   A B -  A forward, B known: both stay, as the linker would see them;
//   A n +  or  A n -  with A known: A and the gathered constant.
// False, and nothing touched, for anything else.
bool quick_sum(BeRun& run, const Expression& expr, size_t count, ShortResult& made, uint16_t& flags) {
  const fe::ItemList& items = expr.items;
  if (count != 3 || items[2].type != fe::kItemOperator) return false;
  const SymbolEntry* a = plain_label(items[0]);
  if (!a) return false;
  const bool a_forward = forward_symbol(run, *a);
  PostfixItem head = items[0];
  head.bit_offset = 0;
  const uint32_t op = items[2].value;
  if (const SymbolEntry* b = plain_label(items[1]); b && op == fe::kOpSub) {
    if (forward_symbol(run, *b)) return false;
    if (!a_forward) {
      if (!a->section || a->section != b->section) return false;
      // The terms cancel: 0 less (B - A).
      const Constant delta = added(fe::kOpSub, Constant{b->value, false, 0}, Constant{a->value, false, 0});
      made.push_back(constant_item(normalised(added(fe::kOpSub, added(fe::kOpSub, {}, {}), delta))));
      flags = 0;
    } else {
      PostfixItem tail = items[1];
      tail.bit_offset = 0;
      made.push_back(head);
      made.push_back(tail);
      made.push_back(operator_item(fe::kOpSub));
      flags = fe::kExprForward | fe::kExprRelocatable | fe::kExprSectionRel;
    }
  } else if (!a_forward && items[1].type == fe::kItemConstant && items[1].bit_offset == 0 &&
             (op == fe::kOpAdd || op == fe::kOpSub)) {
    const Constant c = added(static_cast<int>(op), {}, Constant{items[1].value, items[1].is_signed != 0, 0});
    made.push_back(head);
    push_sum_constant(made, c);
    flags = fe::kExprSectionRel | fe::kExprRelocatable;
  } else {
    return false;
  }
  return true;
}

// A label, with a number added or subtracted or not, taken by an operator
// the linker must apply: `A m op` or `A n + m op` / `A n - m op`, A a
// label of a relocatable section without bits, n and m numbers of whole
// bytes, op a binary operator other than + - . and ":" (the low half of an
// address, `(A+6)>>1`). The general evaluation keeps A as an address
// term, gathers n into the sum's constant, and with no bits anywhere
// writes the sum and m out as they stand under op; made here with the
// same folds. False, and nothing touched, for anything else.
bool quick_opaque_sum(BeRun& run, const Expression& expr, size_t count, ShortResult& made, uint16_t& flags) {
  const fe::ItemList& items = expr.items;
  if (count != 3 && count != 5) return false;
  const SymbolEntry* a = plain_label(items[0]);
  if (!a) return false;
  const PostfixItem& m = items[count - 2];
  const PostfixItem& op = items[count - 1];
  if (m.type != fe::kItemConstant || m.bit_offset != 0 || op.type != fe::kItemOperator) return false;
  const int code = static_cast<int>(op.value);
  if (!is_binary(code) || code == fe::kOpAdd || code == fe::kOpSub || code == fe::kOpDot || takes_bits(code))
    return false;
  Constant c{};
  if (count == 5) {
    const PostfixItem& n = items[1];
    const PostfixItem& sum = items[2];
    if (n.type != fe::kItemConstant || n.bit_offset != 0 || sum.type != fe::kItemOperator ||
        (sum.value != fe::kOpAdd && sum.value != fe::kOpSub))
      return false;
    c = added(static_cast<int>(sum.value), {}, Constant{n.value, n.is_signed != 0, 0});
  }
  PostfixItem head = items[0];
  head.bit_offset = 0;
  made.push_back(head);
  push_sum_constant(made, c);
  made.push_back(constant_item(Constant{m.value, m.is_signed != 0, 0}));
  made.push_back(operator_item(code));
  flags = fe::kExprSectionRel | fe::kExprRelocatable;
  if (forward_symbol(run, *a)) flags |= fe::kExprForward;
  return true;
}

// A short way's result stands as the evaluated expression, as the general
// evaluation's would; `flags` are the result flags it found.
int take_short_result(BeRun& run, fe::Expression& expr, std::span<const PostfixItem> result, uint16_t flags) {
  guarded(run, "BEXevaluate", [&] { expr.evaluated.assign_or_share(result, expr.items); });
  expr.evaluated_count = static_cast<uint8_t>(expr.evaluated.size());
  expr.flags |= flags;
  run.be.error_text.clear();
  return fe::kExprOk;
}

// A lone number of whole bytes (its first item, marked last or the only
// one) as its own result. An evaluated copy that already shares that one
// item came from the same item, which a list shared must keep as it is:
// it would be made again exactly as it stands.
int lone_number(BeRun& run, fe::Expression& expr) {
  expr.flags &= static_cast<uint16_t>(~fe::kExprResultFlags);
  const fe::ItemList& items = expr.items;
  const fe::ItemList& copy = expr.evaluated;   // read only: a write would take the shared items apart
  if (copy.shared() && copy.size() == 1 && copy.data() == items.data() && items[0].last && items[0].is_signed <= 1 &&
      !items[0].symbol) {
    expr.evaluated_count = 1;
    run.be.error_text.clear();
    return fe::kExprOk;
  }
  PostfixItem item = constant_item(Constant{items[0].value, items[0].is_signed != 0, 0});
  item.last = 1;
  // The number as it stands, the commonest first evaluation: the copy
  // only shares the item, which allocates nothing and so cannot fail,
  // and take_short_result's guard has nothing to catch. The same steps.
  if (fe::same_item(item, items[0])) {
    expr.evaluated.assign_or_share({&item, 1}, items);
    expr.evaluated_count = static_cast<uint8_t>(expr.evaluated.size());
    run.be.error_text.clear();
    return fe::kExprOk;
  }
  return take_short_result(run, expr, {&item, 1}, 0);
}

}  // namespace

int evaluate_expression(BeRun& run, fe::Expression& expr) {
  if (expr.flags & fe::kExprReported) {
    // Its error was reported once; from then on it is the number 0.
    set_absolute(run, expr, 0);
    return fe::kExprOk;
  }
  // A lone number of whole bytes, the commonest operand, is its own
  // result: it needs none of the evaluation's terms.
  const fe::ItemList& items = expr.items;
  if (!items.empty() && items[0].type == fe::kItemConstant && items[0].bit_offset == 0 &&
      (items[0].last || items.size() == 1))
    return lone_number(run, expr);
  // The short ways read the items the general evaluation would, up to
  // the one marked last; each leaves `made` as it was when it declines.
  const size_t count = used_items(items);
  PostfixItem quick;
  uint16_t quick_flags = 0;
  if (quick_result(run, expr, count, quick, quick_flags)) {
    expr.flags &= static_cast<uint16_t>(~fe::kExprResultFlags);
    quick.last = 1;
    return take_short_result(run, expr, {&quick, 1}, quick_flags);
  }
  ShortResult made;
  if (forward_target(run, expr, count)) {
    expr.flags &= static_cast<uint16_t>(~fe::kExprResultFlags);
    make_forward_target(run, expr, made);
    // The label is forward and relocatable, and $ is relocatable.
    return take_short_result(run, expr, made.finished(),
                             fe::kExprForward | fe::kExprRelocatable | fe::kExprSectionRel);
  }
  uint16_t made_flags = 0;
  if (quick_sum(run, expr, count, made, made_flags) || quick_opaque_sum(run, expr, count, made, made_flags)) {
    expr.flags &= static_cast<uint16_t>(~fe::kExprResultFlags);
    return take_short_result(run, expr, made.finished(), made_flags);
  }
  return Evaluation(run, expr).run();
}

int classify_expression(BeRun& run, const fe::Expression& expr) {
  if (expr.items.empty() && expr.evaluated.empty()) return kClassAbsolute;
  if (single_constant(expr)) return kClassAbsolute;
  if ((expr.flags & fe::kExprForward) && !final_pass(run)) return kClassForward;
  if (simple_relocatable(expr)) return kClassSimple;
  return kClassComplex;
}

std::optional<SectionOffset> section_offset_of(BeRun& run, const fe::Expression& expr) {
  if (!simple_relocatable(expr)) return std::nullopt;
  const fe::ItemList& items = result_items(expr);
  const PostfixItem& head = items[0];
  SectionOffset at;
  Constant offset;
  if (head.type == fe::kItemLocation) {
    at.section = head.symbol ? head.symbol->section : run.fe.sections.current;
    offset.value = head.value;
  } else {
    at.section = fe::section_of(*head.symbol);
    offset.value = head.symbol->kind == fe::kSymSection ? 0 : fe::relative_value(*head.symbol);
  }
  offset.bit_offset = head.bit_offset;
  for (size_t i = 1; i < items.size(); i += 2) {
    const Constant c{items[i].value, items[i].is_signed != 0, items[i].bit_offset};
    offset = added(static_cast<int>(items[i + 1].value), offset, c);
  }
  offset = normalised(offset);
  at.offset = offset.value;
  at.bit_offset = offset.bit_offset;
  if (!at.section) return std::nullopt;
  return at;
}

void set_absolute(BeRun& run, fe::Expression& expr, uint32_t value, uint32_t bit_offset) {
  guarded(run, "BEXset_absval", [&] {
    PostfixItem item = constant_item(Constant{value, false, bit_offset});
    item.last = 1;
    expr.evaluated.assign_or_share({&item, 1}, expr.items);
  });
  expr.evaluated_count = 1;
  // The value is a number now; only the mark of a failed evaluation stays.
  expr.flags &= static_cast<uint16_t>(~(fe::kExprResultFlags & ~fe::kExprEvalError));
}

namespace {

// The part of evaluate_operand after its short ways, out of line: the
// lone numbers, half the operands, then return without its set-up.
[[gnu::noinline]] int evaluate_marked(BeRun& run, fe::Expression& expr) {
  // Marked before, so that a statement the parse already knew to be
  // pending stays silent; and after, from what this evaluation found (the
  // final pass's operand marks come from its own evaluation alone). The
  // evaluation changes only the flags, so the items are read once.
  const bool marking = !fe::operand_marks_settled(run);
  const fe::ExpressionTraits traits = marking ? fe::expression_traits(run, expr) : fe::ExpressionTraits{};
  if (marking && !final_pass(run)) fe::mark_operand_expression(run, expr, traits);
  take_dry_state(run);
  const int rc = evaluate_expression(run, expr);
  // The dry state reads only the pass, the statement and its pending mark,
  // which the evaluation leaves alone: only the mark can change it.
  if (marking) {
    fe::mark_operand_expression(run, expr, traits);
    take_dry_state(run);
  }
  if (rc == fe::kExprDivZero) {
    be_report(run, Msg::kDivisionByZero, msg::kError, run.be.operand_index);
  } else if (rc != fe::kExprOk) {
    // Without a symbol or operator to name, the operand is named.
    const bool named = !run.be.error_text.empty();
    be_report(run, fe::expr_message(rc), msg::kError, named ? -1 : run.be.operand_index, run.be.error_text);
    set_absolute(run, expr, 0);
    // A dry statement said nothing: the pass that encodes it for real
    // must meet the error again.
    if (!run.be.dry) expr.flags |= fe::kExprReported;
    return kValueAbsolute;
  }
  if (classify_expression(run, expr) == kClassAbsolute) return kValueAbsolute;
  if ((expr.flags & fe::kExprForward) && !final_pass(run)) return kValueForward;
  if (expr.flags & fe::kExprImported) return kValueImported;
  return kValueRelative;
}

}  // namespace

int evaluate_operand(BeRun& run, fe::Expression& expr) {
  if (expr.flags & fe::kExprReported) return kValueAbsolute;
  const bool known_imported = (expr.flags & fe::kExprImported) &&
                              !(expr.flags & (fe::kExprRelocatable | fe::kExprForward));
  // Without an evaluated copy the object writer would have nothing to
  // write, so such an expression is evaluated after all.
  if (known_imported && !expr.evaluated.empty()) {
    fe::mark_operand_expression(run, expr);
    return kValueImported;
  }
  // A lone number of whole bytes has no symbol to mark: only a forward
  // mark the parse gave it can make its statement pending (without it the
  // mark does nothing), and the evaluation clears that mark, so the mark
  // after it does nothing.
  const fe::ItemList& items = expr.items;
  if (items.size() == 1 && items[0].type == fe::kItemConstant && items[0].bit_offset == 0) {
    if (!final_pass(run) && (expr.flags & fe::kExprForward)) fe::mark_operand_expression(run, expr, fe::ExpressionTraits{});
    take_dry_state(run);
    // evaluate_expression's own first steps: not reported (above), a lone number.
    lone_number(run, expr);
    return kValueAbsolute;
  }
  return evaluate_marked(run, expr);
}

void report_not_absolute(BeRun& run, const fe::Expression& expr, bool simple_accepted, int operand) {
  Msg number = Msg::kAbsoluteRequired;
  switch (classify_expression(run, expr)) {
    case kClassAbsolute: return;
    case kClassForward: number = Msg::kForwardReference; break;
    case kClassSimple:
      if (simple_accepted) return;
      break;
    default:
      if (simple_accepted) number = Msg::kSimpleRelocatableRequired;
      break;
  }
  be_report(run, number, msg::kError, operand);
}

bool data_value_fits(BeRun& run, uint32_t size_code, uint32_t value) {
  auto fits = [value](int bits) { return fits_bits(value, fe::kSignEither, bits); };
  switch (size_code) {
    case fe::kSizeBit: return value <= 1;
    case fe::kSizeLong: return true;
    case fe::kSizeByte: return fits(run.is_set(kOpt_OVFM2) ? 8 : 24);
    case fe::kSizeHalf:
    case fe::kSizeWord: return fits(run.is_set(kOpt_OVFM2) ? 16 : 24);
    case fe::kSizeExtended: return fits(24);
    default: return true;
  }
}

void append_subtract_location(BeRun& run, fe::Expression& expr) {
  if (!expr.evaluated.empty()) return;
  PostfixItem location;
  location.type = fe::kItemLocation;
  append_subtraction(run, expr, location);
  ++expr.relative_count;
  expr.relative = 1;
  expr.flags |= fe::kExprDollarSub;
}

void append_subtract_constant(BeRun& run, fe::Expression& expr, uint32_t n) {
  if (!expr.evaluated.empty()) return;
  append_subtraction(run, expr, constant_item(Constant{n, false, 0}));
}

void append_distance(BeRun& run, fe::Expression& expr, uint32_t length) {
  if (!expr.evaluated.empty() || (expr.flags & fe::kExprDollarSub)) return;
  // Both subtractions in one step, as append_subtract_location and then
  // append_subtract_constant leave them. Room for all four items at once:
  // the pool keeps what a list outgrows, and a branch target grown in two
  // steps left three items behind.
  PostfixItem location;
  location.type = fe::kItemLocation;
  guarded(run, "FEXendsch_postfix", [&] {
    expr.items.reserve(expr.items.size() + 4);
    for (PostfixItem& item : expr.items) item.last = 0;
    expr.items.push_back(location);
    expr.items.push_back(operator_item(fe::kOpSub));
    expr.items.push_back(constant_item(Constant{length, false, 0}));
    expr.items.push_back(operator_item(fe::kOpSub));
    expr.items.back().last = 1;
  });
  expr.item_count = static_cast<uint8_t>(std::min<size_t>(expr.items.size(), 255));
  ++expr.relative_count;
  expr.relative = 1;
  expr.flags |= fe::kExprDollarSub;
}

void strip_items(fe::Expression& expr, int n) {
  if (!(expr.flags & fe::kExprDollarSub) || n <= 0) return;
  const size_t count = std::min(static_cast<size_t>(n), expr.items.size());
  const auto from = expr.items.end() - static_cast<std::ptrdiff_t>(count);
  const bool location_gone =
      std::any_of(from, expr.items.end(), [](const PostfixItem& i) { return i.type == fe::kItemLocation; });
  expr.items.erase(from, expr.items.end());
  if (!expr.items.empty()) expr.items.back().last = 1;
  expr.item_count = static_cast<uint8_t>(expr.items.size());
  uint8_t relative = 0;
  for (const PostfixItem& item : expr.items)
    if (item.type == fe::kItemSymbol || item.type == fe::kItemLocation) ++relative;
  expr.relative_count = relative;
  expr.relative = relative != 0;
  if (location_gone) expr.flags &= static_cast<uint16_t>(~fe::kExprDollarSub);
  // The copy described the longer expression.
  expr.evaluated.clear();
  expr.evaluated_count = 0;
}

}  // namespace qasm::be
