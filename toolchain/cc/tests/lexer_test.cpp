// The lexer over small source texts: tokens, their values and texts, and
// the lexical diagnostics with the lines they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/lexer/lexer.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// The value is a copy, but a node or identifier pointer inside it leads into the run and is good
// only while that run lives.
struct Tok {
  int code;
  std::string text;
  TokenValue value;
};

// A started run with the lexer reading `source`.
class Lexed : public StartedRun {
 public:
  explicit Lexed(const std::string& source, const std::vector<std::string>& args = {})
      : StartedRun(args, "t.c"), source_(source) {
    // fmemopen reads from the buffer it is given, which is why the text is kept in a member. It
    // may refuse a size of zero, so an empty source is read from an empty temporary file.
    in_ = source_.empty() ? std::tmpfile() : fmemopen(source_.data(), source_.size(), "r");
    lexer_init(*run_, in_, "t.c");
  }
  ~Lexed() {
    // The run is destroyed while the stream its lexer reads is still open. The source text is a
    // member and so outlasts both.
    run_.reset();
    std::fclose(in_);
  }
  Tok next() {
    // This call fills the state that token_text and lex.value are read from, so it has to come
    // first.
    const int code = next_token(*run_);
    return {code, token_text(*run_), run_->lex.value};
  }
  // Every token up to the end (not included).
  std::vector<Tok> all() {
    std::vector<Tok> r;
    // The end token is read but left out of the result. After this the run's current token is the
    // end of input, which some tests check through token_text.
    for (Tok t = next(); t.code != kTokEnd; t = next()) r.push_back(t);
    return r;
  }
  std::vector<std::string> texts() {
    std::vector<std::string> r;
    for (const Tok& t : all()) r.push_back(t.text);
    return r;
  }

 private:
  std::string source_;
  std::FILE* in_ = nullptr;
};

// Meant for integer, floating and string tokens, whose value is a tree node leading to the
// constant. Other tokens hold a number or an identifier in the value and must not be passed here.
const CntRec* constant(const Tok& t) { return static_cast<const CntRec*>(t.value.node->first); }
int64_t int_value(const Tok& t) { return const_int_value(constant(t)); }
std::string string_bytes(const Tok& t) {
  const CntRec* c = constant(t);
  // w[0] is the length in bytes with the terminating element included, so zero bytes inside the
  // string are kept.
  return std::string(reinterpret_cast<const char*>(c->chars()), c->w[0]);
}

// The one token of a source, read while its run lives: what was printed
// and the parts of its value the tests look at.
struct One {
  Tok tok;
  std::string printed;
  unsigned type_kind = 0;
  int64_t value = 0;      // integer constants; the dimension of a string
  double real = 0;        // floating constants
  std::string bytes;      // strings
  unsigned element_kind = 0;
  uint32_t ident_length = 0;
  uint8_t nflags2 = 0;
};
// Reads a source that must hold exactly one token and copies out what the tests need, because the
// run and its records are gone when this returns. A source with a second token fails the check for
// the end.
One one(const std::string& source, const std::vector<std::string>& args = {}) {
  Lexed l(source, args);
  One o;
  o.tok = l.next();
  EXPECT_EQ(l.next().code, kTokEnd) << source;
  // Taken after the end token has been read, so it also holds whatever was reported between the
  // token and the end of the source.
  o.printed = l.printed();
  const TreeNode* n = o.tok.value.node;
  switch (o.tok.code) {
    case kTokIntConst:
      o.type_kind = n->type->kind;
      o.value = int_value(o.tok);
      o.nflags2 = n->nflags2;
      break;
    case kTokFloatConst:
      o.type_kind = n->type->kind;
      o.real = const_real_value(constant(o.tok));
      break;
    case kTokString:
      o.type_kind = n->type->kind;
      o.element_kind = n->type->base->kind;
      o.bytes = string_bytes(o.tok);
      // A string's type is an array whose upper bound leads to a constant, and that constant is
      // the number of elements with the terminator counted.
      o.value = const_int_value(static_cast<const CntRec*>(static_cast<const TreeNode*>(n->type->upper)->first));
      break;
    case kTokIdent:
      o.ident_length = o.tok.value.ident->name->length;
      break;
    default: break;
  }
  // The range test relies on the literal codes lying together from kTokIntConst to kTokString.
  // Operators and keywords keep their value, which is a plain number and stays good without the
  // run.
  if (o.tok.code == kTokIdent || o.tok.code == kTokTypedefName || (o.tok.code >= kTokIntConst && o.tok.code <= kTokString))
    o.tok.value.pointer = nullptr;  // gone with the run
  return o;
}

TEST(Lexer, OperatorsAndPunctuators) {
  struct Case {
    const char* text;
    int code;
    intptr_t value;
  };
  const Case cases[] = {
      {"!", kTokNot, 0},           {"!=", kTokEqOp, 23},      {"==", kTokEqOp, 22},       {"=", kTokAssignOp, 9},
      {"<<=", kTokAssignOp, 10},   {">>=", kTokAssignOp, 11}, {"^=", kTokAssignOp, 12},   {"|=", kTokAssignOp, 13},
      {"*=", kTokAssignOp, 14},    {"/=", kTokAssignOp, 15},  {"%=", kTokAssignOp, 16},   {"&=", kTokAssignOp, 17},
      {"+=", kTokAssignOp, 18},    {"-=", kTokAssignOp, 19},  {"+", kTokAddOp, 314},      {"-", kTokAddOp, 318},
      {"/", kTokMulOp, 30},        {"%", kTokMulOp, 31},      {"<", kTokRelOp, 24},       {"<=", kTokRelOp, 25},
      {">", kTokRelOp, 26},        {">=", kTokRelOp, 27},     {"++", kTokIncOp, 315},     {"--", kTokIncOp, 319},
      {"<<", kTokShiftOp, 28},     {">>", kTokShiftOp, 29},   {"&", kTokAmp, 0},          {"&&", kTokAndAnd, 0},
      {"|", kTokBar, 0},           {"||", kTokOrOr, 0},       {"^", kTokCaret, 0},        {"~", kTokTilde, 0},
      {"*", kTokStar, 0},          {"->", kTokArrow, 0},      {".", kTokDot, 0},          {"...", kTokEllipsis, 0},
      {"(", kTokLParen, 0},        {")", kTokRParen, 0},      {"[", kTokLBracket, 0},     {"]", kTokRBracket, 0},
      {"{", kTokLBrace, 0},        {"}", kTokRBrace, 0},      {",", kTokComma, 0},        {";", kTokSemicolon, 0},
      {":", kTokColon, 0},         {"?", kTokQuestion, 0},
  };
  for (const Case& c : cases) {
    // Glued to an identifier on each side, so each is cut where it ends.
    Lexed l(std::string("a") + c.text + "b");
    EXPECT_EQ(l.next().code, kTokIdent) << c.text;
    const Tok t = l.next();
    EXPECT_EQ(t.code, c.code) << c.text;
    EXPECT_EQ(t.text, c.text);
    // A 0 in the table leaves the value unchecked; it does not expect a zero.
    if (c.value) {
      EXPECT_EQ(t.value.number, c.value) << c.text;
    }
    EXPECT_EQ(l.next().text, "b") << c.text;
    EXPECT_EQ(l.printed(), "") << c.text;
  }
  // The longest operator wins, left to right.
  Lexed l("a+++b<<=c->d...e");
  // Three plus signs split into ++ and +, since the longest match is taken before the rest is
  // looked at.
  EXPECT_EQ(l.texts(), (std::vector<std::string>{"a", "++", "+", "b", "<<=", "c", "->", "d", "...", "e"}));
}

TEST(Lexer, KeywordsAndTheirSwitches) {
  struct Case {
    const char* word;
    int code;
    intptr_t value;
  };
  const Case cases[] = {
      {"double", kTokTypeSpec, 0x8},    {"signed", kTokTypeSpec, 0x10000},  {"unsigned", kTokTypeSpec, 0x20000},
      {"short", kTokTypeSpec, 0x100000}, {"long", kTokTypeSpec, 0x200000}, {"void", kTokTypeSpec, 0x20},
      {"typedef", kTokStorageClass, 5}, {"auto", kTokStorageClass, 1},     {"register", kTokStorageClass, 3},
      {"__near", kTokQualifier, 0x40},  {"__far", kTokQualifier, 0x20},    {"__interrupt", kTokQualifier, 0x4},
      {"__subinterrupt", kTokQualifier, 0x8}, {"__nosavereg", kTokQualifier, 0x100},
      {"__direct", kTokQualifier, 0x80}, {"__io", kTokQualifier, 0x10},    {"volatile", kTokQualifier, 0x2},
      {"struct", kTokStructUnion, 0x100}, {"union", kTokStructUnion, 0x200}, {"do", kTokDo, 0x101},
      {"if", kTokIf, 0x101},            {"sizeof", kTokSizeof, 0x101},     {"continue", kTokContinue, 0x101},
      {"__asm", kTokAsm, 0x101},
      // Near misses hash to a keyword's slot or share its length.
      {"doubl", kTokIdent, 0},          {"Int", kTokIdent, 0},             {"__asmx", kTokIdent, 0},
      {"restrict", kTokIdent, 0},       {"alignof", kTokIdent, 0},         {"i", kTokIdent, 0},
  };
  for (const Case& c : cases) {
    const One o = one(c.word);
    EXPECT_EQ(o.tok.code, c.code) << c.word;
    // Identifier rows carry 0 and are skipped here, as one() has already cleared their value.
    if (c.value) {
      EXPECT_EQ(o.tok.value.number, c.value) << c.word;
    }
  }
  // Plain asm is a keyword by default and under -Xt but an ordinary identifier under -Xc, while
  // __asm stays a keyword there too.
  EXPECT_EQ(one("asm").tok.code, kTokAsm);
  EXPECT_EQ(one("asm", {"-Xc"}).tok.code, kTokIdent);
  EXPECT_EQ(one("__asm", {"-Xc"}).tok.code, kTokAsm);
  EXPECT_EQ(one("asm", {"-Xt"}).tok.code, kTokAsm);
  // The same word is an identifier in the table above, where the option is not given.
  const One r = one("restrict", {"-zfe=Lrestrict"});
  EXPECT_EQ(r.tok.code, kTokQualifier);
  EXPECT_EQ(r.tok.value.number, 0x200);
}

TEST(Lexer, IdentifiersEnterTheTableAndTypedefNamesNeedTheCheck) {
  Lexed l("abc abc abd");
  const std::vector<Tok> t = l.all();
  ASSERT_EQ(t.size(), 3u);
  // Equal spellings must give the same record, so identifiers can be compared by pointer.
  EXPECT_EQ(t[0].value.ident, t[1].value.ident);
  EXPECT_NE(t[0].value.ident, t[2].value.ident);

  Lexed td("T T");
  CcRun& run = td.run();
  // A typedef name set up by hand in the global scope, as there is no declaration in the source
  // for the lexer to learn it from.
  SymbolRec* sym = sym_new(run.scopes);
  sym->ident = ident_enter(run.scopes, run.scopes.ordinary, "T", 1);
  sym->sym_kind = kSymTypeName;
  sym->sclass = kScTypedef;
  sym->type = run.types.t_int;
  sym_declare_global(run.scopes, sym);
  EXPECT_EQ(td.next().code, kTokIdent);
  // The first T came back as an identifier although the symbol was already declared. The lexer
  // looks for typedef names just while this flag is set, so whoever reads tokens must set it where
  // a type name may stand.
  run.lex.typedef_check = true;
  const Tok t2 = td.next();
  EXPECT_EQ(t2.code, kTokTypedefName);
  EXPECT_EQ(t2.value.ident, sym->ident);
  // Returning the name as a typedef name also counts as a use of its symbol.
  EXPECT_TRUE(sym->sflags & kSymUsed);
}

TEST(Lexer, LongIdentifiersAreCutAt65534) {
  // The 70000 characters exceed the cut by 4466. Those are dropped and do not come back as a
  // second identifier, which one() would notice.
  const One cut = one(std::string(70000, 'x'));
  EXPECT_EQ(cut.tok.code, kTokIdent);
  EXPECT_EQ(cut.tok.text.size(), 65534u);
  EXPECT_EQ(cut.ident_length, 65534u);
  EXPECT_EQ(cut.printed.rfind("*** t.c(1) W1031C: too long identifier, truncated to `xxx", 0), 0u);
  // The fixed part of the message, with its quotes and newline, is measured without a name, and
  // the 65534 characters of the cut name are added to it.
  EXPECT_EQ(cut.printed.size(), std::strlen("*** t.c(1) W1031C: too long identifier, truncated to `'\n") + 65534);

  // One character below the length kept above, so nothing is cut and no warning is given.
  const One fits = one(std::string(65533, 'y'));
  EXPECT_EQ(fits.tok.text.size(), 65533u);
  EXPECT_EQ(fits.printed, "");
}

TEST(Lexer, IntegerConstantsValuesAndTypes) {
  struct Case {
    const char* text;
    int64_t value;
    unsigned kind;
    bool signed_constant;
  };
  // Decimal constants without a suffix go from int to long to unsigned long, while hexadecimal and
  // octal ones may stop at unsigned int in between. So 32768 is a long, but 0x8000, the same
  // value, is an unsigned int.
  const Case cases[] = {
      {"0", 0, kTyInt, false},
      {"32767", 32767, kTyInt, false},
      {"32768", 32768, kTyLong, true},  // unsigned int in traditional C
      {"65535", 65535, kTyLong, true},
      {"65536", 65536, kTyLong, false},
      {"2147483648", 2147483648, kTyULong, false},
      {"4294967295", 4294967295, kTyULong, false},
      {"0x7fff", 32767, kTyInt, false},
      {"0x8000", 32768, kTyUInt, false},
      {"0XFFFF", 65535, kTyUInt, false},
      {"0x10000", 65536, kTyLong, false},
      {"0xFFFFFFFF", 4294967295, kTyULong, false},
      {"017", 15, kTyInt, false},
      {"0177777", 65535, kTyUInt, false},
      {"1u", 1, kTyUInt, false},
      {"70000U", 70000, kTyULong, false},
      {"1l", 1, kTyLong, false},
      {"0x80000000L", 2147483648, kTyULong, false},
      {"1ul", 1, kTyULong, false},
      {"1LU", 1, kTyULong, false},
      {"1lul", 1, kTyULong, false},
      {"1LL", 1, kTyLong, false},
  };
  for (const Case& c : cases) {
    const One o = one(c.text);
    ASSERT_EQ(o.tok.code, kTokIntConst) << c.text;
    EXPECT_EQ(o.tok.text, c.text);
    EXPECT_EQ(o.value, c.value) << c.text;
    EXPECT_EQ(o.type_kind, c.kind) << c.text;
    // Bit 0x20 marks a decimal constant that became long though it would fit an unsigned int:
    // 32768 and 65535 have it, 32767 and 65536 do not.
    EXPECT_EQ((o.nflags2 & 0x20) != 0, c.signed_constant) << c.text;
    const std::string_view text(c.text);
    // Two l's in either case count even when they are apart, so 1lul is expected to warn and 1ul
    // is not.
    const bool long_long = std::count(text.begin(), text.end(), 'l') + std::count(text.begin(), text.end(), 'L') == 2;
    EXPECT_EQ(o.printed, long_long ? "*** t.c(1) W1164C: `long long' integer constant is used\n" : "") << c.text;
  }
}

// With the 64-bit long long a constant takes 64 bits: two L's, or a value
// past 32 bits, make it a long long, unsigned with the U or past the
// signed range; the others keep their types, and no word is given.
TEST(Lexer, LongLongConstantsUnderTheOption) {
  struct Case {
    const char* text;
    uint64_t value;
    unsigned kind;
    const char* printed;
  };
  // 18446744073709551616 is one more than the largest 64-bit value. It wraps to 0 with a warning,
  // and its type is then the signed long long.
  const Case cases[] = {
      {"1LL", 1, kTyLongLong, ""},
      {"1ULL", 1, kTyULongLong, ""},
      {"4294967295", 4294967295u, kTyULong, ""},
      {"4294967296", 4294967296u, kTyLongLong, ""},
      {"0x100000000", 0x100000000u, kTyLongLong, ""},
      {"0x7FFFFFFFFFFFFFFF", 0x7FFFFFFFFFFFFFFFu, kTyLongLong, ""},
      {"0x8000000000000000", 0x8000000000000000u, kTyULongLong, ""},
      {"18446744073709551615", UINT64_MAX, kTyULongLong, ""},
      {"01777777777777777777777", UINT64_MAX, kTyULongLong, ""},
      {"18446744073709551616", 0, kTyLongLong,
       "*** t.c(1) W1069C: decimal integer constant `18446744073709551616' is too large\n"},
      {"32768", 32768, kTyLong, ""},
  };
  for (const Case& c : cases) {
    const One o = one(c.text, {"-zfe=Llonglong"});
    ASSERT_EQ(o.tok.code, kTokIntConst) << c.text;
    // The value is held in a signed 64-bit field, so 0x8000000000000000 and above are negative
    // there and match the table after the cast to unsigned.
    EXPECT_EQ(static_cast<uint64_t>(o.value), c.value) << c.text;
    EXPECT_EQ(o.type_kind, c.kind) << c.text;
    EXPECT_EQ(o.printed, c.printed) << c.text;
  }
}

TEST(Lexer, ConstantDiagnostics) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* printed;  // after "*** t.c(1) "
    int64_t value;
  };
  // Without the 64-bit option a value that is too large keeps its low 32 bits: 4294967297 is 2^32
  // + 1 and gives 1. An 8 or 9 in an octal constant is left out of the value, so 0128 counts as
  // 012, which is 10.
  const Case cases[] = {
      {"0b101", {"-zfe=Lbinary"}, "", 5},
      {"0B11u", {"-zfe=Lbinary"}, "", 3},
      {"0b101", {}, "E4045C: numeric octal constant contains invalid character", 0},
      {"0b", {"-zfe=Lbinary"}, "E4055C: invalid binary constant", 0},
      {"0b102", {"-zfe=Lbinary"}, "E4048C: invalid postfix character `2' for radix 2", 0},
      {"0b1.5", {"-zfe=Lbinary"}, "E4046C: binary constant cannot be floating point constant", 0},
      {"0x", {}, "E4056C: invalid hexadecimal constant", 0},
      {"0x1.5", {}, "E4050C: hexadecimal constant cannot be floating point constant", 0},
      {"09", {}, "W1037C: numeric octal constant contains `8' or `9'", 0},
      {"0128", {}, "W1037C: numeric octal constant contains `8' or `9'", 10},
      {"1ulu", {}, "E4044C: too many postfix characters `u' for constant", 1},
      {"1lll", {},
       "E4044C: too many postfix characters `l' for constant\n"
       "*** t.c(1) W1164C: `long long' integer constant is used",
       1},
      {"07ux", {}, "E4047C: invalid postfix character `x' after integer constant", 7},
      {"12ab", {}, "E4047C: invalid postfix character `a' after integer constant", 12},
      {"0x1fg", {}, "E4047C: invalid postfix character `g' after integer constant", 31},
      // Every language mode's preset warns of `long long'.
      {"1LL", {}, "W1164C: `long long' integer constant is used", 1},
      {"4294967296", {}, "W1069C: decimal integer constant `4294967296' is too large", 0},
      {"4294967297u", {}, "W1069C: decimal integer constant `4294967297' is too large", 1},
      {"0x100000000", {}, "W1071C: hexadecimal integer constant `0x100000000' is too large", 0},
      {"040000000000", {}, "W1070C: octal integer constant `040000000000' is too large", 0},
      {"0b100000000000000000000000000000000", {"-zfe=Lbinary"},
       "W1072C: binary integer constant `100000000000000000000000000000000' is too large", 0},
  };
  for (const Case& c : cases) {
    const One o = one(c.text, c.args);
    ASSERT_EQ(o.tok.code, kTokIntConst) << c.text;
    // Even a refused spelling such as 0x or 0b1.5 must come back as one integer constant with its
    // whole text, leaving nothing behind to be read as another token.
    EXPECT_EQ(o.tok.text, c.text);
    // The position and the newline are added to rows that expect a message; an empty row must
    // match empty output. The row for 1lll carries the position of its second message in its own
    // text.
    EXPECT_EQ(o.printed, *c.printed ? std::string("*** t.c(1) ") + c.printed + "\n" : "") << c.text;
    EXPECT_EQ(o.value, c.value) << c.text;
  }
}

TEST(Lexer, FloatingConstants) {
  struct Case {
    const char* text;
    double value;
    unsigned kind;
    const char* printed;
  };
  // The suffix decides which range applies: 3.5e38 is above the largest float, about 3.4e38, so
  // with f it becomes infinity with a warning, while without a suffix it is an ordinary double. A
  // malformed exponent or suffix still leaves the value of the digits before it.
  const Case cases[] = {
      {"1.5", 1.5, kTyDouble, ""},
      {".25", 0.25, kTyDouble, ""},
      {"1e3", 1000, kTyDouble, ""},
      {"2.E-1", 0.2, kTyDouble, ""},
      {"0.5f", 0.5, kTyFloat, ""},
      {"1.5L", 1.5, kTyLongDouble, ""},
      {"09.5", 9.5, kTyDouble, ""},  // the octal digits do not matter once it is floating
      {"1e", 1, kTyDouble, "E4049C: no digits of floating exponent part"},
      {"1.5x", 1.5, kTyDouble, "E4051C: invalid postfix character `x' after floating point constant"},
      {"3.5e38f", HUGE_VAL, kTyFloat, "W1074C: floating point constant `3.5e38' is out of range of `float'"},
      {"3.4e38f", 3.4e38f, kTyFloat, ""},
      {"3.5e38", 3.5e38, kTyDouble, ""},
      {"1e309", HUGE_VAL, kTyDouble, "W1075C: floating point constant `1e309' is out of range of `double'"},
  };
  for (const Case& c : cases) {
    const One o = one(c.text);
    ASSERT_EQ(o.tok.code, kTokFloatConst) << c.text;
    EXPECT_EQ(o.tok.text, c.text);
    EXPECT_EQ(o.type_kind, c.kind) << c.text;
    // Both sides are narrowed to float first, so it makes no difference whether the constant was
    // stored rounded to float or with the full precision of a double.
    if (c.kind == kTyFloat)
      EXPECT_EQ(static_cast<float>(o.real), static_cast<float>(c.value)) << c.text;
    else
      EXPECT_EQ(o.real, c.value) << c.text;
    EXPECT_EQ(o.printed, *c.printed ? std::string("*** t.c(1) ") + c.printed + "\n" : "") << c.text;
  }
}

TEST(Lexer, CharacterConstants) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    int64_t value;
    const char* printed;
  };
  // Two characters are packed with the first in the high byte: 'ab' is 0x61 * 256 + 0x62 = 0x6162,
  // and a third one is dropped with a warning. In '\1011' the escape ends after 101, which is
  // 0x41, and the digit 1 that follows is 0x31, together 0x4131.
  const Case cases[] = {
      {"'a'", {}, 'a', ""},
      {"'ab'", {}, 0x6162, ""},
      {"'ab'", {"-zfe=W1"}, 0x6162, ""},
      {"'ab'", {"-zfe=W2"}, 0x6162, "W1291C: multi-character character constant specified"},
      {"'abc'", {}, 0x6162, "W1290C: too long multi-character character constant"},
      {"'abc'", {"-zfe=W2"}, 0x6162, "W1290C: too long multi-character character constant"},
      {"'\\377'", {}, 255, ""},
      {"'\\377'", {"-zfe=Lchar-signed"}, -1, ""},
      {"'\\n'", {}, 10, ""},
      {"'\\''", {}, '\'', ""},
      {"'\\\\'", {}, '\\', ""},
      {"'\\0'", {}, 0, ""},
      {"'\\101'", {}, 'A', ""},
      {"'\\1011'", {}, 0x4131, ""},  // three octal digits at most
      {"'\\777'", {}, 0xff, "W1188C: escape sequence does not fit in range of character"},
      {"'\\x41'", {}, 'A', ""},
      {"'\\x41'", {"-zfe=W4"}, 'A', ""},
      {"'\\x41'", {"-zfe=W5"}, 'A', "W1107C: escape sequence `\\x' is specified"},
      {"'\\x41'", {"-Xs"}, 'A', "W1107C: escape sequence `\\x' is specified"},
      {"'\\x'", {}, 0, "W1174C: hexadecimal escape sequence has no digit value"},
      {"'\\x123'", {}, 0x23, "W1172C: too long hexadecimal escape sequence"},
      {"'\\a'", {}, 7, ""},
      {"'\\a'", {"-zfe=W7"}, 7, ""},
      {"'\\a'", {"-Xt"}, 7, "W1047C: alert escape sequence is specified"},
      // Every language mode's preset warns of an escape C does not define.
      {"'\\q'", {}, 'q', "W1186C: unknown escape sequence `\\q'"},
      {"'\\\x01'", {}, 1, "W1241C: unknown escape sequence `\\1'"},
      {"''", {}, 0, "E4041C: character constant has no character expression"},
      // A two-byte character is one character of two bytes.
      {"'\x88\x9f'", {"-zfe=W2"}, static_cast<int16_t>(0x889f), ""},
      {"L'a'", {}, 'a', ""},
      {"L'\x88\x9f'", {}, 0x889f, ""},
      {"L'ab'", {}, 'a', "W1035C: character constant too long"},
      {"L'\x88'", {}, 0x88, "E4057C: invalid multibyte character constant"},
      {"L'\\x1234'", {}, 0x1234, ""},
  };
  for (const Case& c : cases) {
    const One o = one(c.text, c.args);
    ASSERT_EQ(o.tok.code, kTokIntConst) << c.text;
    EXPECT_EQ(o.tok.text, c.text);
    EXPECT_EQ(o.value, c.value) << c.text;
    EXPECT_EQ(o.printed, *c.printed ? std::string("*** t.c(1) ") + c.printed + "\n" : "") << c.text;
  }
  // Past 4027 digits a hexadecimal escape is refused; up to it only the last two count.
  const One limit = one("'\\x" + std::string(4027, '1') + "2'");
  // That source has 4027 ones and a 2, which makes 4028 digits, one more than is accepted.
  EXPECT_EQ(limit.printed, "*** t.c(1) E4040C: sorry, internal limitation: quoted character too long\n");
  // With 4026 ones and a 2 there are exactly 4027 digits, and the last two of them, 1 and 2, give
  // 0x12.
  const One longest = one("'\\x" + std::string(4026, '1') + "2'");
  EXPECT_EQ(longest.value, 0x12);
  EXPECT_EQ(longest.printed, "*** t.c(1) W1172C: too long hexadecimal escape sequence\n");
  // EUC pairs are other bytes.
  EXPECT_EQ(one("'\x88\x9f'", {"-zfe=Fkanji-euc"}).printed, "");
  EXPECT_EQ(one("L'\xb0\xa1'", {"-zfe=Fkanji-euc"}).value, 0xb0a1);
  // W2 warns of 'ab' in the table above, so the silence here shows that the two bytes count as one
  // character.
  EXPECT_EQ(one("'\xb0\xa1'", {"-zfe=W2", "-zfe=Fkanji-euc"}).printed, "");
}

TEST(Lexer, UnterminatedCharacterConstants) {
  Lexed nl("x = 'a\n;");
  const std::vector<std::string> t = nl.texts();
  // The constant ends before the newline and reading goes on after it, so the semicolon on the
  // next line is not swallowed.
  EXPECT_EQ(t, (std::vector<std::string>{"x", "=", "'a", ";"}));
  EXPECT_EQ(nl.printed(), "*** t.c(1) E4042C: unterminated character constant: newline in character constant\n");
  Lexed eof("'ab");
  EXPECT_EQ(eof.texts(), (std::vector<std::string>{"'ab"}));
  // A missing quote at the end of the source has a message of its own, different from the one for
  // a newline.
  EXPECT_EQ(eof.printed(), "*** t.c(1) E4043C: unterminated character constant: EOF in character constant\n");
}

TEST(Lexer, StringLiterals) {
  struct Case {
    const char* text;
    std::string bytes;  // with the terminating element
    unsigned element_kind;
    const char* printed;
  };
  using namespace std::string_literals;
  // The s suffix keeps zero bytes inside the expected text, where a plain literal would be cut at
  // the first of them. Wide elements are stored low byte first, so \x1234 is expected as 34 12,
  // followed by a terminator of two zero bytes. An invalid wide string shrinks to its terminator.
  const Case cases[] = {
      {"\"ab\"", "ab\0"s, kTyChar, ""},
      {"\"\"", "\0"s, kTyChar, ""},
      {"\"a\\tb\\\"\\0z\"", "a\tb\"\0z\0"s, kTyChar, ""},
      // A trail byte that is a backslash stays part of its character.
      {"\"\x95\\\"", "\x95\\\0"s, kTyChar, ""},
      {"\"a\nb\"", "a\nb\0"s, kTyChar, "W1036C: newline in string literal"},
      {"L\"a\x88\x9f\"", "a\0\x9f\x88\0\0"s, kTyWchar, ""},
      {"L\"\\x1234\"", "\x34\x12\0\0"s, kTyWchar, ""},
      {"L\"a\x88\"", "\0\0"s, kTyWchar, "E4058C: invalid multibyte string literal"},
  };
  for (const Case& c : cases) {
    const One o = one(c.text);
    ASSERT_EQ(o.tok.code, kTokString) << c.text;
    EXPECT_EQ(o.tok.text, c.text);
    EXPECT_EQ(o.bytes, c.bytes) << c.text;
    ASSERT_EQ(o.type_kind, kTyArray) << c.text;
    EXPECT_EQ(o.element_kind, c.element_kind == kTyWchar ? 6u : unsigned{kTyChar}) << c.text;
    // Wide elements take two bytes: the six bytes expected for the letter and the two-byte
    // character make a dimension of 3.
    const size_t count = c.bytes.size() / (c.element_kind == kTyWchar ? 2 : 1);
    EXPECT_EQ(o.value, static_cast<int64_t>(count)) << c.text;
    EXPECT_EQ(o.printed, *c.printed ? std::string("*** t.c(1) ") + c.printed + "\n" : "") << c.text;
  }
  Lexed eof("\"abc\n");
  const std::vector<Tok> t = eof.all();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(string_bytes(t[0]), "abc\n\0"s);
  EXPECT_EQ(eof.printed(), "*** t.c(1) W1036C: newline in string literal\n*** t.c(2) E4039C: EOF in string literal\n");
}

TEST(Lexer, CommentsOnlyWhenAccepted) {
  Lexed plain("a/*x*/b");
  EXPECT_EQ(plain.texts(), (std::vector<std::string>{"a", "/", "*", "x", "*", "/", "b"}));
  // With comments off, the opening pair is read as two operators without a word, and the closing
  // pair is what draws the warning.
  EXPECT_EQ(plain.printed(), "*** t.c(1) W1173C: `*/' exists outside of comment\n");
  // Any of the three options turns comments on by itself.
  for (const char* option : {"-zfe=Lacceptcomment", "-zfe=Finputi", "-Xt"}) {
    Lexed l("a/*x\n# 1 \"not a directive\"\n*/b /* \x81* */ c", {option});
    EXPECT_EQ(l.texts(), (std::vector<std::string>{"a", "b", "c"})) << option;
    EXPECT_EQ(l.printed(), "") << option;
    // The source has two newlines, so the count ends at 3. The # line lies inside the comment and
    // must not set the line number.
    EXPECT_EQ(l.run().diag.state().line, 3) << option;
  }
  Lexed open("a /* x", {"-zfe=Lacceptcomment"});
  EXPECT_EQ(open.texts(), (std::vector<std::string>{"a"}));
  EXPECT_EQ(open.printed(), "*** t.c(1) E4038C: EOF in comment\n");
  EXPECT_EQ(token_text(open.run()), "<end of input>");
}

TEST(Lexer, InvalidCharactersAreReportedAndSkipped) {
  // The first part is given with its length of 18 bytes and the zero byte is appended as a counted
  // string, because a plain C string would end there. The d after it shows that the lexer reads on
  // past a zero byte.
  Lexed l(std::string("a $ \\ @ ` #b ..c\x01\xff", 18) + std::string(1, '\0') + "d");
  // A bad character is skipped alone, so the b right after # and the c right after the two dots
  // are still read as identifiers.
  EXPECT_EQ(l.texts(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(l.printed(),
            "*** t.c(1) E4222C: invalid `$' in input\n"
            "*** t.c(1) E4192C: invalid `\\' in input\n"
            "*** t.c(1) E4054C: invalid character `@'\n"
            "*** t.c(1) E4054C: invalid character ``'\n"
            "*** t.c(1) E4054C: invalid character `#'\n"
            "*** t.c(1) E4052C: invalid token: `..'\n"
            "*** t.c(1) E4059C: invalid character `\\1' (octal)\n"
            "*** t.c(1) E4059C: invalid character `\\377' (octal)\n"
            "*** t.c(1) E4059C: invalid character `\\0' (octal)\n");
}

TEST(Lexer, LinesDirectivesAndLineEnds) {
  // A report about a line's last token names that line; a directive at a
  // line's start (after blanks) is handed over whole; CR LF is one line
  // end and a final Ctrl-Z ends the text.
  Lexed l("a 09\r\n  # 7 \"x.c\" 09\n\t#pragma\nb\r\n09\x1a");
  const std::vector<std::string> t = l.texts();
  EXPECT_EQ(t, (std::vector<std::string>{"a", "09", "b", "09"}));
  EXPECT_EQ(l.printed(),
            "*** t.c(1) W1037C: numeric octal constant contains `8' or `9'\n"
            "*** t.c(2) W1342C: newline is expected\n"
            "*** x.c(7) W1312C: #pragma: unknown pragma\n"
            "*** x.c(9) W1037C: numeric octal constant contains `8' or `9'\n");
  EXPECT_EQ(token_text(l.run()), "<end of input>");
  // A Ctrl-Z before the end is a character like any other.
  Lexed z("a\x1a b");
  EXPECT_EQ(z.texts(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(z.printed(), "*** t.c(1) E4059C: invalid character `\\32' (octal)\n");
  // A lone CR is a blank.
  Lexed cr("a\rb");
  EXPECT_EQ(cr.texts(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(cr.run().diag.state().line, 1);
  // The first line can be a directive; a `#` later on a line is not one.
  Lexed first("#x\na # b");
  // The directive on the first line yields no token. The # in the second line is reported as a bad
  // character, and the b behind it is still read.
  EXPECT_EQ(first.texts(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(first.printed(),
            "*** t.c(1) W1030C: unknown # directive\n"
            "*** t.c(2) E4054C: invalid character `#'\n");
}

TEST(Lexer, NextCharSkipsBlanksAtALineStart) {
  Lexed l("  x\n\t y");
  CcRun& run = l.run();
  EXPECT_EQ(next_char(run), 'x');
  EXPECT_EQ(next_char(run), '\n');
  // The count already stands at the new line when the newline itself is handed over, so code that
  // reports on the old line has to allow for that.
  EXPECT_EQ(run.diag.state().line, 2);
  EXPECT_EQ(next_char(run), 'y');
  EXPECT_EQ(next_char(run), -1);
  // The end is returned as -1 and also left in the lookahead.
  EXPECT_EQ(run.lex.lookahead, -1);
  // Inside assembler text a `#` line is text, and blanks stay.
  Lexed a(" #x\n");
  // Set before the first read, because it changes how the start of this line is treated: the blank
  // and the # both come through as characters.
  a.run().lex.in_asm_text = true;
  EXPECT_EQ(next_char(a.run()), ' ');
  EXPECT_EQ(next_char(a.run()), '#');
}

TEST(Lexer, NextIsParen) {
  Lexed l("f \n\n (x) g\n# 1 \"d\"\n  (");
  EXPECT_EQ(l.next().text, "f");
  // The test looks past blanks and line ends without taking a token. The line count has moved on
  // to 3, yet the parenthesis is still the next token.
  EXPECT_TRUE(next_is_paren(l.run()));
  EXPECT_EQ(l.run().diag.state().line, 3);
  EXPECT_EQ(l.next().code, kTokLParen);
  EXPECT_FALSE(next_is_paren(l.run()));
  EXPECT_EQ(l.next().text, "x");
  EXPECT_EQ(l.next().code, kTokRParen);
  EXPECT_EQ(l.next().text, "g");
  EXPECT_TRUE(next_is_paren(l.run()));  // past a directive line
  EXPECT_EQ(l.next().code, kTokLParen);
  // A token the grammar holds is tested first.
  l.run().lex.held_token = kTokSemicolon;
  EXPECT_FALSE(next_is_paren(l.run()));
}

TEST(Lexer, EmptyAndBinaryInputsEnd) {
  // An empty source takes the branch of Lexed that opens a temporary file.
  EXPECT_EQ(one("").tok.code, kTokEnd);
  EXPECT_EQ(one("").tok.text, "<end of input>");
  // Every byte value, twice over: the lexer ends, whatever it reports.
  std::string all;
  for (int round = 0; round < 2; ++round)
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  Lexed l(all);
  // A token takes up at least one byte of the source, so a count that reaches the number of bytes
  // means the lexer no longer advances. The assertion in the loop turns an endless loop into a
  // failure.
  size_t n = 0;
  while (l.next().code != kTokEnd) ASSERT_LT(++n, all.size());
  EXPECT_GT(l.run().diag.state().errors, 0);
}

// Mixtures of the pieces that end or break literals, comments, numbers
// and lines: the lexer always reaches the end, having read every byte.
TEST(Lexer, BrokenPiecesAlwaysReachTheEnd) {
  const char* const pieces[] = {"'",  "\"", "\\",   "/*",  "*/", "0x",  "0b1", "1e",  "1e+", "L'", "L\"",
                                "\x88", "\x81", "\n#", "\n", "\r", "\x1a", "..", ".",   "09",  "\\x", "\\7",
                                "ab",  " ",  "\t",   "$",   "1uLL", "\0", "\xff", "*",  "/",   "'\\", "#"};
  // With a fixed seed the same 400 sources come up on every run, so a failure can be repeated. The
  // shift drops the low bits, which have short periods in a generator of this form.
  uint32_t seed = 12345;
  auto random = [&] {
    seed = seed * 1103515245 + 12345;
    return seed >> 16;
  };
  for (int round = 0; round < 400; ++round) {
    std::string source;
    // Between 0 and 39 pieces, so empty sources occur as well.
    const unsigned n = random() % 40;
    for (unsigned i = 0; i < n; ++i) {
      const char* p = pieces[random() % (sizeof pieces / sizeof pieces[0])];
      // The piece made of a zero byte has a strlen of 0, so it is appended with length 1; the
      // other pieces go in with their full length.
      source.append(p, *p ? std::strlen(p) : 1);
    }
    for (const char* option : {"-zfe=Lacceptcomment", "-zfe=Lbinary"}) {
      Lexed l(source, {option, "-zfe=W7"});
      // The limit may be reached here, since a source can consist of one-byte tokens, but going
      // past it means no progress. The source is printed on failure, since it cannot be seen from
      // the code.
      size_t tokens = 0;
      while (l.next().code != kTokEnd) ASSERT_LE(++tokens, source.size()) << source;
      EXPECT_EQ(token_text(l.run()), "<end of input>");
    }
  }
}

}  // namespace
}  // namespace cc
