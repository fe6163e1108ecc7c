// The 32-bit expression evaluator of #IF, #ELIF, #SET and #REPEAT: an
// operator-precedence parser over the directive scanner's tokens, with a
// signed flag on every value.
#include <array>
#include <cstdint>

#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

constexpr size_t kStackDepth = 64;

// Sign stands apart from Unary and Binary because + and - can be either; run decides by the token
// before.
enum class Cls { Operand, End, Open, Close, Unary, Sign, Binary, Bad };
// The kind of the last accepted token: it tells a prefix sign from a binary one and picks the
// error message.
enum class Prev { Start, Operand, Open, Unary, Binary };

// The prefix operators must stay first, up to kMinus: apply_top takes one value for these and two
// for the others.
enum Op : int {
  kNot, kCompl, kPlus, kMinus,                 // unary
  kMul, kDiv, kMod, kAdd, kSub, kShlOp, kShrOp,
  kLt, kLeOp, kGt, kGeOp, kEqOp, kNeOp, kBitAnd, kBitXor, kBitOr, kLogAnd, kLogOr,
  kParen, kBottom,
};

// An operator waiting for its right operand; a lower priority number binds tighter.
struct OpEntry {
  Op op;
  int priority;
};

struct Binary {
  Op op;
  int priority;
};

// The binary operators by token; priority 0 means none.
Binary binary_of(const Token& t) {
  // + and - are not listed since class_of makes them Sign; run gives them priority 4, between *
  // and <<.
  switch (t.kind) {
    case '*': return {kMul, 3};
    case '/': return {kDiv, 3};
    case '%': return {kMod, 3};
    case kShl: return {kShlOp, 5};
    case kShr: return {kShrOp, 5};
    case '<': return {kLt, 6};
    case kLe: return {kLeOp, 6};
    case '>': return {kGt, 6};
    case kGe: return {kGeOp, 6};
    case kEq: return {kEqOp, 7};
    case kNe: return {kNeOp, 7};
    case '&': return {kBitAnd, 8};
    case '^': return {kBitXor, 9};
    case '|': return {kBitOr, 10};
    case kAndAnd: return {kLogAnd, 11};
    case kOrOr: return {kLogOr, 12};
    default: return {kBottom, 0};
  }
}

Cls class_of(const Token& t) {
  switch (t.kind) {
    case kNumber:
    case kCharConst:
    case kName: return Cls::Operand;
    case kEnd:
    case ',': return Cls::End;
    case '(': return Cls::Open;
    case ')': return Cls::Close;
    case '!':
    case '~': return Cls::Unary;
    case '+':
    case '-': return Cls::Sign;
    default: return binary_of(t).priority ? Cls::Binary : Cls::Bad;
  }
}

bool less_signed(uint32_t a, uint32_t b) { return static_cast<int32_t>(a) < static_cast<int32_t>(b); }

// Operators wait in ops_ and values in vals_ until a binary operator of equal or looser binding, a
// ")" or the end applies them. An object evaluates one expression: nothing resets the stacks.
class Evaluator {
 public:
  // The bottom entry is never applied or popped, so ops_[nops_ - 1] exists whenever a loop looks
  // at it.
  explicit Evaluator(PpRun& pp) : pp_(pp) { ops_[nops_++] = {kBottom, 1000}; }

  Value run();

 private:
  // Only the first error is reported; the flag then stops the loops.
  void fail(Msg number, const OptText& insert = {}) {
    if (failed_) return;
    failed_ = true;
    error(pp_, number, insert);
  }
  bool push_value(Value v) {
    if (nvals_ >= kStackDepth) {
      fail(Msg::kPpExprTooComplex);
      return false;
    }
    vals_[nvals_++] = v;
    return true;
  }
  bool push_op(Op op, int priority) {
    if (nops_ >= kStackDepth) {
      fail(Msg::kPpExprTooComplex);
      return false;
    }
    ops_[nops_++] = {op, priority};
    return true;
  }
  bool barrier(const OpEntry& e) const { return e.op == kParen || e.op == kBottom; }
  void apply_top();
  // Equal priority applies the waiting operator first, so binary operators group from the left: in
  // 10 - 4 - 3 the second minus finds 4 >= 4 and makes 6 before the 3 is read. In 2 + 3 * 4 the
  // test 3 >= 4 fails and the + waits.
  void operator_step(Op op, int priority) {
    while (!failed_ && !barrier(ops_[nops_ - 1]) && priority >= ops_[nops_ - 1].priority) apply_top();
    push_op(op, priority);
  }
  // A prefix operator followed by its operand binds tighter than any
  // binary operator, and prefixes group from the right.
  void raise_prefix() {
    if (prev_ == Prev::Unary && !barrier(ops_[nops_ - 1])) ops_[nops_ - 1].priority = 2;
  }
  Value finish();

  PpRun& pp_;
  std::array<OpEntry, kStackDepth + 1> ops_{};
  std::array<Value, kStackDepth> vals_{};
  size_t nops_ = 0, nvals_ = 0;
  int open_parens_ = 0;
  Prev prev_ = Prev::Start;
  bool failed_ = false;
};

void Evaluator::apply_top() {
  OpEntry e = ops_[--nops_];
  if (e.op <= kMinus) {
    Value& a = vals_[nvals_ - 1];
    switch (e.op) {
      // Minus makes the value signed and ~ makes it unsigned: -1 < 0 gives 1, while ~0 < 0
      // compares 0xFFFFFFFF unsigned and gives 0.
      case kMinus: a = {0u - a.value, true}; break;
      case kPlus: break;
      case kCompl: a = {~a.value, false}; break;
      default: a = {a.value == 0 ? 1u : 0u, false}; break;
    }
    return;
  }
  // The right operand was pushed last, so it comes off first; the result overwrites the left one.
  Value b = vals_[--nvals_];
  Value& a = vals_[nvals_ - 1];
  const bool s = a.is_signed || b.is_signed;
  const uint32_t x = a.value, y = b.value;
  auto cmp = [&](bool r) { a = {r ? 1u : 0u, false}; };
  switch (e.op) {
    case kMul: a = {x * y, s}; break;
    case kDiv:
    case kMod:
      // Division by zero only warns and yields 0, so the evaluation goes on.
      if (y == 0) {
        warning(pp_, Msg::kPpDivisionByZero);
        a = {0, s};
      } else if (s) {
        int32_t sx = static_cast<int32_t>(x), sy = static_cast<int32_t>(y);
        // The quotient 2147483648 does not fit int32_t and dividing would be undefined, so the
        // result is set directly: the same bits, or remainder 0.
        if (sx == INT32_MIN && sy == -1) a = {e.op == kDiv ? x : 0u, s};
        else a = {static_cast<uint32_t>(e.op == kDiv ? sx / sy : sx % sy), s};
      } else {
        a = {e.op == kDiv ? x / y : x % y, s};
      }
      break;
    case kAdd: a = {x + y, s}; break;
    // The difference also turns signed when the left value is the smaller one as int32_t: 3 - 5
    // leaves 0xFFFFFFFE marked signed, so 3 - 5 < 0 gives 1.
    case kSub: a = {x - y, s || less_signed(x, y)}; break;
    case kShlOp: a = {y >= 32 ? 0u : x << y, s}; break;
    case kShrOp:
      // C++ leaves a shift by 32 or more undefined; here it gives 0 even for a negative value,
      // while -8 >> 1 keeps the sign and gives -4.
      if (y >= 32) a = {0, s};
      else a = {s ? static_cast<uint32_t>(static_cast<int32_t>(x) >> y) : x >> y, s};
      break;
    case kLt: cmp(s ? less_signed(x, y) : x < y); break;
    case kLeOp: cmp(s ? !less_signed(y, x) : x <= y); break;
    case kGt: cmp(s ? less_signed(y, x) : x > y); break;
    case kGeOp: cmp(s ? !less_signed(x, y) : x >= y); break;
    case kEqOp: cmp(x == y); break;
    case kNeOp: cmp(x != y); break;
    case kBitAnd: a = {x & y, false}; break;
    case kBitXor: a = {x ^ y, false}; break;
    case kBitOr: a = {x | y, false}; break;
    // Both sides have been evaluated by now: 0 && 1 / 0 still warns about the division.
    case kLogAnd: cmp(x != 0 && y != 0); break;
    case kLogOr: cmp(x != 0 || y != 0); break;
    default: break;
  }
}

Value Evaluator::finish() {
  if (open_parens_ > 0) {
    fail(Msg::kPpClosingParenMissing, "')'");
    return {};
  }
  while (!failed_ && ops_[nops_ - 1].op != kBottom) apply_top();
  if (failed_ || nvals_ == 0) return {};
  return vals_[nvals_ - 1];
}

Value Evaluator::run() {
  for (;;) {
    const Token& t = next_token(pp_, Scan::Directive);
    Cls cls = class_of(t);
    if (cls == Cls::Bad) {
      fail(Msg::kPpTokenInExpression, t.text);
      break;
    }
    const bool after_operand = prev_ == Prev::Operand;
    // After an operand, a ")" that closes nothing belongs to the text around.
    if (cls == Cls::Close && open_parens_ == 0 && after_operand) cls = Cls::End;
    if (cls == Cls::End) {
      if (after_operand) return finish();
      fail(prev_ == Prev::Start ? Msg::kPpExprMissing : Msg::kPpSyntax);
      break;
    }
    switch (cls) {
      case Cls::Operand:
        if (after_operand) {
          fail(Msg::kPpSyntax);
          break;
        }
        raise_prefix();
        // A name that reaches the evaluator counts as 0. Operands start unsigned; only the
        // operators set the signed flag.
        push_value({t.kind == kName ? 0u : t.value, false});
        prev_ = Prev::Operand;
        break;
      case Cls::Open:
        if (after_operand) {
          fail(Msg::kPpSyntax);
          break;
        }
        raise_prefix();
        push_op(kParen, 1000);
        ++open_parens_;
        prev_ = Prev::Open;
        break;
      case Cls::Close:
        if (!after_operand) {
          fail(prev_ == Prev::Open ? Msg::kPpEmptyParentheses : Msg::kPpSyntax);
          break;
        }
        while (!failed_ && ops_[nops_ - 1].op != kParen) apply_top();
        // Drops the kParen entry the loop stopped at; the group's value stays on vals_.
        --nops_;
        --open_parens_;
        break;  // a closed group counts as an operand
      case Cls::Unary:
      case Cls::Sign: {
        if (cls == Cls::Sign && after_operand) {
          operator_step(t.is('+') ? kAdd : kSub, 4);
          prev_ = Prev::Binary;
          break;
        }
        if (after_operand) {
          fail(Msg::kPpSyntax);
          break;
        }
        Op op = t.is('!') ? kNot : t.is('~') ? kCompl : t.is('+') ? kPlus : kMinus;
        // Successive prefixes wait for the operand: - ~5 stacks both, then ~ gives 0xFFFFFFFA and
        // the minus turns that into 6.
        if (prev_ == Prev::Unary) {
          raise_prefix();
          push_op(op, 1);
        } else {
          operator_step(op, 1);
        }
        prev_ = Prev::Unary;
        break;
      }
      case Cls::Binary:
        if (!after_operand) {
          fail(Msg::kPpSyntax);
          break;
        }
        operator_step(binary_of(t).op, binary_of(t).priority);
        prev_ = Prev::Binary;
        break;
      default: break;
    }
    // The breaks above leave only the switch, so this is what ends the loop after a failure.
    if (failed_) break;
  }
  if (pp_.tok.kind != kEnd) skip_to_end(pp_);
  return {};
}

}  // namespace

Value evaluate(PpRun& pp) { return Evaluator(pp).run(); }

// A comma ends the expression without an error, so "1, 2" gives 1 and the warning carries the
// comma.
Value evaluate_line(PpRun& pp) {
  Value v = evaluate(pp);
  if (pp.tok.kind != kEnd) {
    warning(pp, Msg::kTextAfterDirective, 2, pp.tok.text);
    skip_to_end(pp);
  }
  return v;
}

}  // namespace qasm::pp
