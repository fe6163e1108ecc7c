/*
 * Runs the expression parser over one source line at a time and checks the postfix record it
 * makes, its return code, its message text and the token it stops at. start() builds the scanner,
 * symbol and statement state for a line, and parse_expression() then reads from that scanner and
 * leaves its result in expr and run.fe.expr. Symbols that a test needs must be made after start(),
 * because it sets the tables up anew. A table covers grammar, folding and errors through render();
 * the tests after it cover size limits, reused item storage, settings for one parse and the
 * helpers for constants and message texts.
 */
#include "toolchain/asm/fe/expr_parser.h"

#include <cstring>
#include <string>

#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

// The items of a record in one line: constants in decimal ("s" when
// signed, ":n" with a bit offset), symbols by name, "$", and operators by
// their text; the prefix signs show as "u+" and "u-", the bit-number colon
// as "bit:".
std::string render(const Expression& e) {
  // The items come out in postfix order, so A1+B*C reads "A1 B C * +" and the grouping can be seen
  // without brackets.
  std::string s;
  for (const PostfixItem& item : e.items) {
    if (!s.empty()) s += ' ';
    switch (item.type) {
      case kItemConstant:
        s += std::to_string(item.value);
        if (item.is_signed) s += 's';
        // A constant with bit offset 0 prints like one without an offset, so a table row cannot
        // tell the two apart.
        if (item.bit_offset) {
          s += ':';
          s += std::to_string(item.bit_offset);
        }
        break;
      case kItemSymbol: s += item.symbol ? item.symbol->name : "?"; break;
      case kItemLocation: s += '$'; break;
      case kItemOperator:
        // Postfix text does not show how many operands an operator takes. "B C u- *" negates C and
        // multiplies, while "B C - *" would subtract, so prefix signs need a text of their own.
        if (item.value == kOpPlus) s += "u+";
        else if (item.value == kOpMinus) s += "u-";
        else if (item.value == kOpBitNumber) s += "bit:";
        else s += operator_name(static_cast<int>(item.value));
        break;
      // An unexpected type is shown by number, so that a mismatch is visible in the failure text.
      default: s += "<type " + std::to_string(item.type) + ">"; break;
    }
  }
  return s;
}

// A test may call start() or parse() several times; expr is overwritten by later parses, and the
// symbols of an earlier start() must not be used any more.
class Expr : public test::FeFixture {
 protected:
  // Puts the scanner at the start of `line`, as the operand parser leaves
  // it, with the registers and operator words the scanner must know.
  void start(const std::string& line) {
    intermediate(line + "\n");
    // The order matters: the text must exist before the scanner opens it, and the register and
    // operator words go into the tables after these are initialised and before the line is read.
    scanner_open(run);
    symbols_init(run);
    statements_init(run);
    enter_register(run, "RW0", 0, 3);
    const char* words[] = {"SIZEOF", "BITADR", "BITPOS", "PAGE", "BNKSEC", "BNKSYM"};
    // The words must stand in the order of the codes that begin at kSymSizeof: SIZEOF takes +0,
    // BITADR +1, and so on to BNKSYM with +5. Moving one would give it the meaning of another.
    for (uint32_t i = 0; i < 6; ++i) enter_reserved_word(run, words[i], kSymSizeof + i);
    // A fatal assertion returns from this function alone, so parse() would still go on to call the
    // parser.
    ASSERT_GE(read_line(run), 0);
  }
  int parse(const std::string& line, uint8_t mark = 0) {
    start(line);
    return parse_expression(run, mark, &expr);
  }
  void TearDown() override {
    // The scanner is closed while run is still whole, before the base class tears down.
    scanner_close(run);
    FeFixture::TearDown();
  }
  const Token& token() { return run.fe.scanner.token; }

  Expression* expr = nullptr;
};

struct ParseCase {
  // It becomes part of the test's name, so it must be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  const char* line;
  int code;
  const char* items;   // for a success
  const char* text;    // the message text for a failure (and for -3)
};

// GoogleTest finds this by argument type and uses it to show a parameter, so a failure names the
// source line and not the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.line; }

class ParseCases : public Expr, public ::testing::WithParamInterface<ParseCase> {};

// A division by zero falls in between success and failure: it yields a record to compare and also
// a message text. The other failures must yield no record, and as each case has its own fixture,
// expr starts out null.
TEST_P(ParseCases, Parses) {
  const ParseCase& c = GetParam();
  int rc = parse(c.line);
  EXPECT_EQ(rc, c.code) << "error text: " << run.fe.expr.error_text;
  if (c.code == kExprOk || c.code == kExprDivZero) {
    ASSERT_NE(expr, nullptr);
    EXPECT_EQ(render(*expr), c.items);
    EXPECT_EQ(expr->item_count, expr->items.size());
    EXPECT_EQ(expr->items.back().last, 1);
  } else {
    EXPECT_EQ(expr, nullptr);
    EXPECT_EQ(run.fe.expr.message, expr_message(c.code));
  }
  // The text column is not looked at for a success, so the empty strings there say nothing about
  // error_text.
  if (c.code != kExprOk) {
    EXPECT_EQ(run.fe.expr.error_text, c.text);
  }
}

// Some rows worth tracing: shifts bind below plus, so 2+3<<1 is (2+3)<<1 = 10. 5+$ is turned round
// to put the location first, but 5-$ keeps its order because swapping would change the value. :17
// is split by eight into byte 2 and bit 1. In 4+RW0 the plus belongs to what follows, so the
// result is 4, whereas 1*RW0 is an error. In B+10%0 the remainder becomes 0 and the sum is still
// built.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseCases,
    ::testing::Values(
        // folding, precedence and grouping
        ParseCase{"fold_all", "1+2*3", 0, "7", ""},
        ParseCase{"fold_part", "LABEL+2*3", 0, "LABEL 6 +", ""},
        ParseCase{"blanks_skipped", "  1 +  2 ", 0, "3", ""},
        ParseCase{"left_grouping", "10-3-2", 0, "5", ""},
        ParseCase{"shift_below_plus", "2+3<<1", 0, "10", ""},
        ParseCase{"symbols_left_grouping", "A1-B-C", 0, "A1 B - C -", ""},
        ParseCase{"mul_binds_tighter", "A1+B*C", 0, "A1 B C * +", ""},
        ParseCase{"parens", "(A1+1)*2", 0, "A1 1 + 2 *", ""},
        ParseCase{"compare_and_logic", "5>3 && 2<1 || 7==7", 0, "1", ""},
        ParseCase{"char_constant", "'A'+1", 0, "66", ""},
        ParseCase{"location_first", "5+$", 0, "$ 5 +", ""},
        ParseCase{"location_stays_first", "$+5", 0, "$ 5 +", ""},
        ParseCase{"location_minus_kept", "5-$", 0, "5 $ -", ""},
        // prefix operators
        ParseCase{"minus_minus_signed", "-(-3)", 0, "3s", ""},
        ParseCase{"compl_zero", "~0", 0, "4294967295", ""},
        ParseCase{"prefix_before_binary", "-B*C", 0, "B u- C *", ""},
        ParseCase{"prefixes_from_right", "- ~B", 0, "B ~ u-", ""},
        ParseCase{"prefix_after_binary", "B*-C", 0, "B C u- *", ""},
        ParseCase{"not_symbol", "!B", 0, "B !", ""},
        // bit expressions
        ParseCase{"bit_offset", "B:3", 0, "B 3 :", ""},
        ParseCase{"bit_offset_folds", "5:3", 0, "5:3", ""},
        ParseCase{"bit_offset_binds_before_plus", "B:3+1", 0, "B 3 : 1 +", ""},
        ParseCase{"bitadr_takes_the_colon", "BITADR B:3", 0, "B 3 : BITADR", ""},
        ParseCase{"bitpos_takes_the_colon", "BITPOS B:3+1", 0, "B 3 : BITPOS 1 +", ""},
        ParseCase{"bitadr_before_plus", "BITADR B+1", 0, "B BITADR 1 +", ""},
        ParseCase{"bit_number_folds", ":17", 0, "2:1", ""},
        ParseCase{"bit_number_symbol", ":B", 0, "B bit:", ""},
        ParseCase{"bitadr_of_bit_number", "BITADR :B", 0, "B bit: BITADR", ""},
        ParseCase{"bit_offset_negative", "5:-1", kExprSyntax, "", "bit position value"},
        ParseCase{"bit_offset_in_mul", "1:1*2", kExprSyntax, "", "*"},
        // operator words
        ParseCase{"sizeof_symbol", "SIZEOF SEC", 0, "SEC sizeof", ""},
        ParseCase{"page_in_any_case", "page B + 1", 0, "B PAGE 1 +", ""},
        ParseCase{"sizeof_constant", "SIZEOF 5", kExprSizeofOperand, "", "absolute value"},
        ParseCase{"bnksec_constant", "BNKSEC 5", kExprSyntax, "", "absolute value"},
        ParseCase{"bitadr_of_sum", "BITADR (B+C)", kExprSyntax, "", "+"},
        ParseCase{"sizeof_of_sum", "SIZEOF (B*C)", kExprSizeofOperand, "", "*"},
        ParseCase{"sizeof_location", "SIZEOF $", kExprSizeofOperand, "", "$"},
        ParseCase{"page_location", "PAGE $", kExprSyntax, "", "$"},
        ParseCase{"word_of_negation", "BNKSYM -B", kExprSyntax, "", "-"},
        // what ends an expression
        ParseCase{"comma_ends", "1,2", 0, "1", ""},
        // a lone operand, and what may follow one
        ParseCase{"lone_name", "B", 0, "B", ""},
        ParseCase{"lone_char", "'A'", 0, "65", ""},
        ParseCase{"lone_name_blank_comma", "B ,C", 0, "B", ""},
        ParseCase{"lone_name_close_ends", "B)", 0, "B", ""},
        ParseCase{"constant_then_operator", "7 *2", 0, "14", ""},
        ParseCase{"name_then_operator", "B-1", 0, "B 1 -", ""},
        ParseCase{"operand_ends", "B C", 0, "B", ""},
        ParseCase{"open_after_operand_ends", "B (C)", 0, "B", ""},
        ParseCase{"close_without_open_ends", "(1))", 0, "1", ""},
        ParseCase{"unknown_token_ends", "1 #2", 0, "1", ""},
        ParseCase{"plus_register_ends", "4+RW0", 0, "4", ""},
        ParseCase{"plus_blank_register_ends", "4 + RW0", 0, "4", ""},
        // errors
        ParseCase{"unbalanced", "(1", kExprUnbalanced, "", ""},
        ParseCase{"unbalanced_at_comma", "(1,2)", kExprUnbalanced, "", ","},
        ParseCase{"empty_parens", "()", kExprEmptyParens, "", ")"},
        ParseCase{"open_then_end", "(", kExprSyntax, "", ""},
        ParseCase{"empty", "", kExprMissing, "", ""},
        ParseCase{"empty_before_comma", ",1", kExprMissing, "", ","},
        ParseCase{"unknown_token_first", "#1", kExprSyntax, "", "#"},
        ParseCase{"close_first", ")", kExprSyntax, "", ")"},
        ParseCase{"binary_first", "*1", kExprSyntax, "", "*"},
        ParseCase{"binary_after_binary", "1+*2", kExprSyntax, "", "*"},
        ParseCase{"end_after_binary", "1+", kExprSyntax, "", ""},
        ParseCase{"end_after_prefix", "-", kExprSyntax, "", ""},
        ParseCase{"unary_after_operand", "1 !2", kExprSyntax, "", "!"},
        ParseCase{"word_after_operand", "1 SIZEOF S", kExprSyntax, "", "SIZEOF"},
        ParseCase{"register", "RW0", kExprRegister, "", "RW0"},
        ParseCase{"register_after_binary", "1*RW0", kExprRegister, "", "RW0"},
        ParseCase{"register_after_prefix", "-rw0", kExprRegister, "", "rw0"},
        ParseCase{"plus_register_alone", "+RW0", kExprRegister, "", "RW0"},
        ParseCase{"plus_register_after_binary", "1*+RW0", kExprSyntax, "", "+"},
        ParseCase{"dot_needs_a_member", "B.C", kExprSyntax, "", "."},
        ParseCase{"division_by_zero_kept", "10/0", kExprDivZero, "0", "/"},
        ParseCase{"remainder_by_zero_kept", "B+10%0", kExprDivZero, "B 0 +", "%"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST_F(Expr, EndingTokenStaysForTheCaller) {
  // The comma is the current token after the first parse, and the second call carries on behind
  // it. This is how a caller walks through an operand list.
  ASSERT_EQ(parse("1, 2"), 0);
  EXPECT_EQ(token().kind, ',');
  ASSERT_EQ(parse_expression(run, 0, &expr), 0);
  EXPECT_EQ(render(*expr), "2");
  EXPECT_EQ(token().kind, kTokEnd);

  ASSERT_EQ(parse("4+RW0"), 0);
  // The parser had to look past the plus to see the register, yet the plus is the current token
  // and the register is delivered again by the next call.
  EXPECT_EQ(token().kind, '+');
  EXPECT_EQ(next_token(run).kind, kTokRegister);
  EXPECT_EQ(token().text, "RW0");
}

TEST_F(Expr, RecordCountsSymbolsAndMarks) {
  start("B+C-$");
  // C is given a kind before the parse, so B is left as the undefined name that sets the forward
  // mark.
  SymbolEntry* c = make_symbol(run, "C").entry;
  c->kind = kSymAbsolute;
  ASSERT_EQ(parse_expression(run, 1, &expr), 0);
  EXPECT_EQ(render(*expr), "B C + $ -");
  // B, C and $ are counted. C counts although its kind is absolute, since what matters is that it
  // is a symbol item and not a constant.
  EXPECT_EQ(expr->relative_count, 3);
  EXPECT_EQ(expr->relative, 1);
  // The signed flag comes from the mark argument of 1: the parse of C*2 below, with mark 0, has no
  // flags.
  EXPECT_EQ(expr->flags, kExprForward | kExprSigned);
  EXPECT_EQ(run.fe.expr.last, expr);

  // Only defined symbols: no forward mark; constants only: not relative.
  start("C*2");
  // start() has made the symbols anew, so the entry must be looked up again before it is used.
  c = make_symbol(run, "C").entry;
  c->kind = kSymAbsolute;
  ASSERT_EQ(parse_expression(run, 0, &expr), 0);
  EXPECT_EQ(expr->flags, 0);
  EXPECT_EQ(parse("7"), 0);
  EXPECT_EQ(expr->relative, 0);
  EXPECT_EQ(expr->relative_count, 0);

  // A lone name not yet defined is forward, like a name among others.
  ASSERT_EQ(parse("Q", 1), 0);
  EXPECT_EQ(render(*expr), "Q");
  EXPECT_EQ(expr->relative_count, 1);
  EXPECT_EQ(expr->flags, kExprForward | kExprSigned);
}

// The items are written into room the pool may hand back from an earlier
// expression, which still holds its bytes: an operator item must come out
// whole, not only its type and code.
TEST_F(Expr, ItemsAreWholeInRoomGivenBack) {
  // Static, because the pool is given this storage and could otherwise be left with a pointer into
  // a finished stack frame.
  static PostfixItem used[5];
  // The filler makes a field that the parser forgets to write differ from the expected 0 or null.
  std::memset(static_cast<void*>(used), 0xA5, sizeof used);
  recycle_items(used, 5);
  ASSERT_EQ(parse("B+C-$"), 0);
  // The expression needs exactly the five places offered. Without this check the field tests could
  // pass on fresh storage and prove nothing.
  ASSERT_EQ(expr->items.data(), used);
  EXPECT_EQ(render(*expr), "B C + $ -");
  // Items 2 and 4 are the plus and the minus; of the two, the final one alone carries the last
  // mark.
  for (size_t i : {size_t{2}, size_t{4}}) {
    const PostfixItem& op = expr->items[i];
    EXPECT_EQ(op.is_signed, 0);
    EXPECT_EQ(op.symbol, nullptr);
    EXPECT_EQ(op.bit_offset, 0u);
    EXPECT_EQ(op.last, i == 4 ? 1 : 0);
  }
  EXPECT_EQ(expr->items[3].is_signed, 0);
  EXPECT_EQ(expr->items[3].bit_offset, 0u);
}

// A lone number or name is made into its record without the stacks: the
// record must be the one the same operand makes in parentheses, which goes
// the general way, and its one item whole in room given back.
TEST_F(Expr, LoneOperandRecordIsTheGeneralOne) {
  struct Lone {
    const char* text;
    uint8_t mark;
  };
  // The cases cover a number, a character constant, an undefined name with either mark, and a
  // defined name, since the name's state and the mark decide the flags.
  for (const Lone& c : {Lone{"5", 0}, Lone{"'A'", 1}, Lone{"Q", 0}, Lone{"Q", 1}, Lone{"C", 1}}) {
    SCOPED_TRACE(c.text);
    Expression alone, general;
    std::string alone_text, general_text;
    for (Expression* into : {&alone, &general}) {
      static PostfixItem used[3];
      std::memset(static_cast<void*>(used), 0xA5, sizeof used);
      const std::string text = into == &alone ? c.text : std::string("(") + c.text + ")";
      // The added ", 1" gives both ways the same end to stop at, so the token left for the caller
      // is compared as well.
      start(text + ", 1");
      make_symbol(run, "C").entry->kind = kSymAbsolute;
      recycle_items(used, 3);
      // The room has three places: one for the operand's item and two to match this count.
      run.fe.expr.appended_items = 2;
      ASSERT_EQ(parse_expression(run, c.mark, &expr), 0);
      EXPECT_EQ(token().kind, ',');
      EXPECT_EQ(expr->items.data(), used);
      *into = *expr;
      // The next start frees this one's symbols: the names are read now.
      (into == &alone ? alone_text : general_text) = render(*expr);
    }
    ASSERT_EQ(alone.items.size(), 1u);
    ASSERT_EQ(general.items.size(), 1u);
    // Each start makes the symbols anew: the names are compared.
    EXPECT_EQ(alone_text, general_text);
    EXPECT_EQ(alone.items[0].type, general.items[0].type);
    EXPECT_EQ(alone.items[0].value, general.items[0].value);
    EXPECT_EQ(alone.items[0].last, 1);
    EXPECT_EQ(alone.items[0].bit_offset, 0u);
    EXPECT_EQ(alone.items[0].is_signed, 0);
    EXPECT_EQ(alone.item_count, general.item_count);
    EXPECT_EQ(alone.relative, general.relative);
    EXPECT_EQ(alone.relative_count, general.relative_count);
    EXPECT_EQ(alone.flags, general.flags);
  }
}

TEST_F(Expr, DotJoinsAStructureMember) {
  // M is defined but lacks the structure mark, so M.S fails at its dot while S.M is folded into an
  // addition. The third call yields the third operand, so the failed parse does not leave the
  // scanner stuck inside M.S.
  start("S.M, M.S, (S+1).M");
  SymbolEntry* s = make_symbol(run, "S").entry;
  s->kind = kSymAbsolute;
  s->more = kSymInStructure;
  make_symbol(run, "M").entry->kind = kSymAbsolute;
  ASSERT_EQ(parse_expression(run, 0, &expr), 0);
  EXPECT_EQ(render(*expr), "S M +");
  EXPECT_EQ(parse_expression(run, 0, &expr), kExprSyntax);
  EXPECT_EQ(run.fe.expr.error_text, ".");
  // A "." after a result stays for the evaluator.
  ASSERT_EQ(parse_expression(run, 0, &expr), 0);
  EXPECT_EQ(render(*expr), "S 1 + M .");
}

// Gives N0+N1+... with n different undefined names, so that nothing can be folded and each name
// needs its own place.
std::string names(int n) {
  std::string s = "N0";
  for (int i = 1; i < n; ++i) s += "+N" + std::to_string(i);
  return s;
}

TEST_F(Expr, OperandListHoldsSixtyFour) {
  EXPECT_EQ(parse(names(64)), 0);
  EXPECT_EQ(parse(names(65)), kExprTooComplex);
  EXPECT_EQ(run.fe.expr.message, Msg::kExprTooComplex);
  // Counting starts at N0, so N64 is the 65th operand, the first without a place.
  EXPECT_EQ(run.fe.expr.error_text, "N64");
  // Folded constants free their places.
  std::string ones = "1";
  // This has 100 operands, well over 64, and passes because the sums are folded as the parse goes
  // along.
  for (int i = 1; i < 100; ++i) ones += "+1";
  EXPECT_EQ(parse(ones), 0);
  EXPECT_EQ(render(*expr), "100");
}

TEST_F(Expr, OperatorStackHoldsSixtyFourWithTheBottom) {
  // The bottom entry takes one of the 64 places, which leaves 63 for open brackets. The 64th
  // bracket is the one refused, hence the "(" as error text.
  EXPECT_EQ(parse(std::string(63, '(') + "1" + std::string(63, ')')), 0);
  EXPECT_EQ(render(*expr), "1");
  EXPECT_EQ(parse(std::string(64, '(') + "1" + std::string(64, ')')), kExprTooComplex);
  EXPECT_EQ(run.fe.expr.error_text, "(");
}

TEST_F(Expr, RecordHoldsAtMost255Items) {
  // Prefixes on symbols fold nothing: each operand with its 59 signs is 60
  // items, so five of them do not fit the record's count.
  auto signs = [](int n, int operands) {
    std::string s;
    for (int i = 0; i < operands; ++i) {
      if (i) s += '+';
      s += std::string(static_cast<size_t>(n), '~') + "N" + std::to_string(i);
    }
    return s;
  };
  ASSERT_EQ(parse(signs(59, 4)), 0);
  EXPECT_EQ(expr->items.size(), 243u);
  EXPECT_EQ(expr->item_count, 243);
  EXPECT_EQ(parse(signs(59, 5)), kExprTooComplex);
}

TEST_F(Expr, DivisionByZeroStillMakesTheRecord) {
  // The quotient is replaced by 0 and parsing goes on to B, so the caller gets both the error code
  // and a complete record.
  ASSERT_EQ(parse("10/0+B"), kExprDivZero);
  ASSERT_NE(expr, nullptr);
  EXPECT_EQ(render(*expr), "0 B +");
  EXPECT_EQ(run.fe.expr.message, Msg::kDivisionByZero);
  EXPECT_EQ(run.fe.expr.last, expr);
}

TEST_F(Expr, InitialiserListEndsBeforeTheClosingBracket) {
  // In 1>2 an operand follows the ">", so it is a comparison and gives 0. After the 3 there is
  // only a blank and a comment, so there the ">" closes the list and is left for the caller.
  start("1>2, 3> ; note");
  run.fe.expr.initialiser_list = true;
  ASSERT_EQ(parse_expression(run, 0, &expr), 0);
  EXPECT_EQ(render(*expr), "0");
  EXPECT_EQ(token().kind, ',');
  // The first parse has cleared the setting, so it must be given again.
  run.fe.expr.initialiser_list = true;
  ASSERT_EQ(parse_expression(run, 0, &expr), 0);
  EXPECT_EQ(render(*expr), "3");
  EXPECT_EQ(token().kind, '>');
  EXPECT_FALSE(run.fe.expr.initialiser_list) << "a setting for one parse only";
  while (next_token(run).kind == kTokBlank) {
  }
  EXPECT_EQ(token().kind, kTokEnd);
  // The look-ahead that met the end must not count the line twice.
  EXPECT_EQ(run.fe.statements.pending_lines, 1u);

  // Without the mode the same ">" is an operator.
  EXPECT_EQ(parse("3>"), kExprSyntax);
}

TEST_F(Expr, LookAheadReportsAScannedTokenOnce) {
  // 12AB is a malformed number that the scanner itself reports. The parser may see that token more
  // than once while looking ahead, but the first and last place of the number in the output must
  // be the same.
  EXPECT_EQ(parse("1+12AB"), kExprSyntax);
  const std::string out = printed();
  EXPECT_NE(out.find("504"), std::string::npos) << out;
  EXPECT_EQ(out.find("504"), out.rfind("504")) << out;
}

// The parser calls this once it has met the backslash, so the next token is the size itself. 0
// accepts it, and another code ends the parse with that error.
int size_8_or_16(FeRun& run) {
  const Token& t = next_token(run);
  return t.kind == kTokInteger && (t.value == 8 || t.value == 16) ? 0 : kExprSizeSuffix;
}

TEST_F(Expr, SizeSuffixIsTheCallersWhereAllowed) {
  // The suffix is consumed without leaving an item, and the parse goes on with the +1 behind it.
  start("B\\8+1");
  run.fe.expr.size_suffix_allowed = true;
  run.fe.expr.size_suffix = size_8_or_16;
  ASSERT_EQ(parse_expression(run, 0, &expr), 0);
  EXPECT_EQ(render(*expr), "B 1 +");
  EXPECT_FALSE(run.fe.expr.size_suffix_allowed);

  start("(B)\\9");
  // The callback is not set again: a parse clears the permission but keeps the function pointer.
  run.fe.expr.size_suffix_allowed = true;
  EXPECT_EQ(parse_expression(run, 0, &expr), kExprSizeSuffix);
  EXPECT_EQ(run.fe.expr.message, Msg::kUnknownSizeQualifier);

  EXPECT_EQ(parse("B\\8"), kExprSyntax);
  EXPECT_EQ(run.fe.expr.error_text, "\\");

  start("B\\8");
  // Permission without a callback is treated like no permission at all.
  run.fe.expr.size_suffix_allowed = true;
  run.fe.expr.size_suffix = nullptr;
  EXPECT_EQ(parse_expression(run, 0, &expr), kExprSyntax);
}

TEST_F(Expr, SizeofCheck) {
  ASSERT_EQ(parse("SIZEOF SEC"), 0);
  // The check takes no expression; it looks at what the latest parse left in run.
  EXPECT_EQ(sizeof_check(run), kExprSizeofHere);
  EXPECT_EQ(run.fe.expr.message, Msg::kSizeofHere);
  ASSERT_EQ(parse("SEC"), 0);
  EXPECT_EQ(sizeof_check(run), 0);
}

TEST_F(Expr, MessageTextKeepsThirtyOneBytes) {
  // 31 bytes pass unchanged. A longer text is cut to 29 bytes and two dots, which again makes 31.
  EXPECT_EQ(message_text(run, std::string(31, 'x')), std::string(31, 'x'));
  EXPECT_EQ(message_text(run, std::string(32, 'x')), std::string(29, 'x') + "..");
  // A double-byte character across the 29th byte is left out whole.
  std::string straddles = std::string(28, 'x') + "\x82\xA0" + std::string(10, 'y');
  // Here the lead byte is byte 29 and its second byte would be byte 30, so the cut moves back to
  // 28. With 27 letters in front, the character ends at byte 29 and stays.
  EXPECT_EQ(message_text(run, straddles), std::string(28, 'x') + "..");
  std::string fits = std::string(27, 'x') + "\x82\xA0" + std::string(10, 'y');
  EXPECT_EQ(message_text(run, fits), std::string(27, 'x') + "\x82\xA0..");

  // The parser's texts go through it.
  const std::string quote = "\"";
  // The opening quote counts too: the quote and 28 letters fill the 29 bytes, and the closing
  // quote is cut away.
  EXPECT_EQ(parse(quote + std::string(40, 'q') + quote), kExprSyntax);
  EXPECT_EQ(run.fe.expr.error_text, quote + std::string(28, 'q') + "..");
}

TEST_F(Expr, SetAbsoluteValue) {
  Expression* slot = nullptr;
  // With an empty slot the call makes a new record and stores it there.
  set_constant_expression(run, &slot, 0x1234);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(render(*slot), "4660");
  EXPECT_EQ(slot->items[0].last, 1);
  EXPECT_EQ(slot->item_count, 1);

  ASSERT_EQ(parse("B+C*D", 1), 0);
  Expression* e = expr;
  e->flags |= kExprReported;
  // The reported mark protects the expression: the same record comes back and the 9 is not stored.
  EXPECT_EQ(set_absval_unless_reported(run, &e, 9), expr);
  EXPECT_EQ(render(*e), "B C D * +") << "a reported expression stays";

  set_constant_expression(run, &e, 9);
  EXPECT_EQ(e, expr) << "the record is reused";
  EXPECT_EQ(render(*e), "9");
  // This call replaces the expression even though it was marked as reported, and takes that mark
  // away. The forward and signed flags from the parse remain, while the items, the evaluated value
  // and the counts now describe the constant.
  EXPECT_EQ(e->flags, kExprForward | kExprSigned);
  EXPECT_EQ(e->relative, 0);
  EXPECT_EQ(e->relative_count, 0);
  EXPECT_EQ(e->item_count, 1);
  ASSERT_EQ(e->evaluated.size(), 1u);
  EXPECT_EQ(e->evaluated[0].value, 9u);
  EXPECT_EQ(e->evaluated_count, 1);
}

}  // namespace
}  // namespace qasm::fe
