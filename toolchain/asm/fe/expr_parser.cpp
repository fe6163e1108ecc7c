#include "toolchain/asm/fe/expr_parser.h"

#include <array>
#include <utility>

#include "platform/ascii.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/fold.h"
#include "toolchain/asm/fe/front_end.h"

namespace qasm::fe {

namespace {

// Column of the action table a token or stacked operator belongs to.
enum class Column : uint8_t { Operand, Open, Close, Unary, Sign, Word, Binary, End, Bottom };

struct ClassRow {
  int32_t op_class;
  int32_t priority;   // lower binds tighter
  Column column;
};

// Indexed by class. Classes no token produces (10, 11, 31, 38) are rows of
// the end column so that a stray code can never be taken for an operator.
inline constexpr std::array<ClassRow, 42> kClasses{{
    // prefix operators, signs and operator words
    {kOpNot, 1, Column::Unary},
    {kOpCompl, 1, Column::Unary},
    {kOpPlus, 1, Column::Sign},
    {kOpMinus, 1, Column::Sign},
    {kOpSizeofW, 1, Column::Word},
    {kOpBitadrW, 1, Column::Word},
    {kOpBitposW, 1, Column::Word},
    {kOpPageW, 1, Column::Word},
    {kOpBnksecW, 1, Column::Word},
    {kOpBnksymW, 1, Column::Word},
    {10, 255, Column::End},
    {11, 255, Column::End},
    // binary operators
    {kOpMul, 3, Column::Binary},
    {kOpDiv, 3, Column::Binary},
    {kOpMod, 3, Column::Binary},
    {kOpAdd, 4, Column::Binary},
    {kOpSub, 4, Column::Binary},
    {kOpDot, 4, Column::Binary},
    {kOpShl, 5, Column::Binary},
    {kOpShr, 5, Column::Binary},
    {kOpLt, 6, Column::Binary},
    {kOpLe, 6, Column::Binary},
    {kOpGt, 6, Column::Binary},
    {kOpGe, 6, Column::Binary},
    {kOpEq, 7, Column::Binary},
    {kOpNe, 7, Column::Binary},
    {kOpAnd, 8, Column::Binary},
    {kOpXor, 9, Column::Binary},
    {kOpOr, 10, Column::Binary},
    {kOpLogAnd, 11, Column::Binary},
    {kOpLogOr, 12, Column::Binary},
    {31, 255, Column::End},
    // parentheses, operands and the bottom marker
    {kOpOpen, 251, Column::Open},
    {kOpClose, 252, Column::Close},
    {kOpLocation, 0, Column::Operand},
    {kOpBottom, 250, Column::Bottom},
    {kOpName, 0, Column::Operand},
    {kOpConstant, 0, Column::Operand},
    {38, 255, Column::End},
    // the two forms of ":"
    {kOpBitOffset, 2, Column::Binary},
    {kOpBitNumber, 1, Column::Sign},
    {kOpEnd, 255, Column::End},
}};
static_assert([] {
  for (size_t i = 0; i < kClasses.size(); ++i)
    if (kClasses[i].op_class != static_cast<int32_t>(i)) return false;
  return true;
}(), "rows are indexed by class");

const ClassRow& row_of(int32_t op_class) { return kClasses[static_cast<size_t>(op_class)]; }

// A prefix operator on the stack is raised to this priority once its
// operand begins, so that it is applied before any binary operator.
constexpr int32_t kPrefixPriority = 2;
constexpr int32_t kBinaryColonPriority = 1;

// Single-character tokens and the two-character operators, by class.
struct TokenClass {
  int32_t kind;
  int32_t op_class;
};
inline constexpr std::array<TokenClass, 26> kTokenClasses{{
    {'!', kOpNot}, {'~', kOpCompl}, {'+', kOpPlus}, {'-', kOpMinus}, {':', kOpBitNumber},
    {'*', kOpMul}, {'/', kOpDiv}, {'%', kOpMod}, {'.', kOpDot},
    {kTokShl, kOpShl}, {kTokShr, kOpShr},
    {'<', kOpLt}, {kTokLe, kOpLe}, {'>', kOpGt}, {kTokGe, kOpGe},
    {kTokEq, kOpEq}, {kTokNe, kOpNe},
    {'&', kOpAnd}, {'^', kOpXor}, {'|', kOpOr}, {kTokAndAnd, kOpLogAnd}, {kTokOrOr, kOpLogOr},
    {'(', kOpOpen}, {')', kOpClose},
    {kTokDollar, kOpLocation}, {kTokLocation, kOpLocation},
}};

// The same by token kind (a byte at most), kOpEnd for a kind with no row:
// every operator token of every expression asks.
struct ClassByKind {
  std::array<int32_t, 256> of{};
  constexpr ClassByKind() {
    for (int32_t& c : of) c = kOpEnd;
    for (const TokenClass& row : kTokenClasses) of[static_cast<size_t>(row.kind)] = row.op_class;
  }
};
inline constexpr ClassByKind kClassByKind;
constexpr bool one_row_a_kind() {
  for (size_t i = 0; i < kTokenClasses.size(); ++i) {
    if (kTokenClasses[i].kind < 0 || kTokenClasses[i].kind > 255) return false;
    for (size_t j = i + 1; j < kTokenClasses.size(); ++j)
      if (kTokenClasses[i].kind == kTokenClasses[j].kind) return false;
  }
  return true;
}
static_assert(one_row_a_kind(), "a kind's class is its one row's");

// Rows of the action table: what the previous token was.
enum class Row : uint8_t { Bottom, AfterOperand, Open, Prefix, Binary };

enum class Action : uint8_t {
  Operand, Open, Close, Operator, BinarySign, PushAfterPrefix, OperandAfterPrefix,
  OpenAfterPrefix, End, Empty, Syntax, EmptyParens,
};

// Columns in the order of Column (Operand .. End).
inline constexpr std::array<std::array<Action, 8>, 5> kActions{{
    // bottom
    {Action::Operand, Action::Open, Action::Syntax, Action::Operator, Action::Operator,
     Action::Operator, Action::Syntax, Action::Empty},
    // operand, close
    {Action::End, Action::End, Action::Close, Action::Syntax, Action::BinarySign, Action::Syntax,
     Action::Operator, Action::End},
    // open
    {Action::Operand, Action::Open, Action::EmptyParens, Action::Operator, Action::Operator,
     Action::Operator, Action::Syntax, Action::Syntax},
    // unary, sign, word
    {Action::OperandAfterPrefix, Action::OpenAfterPrefix, Action::Syntax, Action::PushAfterPrefix,
     Action::PushAfterPrefix, Action::PushAfterPrefix, Action::Syntax, Action::Syntax},
    // binary
    {Action::Operand, Action::Open, Action::Syntax, Action::Operator, Action::Operator,
     Action::Operator, Action::Syntax, Action::Syntax},
}};

Row row_after(int32_t previous) {
  switch (row_of(previous).column) {
    case Column::Bottom: return Row::Bottom;
    case Column::Operand:
    case Column::Close: return Row::AfterOperand;
    case Column::Open: return Row::Open;
    case Column::Unary:
    case Column::Sign:
    case Column::Word: return Row::Prefix;
    default: return Row::Binary;
  }
}

// The parse over one expression; the state lives in run.fe.expr.
class Parse {
 public:
  explicit Parse(FeRun& run) : run_(run), p_(run.fe.expr) {}
  int run();
  // After a successful run: the expression was one number or name, held
  // here and not in the parser's stacks.
  bool lone() const { return lone_; }
  const PostfixItem& lone_item() const { return lone_item_; }

 private:
  struct Current {
    int32_t op_class = kOpEnd;
    bool register_token = false;
    bool plus_before_register = false;
    bool end_of_list = false;       // initialiser list: the token before the end
    std::string register_text;
  };

  const Token& read();
  // The kind and text of the token after the current one; the result is
  // the high-water mark from before the look-ahead.
  size_t peek(int& kind, std::string& text);
  Current classify(const Token& t);

  int fail(int code, std::string_view text);
  int fail_token(int code) { return fail(code, run_.fe.scanner.token.text); }

  int push_operator(int32_t op_class, int32_t priority, bool binary_colon = false);
  int push_operand(const Token& t, int32_t op_class);
  PostfixItem operand_item(const Token& t, int32_t op_class);
  int operator_step(int32_t op_class, int32_t priority, bool binary_colon = false);
  int apply(const ExprParser::StackEntry& e);
  int apply_binary(int32_t op_class);
  int apply_unary(int32_t op_class);
  int apply_down_to_bottom();
  void keep_code(int code, std::string_view text);
  void raise_prefix() { p_.operators.back().priority = kPrefixPriority; }

  bool last_is_operand(size_t back) const {
    return p_.output.size() > back && p_.output[p_.output.size() - 1 - back] == kOpConstant;
  }

  FeRun& run_;
  ExprParser& p_;
  int kept_ = kExprOk;   // a folded division by zero, still a success
  bool lone_ = false;
  PostfixItem lone_item_{};
};

const Token& Parse::read() {
  // The mark before every token lets a look-ahead scan the same token
  // again after it looked past it.
  for (;;) {
    mark(run_, kMarkLookAhead);
    const Token& t = next_token(run_);
    if (t.kind != kTokBlank) return t;
  }
}

size_t Parse::peek(int& kind, std::string& text) {
  const size_t before = run_.fe.scanner.high_water;
  const Token* n;
  do {
    n = &next_token(run_);
  } while (n->kind == kTokBlank);
  kind = n->kind;
  text = n->text;
  rewind(run_, kMarkLookAhead);
  next_token(run_);
  return before;
}

Parse::Current Parse::classify(const Token& t) {
  Current c;
  switch (t.kind) {
    case kTokInteger:
    case kTokChar: c.op_class = kOpConstant; break;
    case kTokName: c.op_class = kOpName; break;
    case kTokRegister:
      c.op_class = kOpName;
      c.register_token = true;
      break;
    case kTokOpWord:
      c.op_class = t.value <= kOpBnksym ? kOpSizeofW + static_cast<int32_t>(t.value) : kOpEnd;
      break;
    default:
      if (t.kind >= 0 && t.kind < static_cast<int32_t>(kClassByKind.of.size())) c.op_class = kClassByKind.of[static_cast<size_t>(t.kind)];
      break;
  }

  const bool list_end_possible =
      p_.initialiser_list && t.kind != kTokEnd && t.kind != kTokMarker;
  if (t.kind == '+' || list_end_possible) {
    int next_kind = kTokNone;
    std::string next_text;
    const size_t high_water = peek(next_kind, next_text);
    const bool pc_next = p_.in_indirect_form && next_kind == kTokName && plat::ascii_iequal(next_text, "PC");
    if (t.kind == '+' && (next_kind == kTokRegister || pc_next)) {
      // Address forms such as a register plus an index belong to the
      // operand parser: the expression ends before the "+".
      c.op_class = kOpEnd;
      c.plus_before_register = true;
      c.register_text = std::move(next_text);
      // The expression leaves the "+" and what follows unread: a caller
      // that finds them extra text must still be able to say so.
      set_high_water(run_, high_water);
    } else if (list_end_possible && next_kind == kTokEnd) {
      // The closing ">" of an initialiser list is no operator.
      c.op_class = kOpEnd;
      c.end_of_list = true;
      set_high_water(run_, high_water);
    }
  }
  return c;
}

int Parse::fail(int code, std::string_view text) {
  p_.error = code;
  p_.message = expr_message(code);
  p_.error_text = message_text(run_, text);
  return code;
}

void Parse::keep_code(int code, std::string_view text) {
  if (kept_ != kExprOk) return;
  kept_ = code;
  p_.error = code;
  p_.message = expr_message(code);
  p_.error_text = message_text(run_, text);
}

int Parse::push_operator(int32_t op_class, int32_t priority, bool binary_colon) {
  if (p_.operators.size() >= kMaxExprStack) return fail_token(kExprTooComplex);
  p_.operators.push_back({op_class, priority, binary_colon});
  if (op_class == kOpSizeofW) p_.sizeof_used = true;
  return kExprOk;
}

PostfixItem Parse::operand_item(const Token& t, int32_t op_class) {
  PostfixItem item;
  if (op_class == kOpConstant) {
    item.type = kItemConstant;
    item.value = t.value;
  } else if (op_class == kOpLocation) {
    item.type = kItemLocation;
  } else {
    Referred r = refer(run_, t.text);
    item.type = kItemSymbol;
    item.symbol = r.entry;
    if (r.result == 0) p_.current->flags |= kExprForward;
  }
  return item;
}

int Parse::push_operand(const Token& t, int32_t op_class) {
  if (p_.operands.size() >= kMaxExprStack) return fail_token(kExprTooComplex);
  p_.operands.push_back(operand_item(t, op_class));
  p_.output.push_back(kOpConstant);
  return kExprOk;
}

int Parse::operator_step(int32_t op_class, int32_t priority, bool binary_colon) {
  // Equal priorities apply the stacked one first: left grouping. The
  // bottom marker and "(" have priorities no operator reaches.
  while (p_.operators.back().priority <= priority) {
    ExprParser::StackEntry e = p_.operators.back();
    p_.operators.pop_back();
    if (int rc = apply(e); rc != kExprOk) return rc;
  }
  return push_operator(op_class, priority, binary_colon);
}

int Parse::apply(const ExprParser::StackEntry& e) {
  if (e.op_class == kOpBitNumber) return e.binary_colon ? apply_binary(kOpBitOffset) : apply_unary(kOpBitNumber);
  if (e.op_class <= kOpBnksymW) return apply_unary(e.op_class);
  return apply_binary(e.op_class);
}

Constant constant_of(const PostfixItem& item) {
  return Constant{item.value, item.is_signed != 0, item.bit_offset, item.is_bit != 0};
}

void set_constant(PostfixItem& item, const Constant& c) {
  item = PostfixItem{};
  item.type = kItemConstant;
  item.value = c.value;
  item.is_signed = c.is_signed ? 1 : 0;
  item.bit_offset = c.bit_offset;
  item.is_bit = c.is_bit ? 1 : 0;
}

int Parse::apply_binary(int32_t op_class) {
  const bool single = last_is_operand(0) && last_is_operand(1);
  if (!single) {
    // A "." between parts that are themselves results stays for the
    // evaluator, which keeps its left operand.
    p_.output.push_back(op_class);
    return kExprOk;
  }
  PostfixItem& left = p_.operands[p_.operands.size() - 2];
  PostfixItem& right = p_.operands.back();
  if (op_class == kOpDot) {
    const bool member = left.type == kItemSymbol && left.symbol &&
                        (left.symbol->more & kSymInStructure) && right.type == kItemSymbol &&
                        right.symbol && right.symbol->kind == kSymAbsolute;
    if (!member) return fail(kExprSyntax, operator_name(kOpDot));
    p_.output.push_back(kOpAdd);
    return kExprOk;
  }
  if (left.type == kItemConstant && right.type == kItemConstant) {
    FoldResult r = fold_binary(op_class, constant_of(left), constant_of(right));
    if (r.code == kExprDivZero) keep_code(r.code, r.text);
    else if (r.code != kExprOk) return fail(r.code, r.text);
    set_constant(left, r.result);
    p_.operands.pop_back();
    p_.output.pop_back();
    return kExprOk;
  }
  if (op_class == kOpAdd && left.type == kItemConstant && right.type == kItemLocation)
    std::swap(left, right);
  p_.output.push_back(op_class);
  return kExprOk;
}

int Parse::apply_unary(int32_t op_class) {
  const bool word = op_class >= kOpSizeofW && op_class <= kOpBnksymW;
  const int word_code = op_class == kOpSizeofW ? kExprSizeofOperand : kExprSyntax;
  if (last_is_operand(0)) {
    PostfixItem& item = p_.operands.back();
    if (item.type == kItemConstant) {
      FoldResult r = fold_unary(op_class, constant_of(item));
      if (r.code != kExprOk) return fail(r.code, r.text);
      set_constant(item, r.result);
      return kExprOk;
    }
    if (word && item.type == kItemLocation) return fail(word_code, operator_name(kOpLocation));
    p_.output.push_back(op_class);
    return kExprOk;
  }
  // The operand is the result of an operator: an operator word accepts
  // only a bit expression there.
  const int32_t inner = p_.output.empty() ? kOpEnd : p_.output.back();
  if (word && inner != kOpBitOffset && inner != kOpBitNumber)
    return fail(word_code, operator_name(inner));
  p_.output.push_back(op_class);
  return kExprOk;
}

int Parse::apply_down_to_bottom() {
  while (p_.operators.back().op_class != kOpBottom) {
    ExprParser::StackEntry e = p_.operators.back();
    p_.operators.pop_back();
    if (int rc = apply(e); rc != kExprOk) return rc;
  }
  return kExprOk;
}

// A lone number or name that the operand's end or a comma ends, as most
// operands are, takes the loop's own steps without its tables: at the
// bottom row the operand is pushed, and after it the end (or the comma)
// is the end column, which with no "(" open applies down to the bottom.
// Only an initialiser list looks ahead there; a size suffix or a "+"
// after the operand, or any other token, goes on in the loop from there.
// The operand's item is made (and its name referred to) before the next
// token is read, as the loop does; when the end follows, the item is the
// whole expression and stays out of the stacks, which would only hold it
// for the record (applying down to the bottom then applies nothing).
static_assert(kActions[static_cast<size_t>(Row::Bottom)][static_cast<size_t>(Column::Operand)] == Action::Operand &&
              kActions[static_cast<size_t>(Row::AfterOperand)][static_cast<size_t>(Column::End)] == Action::End);
static_assert(kClassByKind.of[kTokEnd] == kOpEnd && kClassByKind.of[','] == kOpEnd &&
              kClasses[kOpEnd].column == Column::End && kClasses[kOpBottom].column == Column::Bottom &&
              kClasses[kOpConstant].column == Column::Operand && kClasses[kOpName].column == Column::Operand,
              "the rows and columns a lone operand passes");

int Parse::run() {
  const Token* first = &read();
  if (p_.previous == kOpBottom && p_.open_parens == 0 && !p_.initialiser_list &&
      (first->kind == kTokInteger || first->kind == kTokChar || first->kind == kTokName)) {
    const int32_t op_class = first->kind == kTokName ? kOpName : kOpConstant;
    const PostfixItem item = operand_item(*first, op_class);
    p_.previous = op_class;
    first = &read();
    if (first->kind == kTokEnd || first->kind == ',') {
      lone_ = true;
      lone_item_ = item;
      return kExprOk;
    }
    p_.operands.push_back(item);
    p_.output.push_back(kOpConstant);
  }
  for (const Token* next = first;; next = &read()) {
    const Token& t = *next;
    const Row row = row_after(p_.previous);

    if (t.kind == '\\' && row == Row::AfterOperand) {
      if (!p_.size_suffix_allowed || !p_.size_suffix) return fail_token(kExprSyntax);
      if (int rc = p_.size_suffix(run_); rc != kExprOk) return fail_token(rc);
      continue;
    }

    Current c = classify(t);
    const ClassRow& cls = row_of(c.op_class);
    const Action action = kActions[static_cast<size_t>(row)][static_cast<size_t>(cls.column)];

    switch (action) {
      case Action::OperandAfterPrefix:
        raise_prefix();
        [[fallthrough]];
      case Action::Operand:
        if (c.register_token) return fail_token(kExprRegister);
        if (int rc = push_operand(t, c.op_class); rc != kExprOk) return rc;
        p_.previous = c.op_class;
        break;

      case Action::OpenAfterPrefix:
        raise_prefix();
        [[fallthrough]];
      case Action::Open:
        if (int rc = push_operator(kOpOpen, cls.priority); rc != kExprOk) return rc;
        ++p_.open_parens;
        p_.previous = kOpOpen;
        break;

      case Action::Close:
        // A ")" that closes nothing belongs to the surrounding text.
        if (p_.open_parens == 0) return apply_down_to_bottom();
        --p_.open_parens;
        while (p_.operators.back().op_class != kOpOpen) {
          ExprParser::StackEntry e = p_.operators.back();
          p_.operators.pop_back();
          if (int rc = apply(e); rc != kExprOk) return rc;
        }
        p_.operators.pop_back();
        p_.previous = kOpClose;
        break;

      case Action::PushAfterPrefix:
        raise_prefix();
        if (int rc = push_operator(c.op_class, cls.priority); rc != kExprOk) return rc;
        p_.previous = c.op_class;
        break;

      case Action::Operator:
        if (int rc = operator_step(c.op_class, cls.priority); rc != kExprOk) return rc;
        p_.previous = c.op_class;
        break;

      case Action::BinarySign: {
        int32_t op = kOpAdd;
        int32_t priority = row_of(kOpAdd).priority;
        bool binary_colon = false;
        if (c.op_class == kOpMinus) {
          op = kOpSub;
        } else if (c.op_class == kOpBitNumber) {
          const int32_t top = p_.operators.back().op_class;
          if (top == kOpBitadrW || top == kOpBitposW) {
            op = kOpBitNumber;
            priority = kBinaryColonPriority;
            binary_colon = true;
            p_.colon_in_operand = true;
          } else {
            op = kOpBitOffset;
            priority = row_of(kOpBitOffset).priority;
          }
        }
        if (int rc = operator_step(op, priority, binary_colon); rc != kExprOk) return rc;
        p_.previous = op;
        break;
      }

      case Action::End:
        if (p_.open_parens > 0) return fail_token(kExprUnbalanced);
        return apply_down_to_bottom();

      case Action::Empty:
        if (c.plus_before_register) return fail(kExprRegister, c.register_text);
        if (t.kind == kTokEnd || t.kind == ',' || c.end_of_list) return fail_token(kExprMissing);
        return fail_token(kExprSyntax);

      case Action::Syntax:
        return fail_token(kExprSyntax);

      case Action::EmptyParens:
        return fail_token(kExprEmptyParens);
    }
  }
}

// The widths of the record's counts.
constexpr size_t kMaxItems = 255;

}  // namespace

std::string message_text(FeRun& run, std::string_view text) {
  constexpr size_t kWhole = 31;
  constexpr size_t kKept = 29;
  if (text.size() <= kWhole) return std::string(text);
  return std::string(text.substr(0, whole_characters(text, kKept, kanji_code(run)))) + "..";
}

namespace {

// The first parse's operator stack, with its bottom marker.
[[gnu::noinline]] void start_operators(ExprParser& p) {
  p.operators.clear();
  p.operators.push_back({kOpBottom, row_of(kOpBottom).priority, false});
}

}  // namespace

Expression* new_expression(FeRun& run) {
  ExprParser& p = run.fe.expr;
  p.current = guarded(run, "FEXex_init", [&] { return &p.records.emplace_back(); });
  // Nothing pops the bottom marker (no operator's priority reaches its
  // own, and every loop that pops stops at it or at a "("), nor changes
  // it, so a stack that holds it is cut back to it in place of being
  // built again.
  if (p.operators.empty() || p.operators.front().op_class != kOpBottom) start_operators(p);
  else p.operators.erase(p.operators.begin() + 1, p.operators.end());
  p.operands.clear();
  p.output.clear();
  p.open_parens = 0;
  p.previous = kOpBottom;
  p.colon_in_operand = false;
  p.sizeof_used = false;
  p.error = kExprOk;
  p.message = Msg{};
  p.error_text.clear();
  return p.current;
}

void finish_expression(FeRun& run, uint8_t caller_mark) {
  ExprParser& p = run.fe.expr;
  Expression& e = *p.current;
  const size_t count = p.output.size();
  // The record is the one new_expression just made, so its list is its own
  // (never shared) and empty: its room is taken once and every item, with
  // its last mark and the count of symbols and $, written whole in one
  // walk (an operator item is zero but for its type and code, as a
  // cleared item would be).
  PostfixItem* out = guarded(run, "FEXmk_FEpos",
                             [&] { return e.items.open_items(count, count + static_cast<size_t>(p.appended_items)); });
  size_t next_operand = 0;
  size_t relative = 0;
  for (size_t k = 0; k < count; ++k) {
    const int32_t entry = p.output[k];
    PostfixItem& item = out[k];
    if (entry == kOpConstant) {
      item = p.operands[next_operand++];
      if (item.type == kItemSymbol || item.type == kItemLocation) ++relative;
    } else {
      item = PostfixItem{};
      item.type = kItemOperator;
      item.value = static_cast<uint32_t>(entry);
    }
    item.last = k + 1 == count ? 1 : 0;
  }
  e.item_count = static_cast<uint8_t>(count);
  e.relative_count = static_cast<uint8_t>(relative);
  e.relative = relative != 0 ? 1 : 0;
  if (caller_mark & 1) e.flags |= kExprSigned;
}

namespace {

// finish_expression for an expression of the one item `item`: the same record
// as its walk over a one-entry output makes, in room of the same size.
void make_lone_record(FeRun& run, const PostfixItem& item, uint8_t caller_mark) {
  ExprParser& p = run.fe.expr;
  Expression& e = *p.current;
  PostfixItem* out = guarded(run, "FEXmk_FEpos",
                             [&] { return e.items.open_items(1, 1 + static_cast<size_t>(p.appended_items)); });
  *out = item;
  out->last = 1;
  const uint8_t relative = item.type == kItemSymbol || item.type == kItemLocation ? 1 : 0;
  e.item_count = 1;
  e.relative_count = relative;
  e.relative = relative;
  if (caller_mark & 1) e.flags |= kExprSigned;
}

}  // namespace

int parse_expression(FeRun& run, uint8_t caller_mark, Expression** out) {
  ExprParser& p = run.fe.expr;
  if (out) *out = nullptr;
  new_expression(run);
  Parse parse(run);
  int rc = parse.run();
  const size_t count = parse.lone() ? 1 : p.output.size();
  if (rc == kExprOk && count + static_cast<size_t>(p.appended_items) > kMaxItems) {
    p.error = kExprTooComplex;
    p.message = expr_message(kExprTooComplex);
    p.error_text.clear();
    rc = kExprTooComplex;
  }
  if (rc == kExprOk) {
    if (parse.lone()) make_lone_record(run, parse.lone_item(), caller_mark);
    else finish_expression(run, caller_mark);
    p.last = p.current;
    if (out) *out = p.current;
    rc = p.error;   // a folded division by zero is kept as the result
  }
  p.initialiser_list = false;
  p.size_suffix_allowed = false;
  p.in_indirect_form = false;
  p.appended_items = 0;
  return rc;
}

void set_constant_expression(FeRun& run, Expression** slot, uint32_t value) {
  ExprParser& p = run.fe.expr;
  Expression* e = *slot;
  if (!e) {
    e = guarded(run, "FEXset_absval2", [&] { return &p.records.emplace_back(); });
    *slot = e;
  }
  e->flags &= kExprForward | kExprSigned;
  e->relative = 0;
  e->relative_count = 0;
  PostfixItem item;
  item.type = kItemConstant;
  item.value = value;
  item.last = 1;
  guarded(run, "FEXset_absval2", [&] {
    e->items.assign(1, item);
    e->evaluated = e->items;
  });
  e->item_count = 1;
  e->evaluated_count = 1;
}

Expression* set_absval_unless_reported(FeRun& run, Expression** slot, uint32_t value) {
  if (*slot && ((*slot)->flags & kExprReported)) return *slot;
  set_constant_expression(run, slot, value);
  return *slot;
}

int sizeof_check(FeRun& run) {
  ExprParser& p = run.fe.expr;
  if (!p.sizeof_used) return kExprOk;
  p.error = kExprSizeofHere;
  p.message = expr_message(kExprSizeofHere);
  p.error_text = operator_name(kOpSizeofW);
  return kExprSizeofHere;
}

}  // namespace qasm::fe
